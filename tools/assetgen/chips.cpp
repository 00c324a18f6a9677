// The shared chip sprite sheet "gfx/chip.plist": the rack chips of the twelve table denominations
// ("1K.webp", 57 x 60) and the stack chips of all seventeen ("Small1K.webp", 29 x 32).

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/chip_drawing.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/sprite_sheet.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// The values the rack offers (the chip table's denominations).
constexpr long long rackValues[] = {100,    500,    1000,    5000,    10000,    50000,
                                    100000, 500000, 1000000, 5000000, 10000000, 100000000};

// A rack chip: the round face with the chip's thickness and a shadow below it, 57 x 60.
Canvas rackChip(const Denomination& d) {
    return drawPicture(57, 60, [&](const Canvas& c) {
        cairo_t* cr = c.cr();
        const double cx = 28.5;
        const double cy = 27.5;
        const double r = 26.5;
        dropShadow(
            c,
            [&](cairo_t* m) {
                cairo_arc(m, cx, cy + 3, r, 0, 2 * std::numbers::pi);
                cairo_fill(m);
            },
            2, 0, 1.5, hex(0x000000, 0.6));
        // The edge of the chip shows under the face.
        cairo_arc(cr, cx, cy + 3, r, 0, 2 * std::numbers::pi);
        setColor(cr, darker(d.colors.body, 0.5));
        cairo_fill(cr);
        drawChipTop(c, cx, cy, r, d.colors, d.name);
    });
}

// A stack chip: lying flat, face and edge, so that chips placed 5 points apart read as a stack.
Canvas stackChip(const Denomination& d) {
    return drawPicture(29, 32, [&](const Canvas& c) {
        dropShadow(
            c,
            [&](cairo_t* m) {
                ellipsePath(m, 14.5, 22, 13.8, 8.5);
                cairo_fill(m);
            },
            1.5, 0, 1, hex(0x000000, 0.55));
        drawChipLying(c, 14.5, 17, 13.8, 9.5, 5, d.colors, d.name);
    });
}

} // namespace

void addChipSheet(JobList& jobs) {
    jobs.add("gfx/chip.plist", [](OutputDir& out) {
        std::vector<SheetFrame> frames;
        for (long long v : rackValues) {
            const auto& d = denominationOf(v);
            frames.push_back({d.name + ".webp", rackChip(d)});
        }
        for (const auto& d : chipDenominations()) {
            frames.push_back({"Small" + d.name + ".webp", stackChip(d)});
        }
        writeSpriteSheet(out, "gfx/chip.plist", "chip.png", frames);
    });
}

} // namespace assetgen
