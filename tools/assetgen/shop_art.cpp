// The chip shop: its heading and the five product buttons. Each button shows a pile of chips that grows
// with the product, the pack's name, and a price field on the right where the game writes the price.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/chip_drawing.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <array>
#include <string>

namespace assetgen {

namespace {

struct Pack {
    const char* name;
    int piles;
    long long chip;
};

constexpr std::array<Pack, 5> packs = {{
    {"SMALL PACK", 1, 1000},
    {"MEDIUM PACK", 2, 10000},
    {"LARGE PACK", 3, 100000},
    {"HUGE PACK", 4, 1000000},
    {"MEGA PACK", 5, 100000000},
}};

// Columns of lying chips, left to right, taller towards the middle.
void drawChipPiles(const Canvas& c, double x, double baseY, int piles, const ChipColors& colors) {
    for (int p = 0; p < piles; ++p) {
        const int height = 3 + (p % 2 == 0 ? p : p - 1);
        const double px = x + p * 13 - (piles - 1) * 3;
        const double py = baseY + (p % 2) * 5;
        for (int k = 0; k < height; ++k) {
            drawChipLying(c, px, py - k * 4, 11, 6, 4, colors, "");
        }
    }
}

void drawProduct(const Canvas& c, const Pack& pack, bool best) {
    const double w = c.width();
    const double h = c.height();
    drawButtonBody(c, 2, 1, w - 4, h - 6, 16, best ? Tone::Purple : Tone::Navy);
    const double mid = (h - 5) / 2;
    drawChipPiles(c, 34, mid + 14, pack.piles, denominationOf(pack.chip).colors);
    // The name keeps clear of the widest pile (five columns, up to x 85) and of the price field.
    TextStyle name = buttonLetters(Tone::Navy, best ? 20 : 19);
    name.maxWidth = 124;
    drawText(c, pack.name, 154, best ? mid + 8 : mid, name);
    if (best) {
        TextStyle tag;
        tag.size = 13;
        tag.goldFill = true;
        tag.outline = hex(0x2a0b4d);
        tag.outlineWidth = 1;
        drawText(c, "BEST VALUE", 154, mid - 18, tag);
    }
    // The price field.
    drawButtonBody(c, w - 112, mid - 20, 100, 40, 20, Tone::Green);
}

} // namespace

void addShopArt(JobList& jobs) {
    addPicture(jobs, "shop/Shop.webp", 300, 58, [](const Canvas& c) {
        const double w = c.width();
        const double h = c.height();
        drawButtonBody(c, 8, 4, w - 16, h - 10, (h - 10) / 2, Tone::Red);
        TextStyle style;
        style.size = 28;
        style.goldFill = true;
        style.outline = hex(0x3a0404);
        style.outlineWidth = 1.5;
        style.shadow = hex(0x000000, 0.7);
        style.letterSpacing = 2;
        drawText(c, "CHIP SHOP", w / 2, h / 2 - 1, style);
    });
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const bool best = i == packs.size() - 1;
        addPicture(jobs, "shop/Buy" + std::to_string(i + 1) + ".webp", 340, best ? 112 : 92,
                   [i, best](const Canvas& c) { drawProduct(c, packs[i], best); });
    }
}

} // namespace assetgen
