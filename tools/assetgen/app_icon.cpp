// The program's icon, for the desktop's menus and the window: a felt tile in a gold frame with an ace of
// spades behind a red chip marked "L", at the icon sizes desktops look for.

#include "tools/assetgen/card_drawing.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/chip_drawing.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

void drawAppIcon(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double s = c.width();
    const double inset = s * 0.04;
    const double radius = s * 0.2;
    {
        SavedState saved(cr);
        roundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, radius);
        cairo_clip(cr);
        drawFelt(c, 0, 0, s, s, 7);
    }
    roundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, radius);
    goldGradient(0, s).set(cr);
    cairo_set_line_width(cr, std::max(1.0, s * 0.045));
    cairo_stroke(cr);
    {
        SavedState saved(cr);
        const double w = s * 0.42;
        const double h = w * 1.4;
        cairo_translate(cr, s * 0.4, s * 0.42);
        cairo_rotate(cr, -12 * std::numbers::pi / 180);
        drawCardFace(c, -w / 2, -h / 2, w, h, Suit::Spades, 0);
    }
    drawChipTop(c, s * 0.64, s * 0.64, s * 0.24, denominationOf(500).colors, "L");
}

} // namespace

void addAppIcon(JobList& jobs) {
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        addPicture(jobs, "icons/" + std::to_string(size) + "/lumaro.png", size, size, drawAppIcon);
    }
}

} // namespace assetgen
