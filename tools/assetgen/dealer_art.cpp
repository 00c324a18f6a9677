// The dealers, one for each class ("dealer/Dealer1.webp" for class D ... "dealer/Dealer6.webp" for SS):
// head and shoulders in a white shirt, a waistcoat in the class's colour and a bow tie; the picture fades
// out at the bottom where the table's edge runs.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/grade_emblem.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/portrait_drawing.h"

#include <string>

namespace assetgen {

namespace {

Person dealerFor(int grade) {
    Person p;
    p.shirt = hex(0xf4f4f0);
    switch (grade) {
        case 0:
            p = {hex(0xf2cdb4), hex(0x5a341c), HairStyle::Bob, p.shirt, false, false, true, true, 0.34};
            break;
        case 1:
            p = {hex(0xe2b48e), hex(0x1a1410), HairStyle::SidePart, p.shirt, false, false, false, false, 0.33};
            break;
        case 2:
            p = {hex(0xb97e56), hex(0x1a1410), HairStyle::Bun, p.shirt, false, false, true, true, 0.35};
            break;
        case 3:
            p = {hex(0xf7d7c4), hex(0xc89a4a), HairStyle::Short, p.shirt, true, false, false, false, 0.33};
            break;
        case 4:
            p = {hex(0xeec1a0), hex(0xa03a1a), HairStyle::Long, p.shirt, false, false, true, true, 0.34};
            break;
        default:
            p = {hex(0xd9a47c), hex(0x8a8a8a), HairStyle::SidePart, p.shirt, false, true, false, false, 0.33};
            break;
    }
    return p;
}

void drawDealer(const Canvas& c, int grade) {
    const double w = c.width();
    const double h = c.height();
    const double bx = 12;
    const double by = 4;
    const double bw = w - 24;
    const double bh = h - 4;
    const double share = 0.5;
    drawPerson(c, bx, by, bw, bh, dealerFor(grade), share);

    // The same head geometry as the portrait: the collar's point lies this far down.
    cairo_t* cr = c.cr();
    const double ry = bh * share / 2;
    const double cx = bx + bw / 2;
    const double cy = by + ry * 1.12;
    const double collar = cy + ry * 0.95;
    const Color vest = gradeColor(grade);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * bw * 0.17, collar - 2);
        cairo_curve_to(cr, cx + side * bw * 0.38, collar + 4, cx + side * bw * 0.44, collar + 20, cx + side * bw * 0.47,
                       h);
        cairo_line_to(cr, cx + side * 6, h);
        cairo_line_to(cr, cx + side * 4, collar + 26);
        cairo_close_path(cr);
        Pattern::linear(0, collar, 0, h, {{0, lighter(vest, 0.15)}, {1, darker(vest, 0.45)}}).set(cr);
        cairo_fill(cr);
    }
    // Buttons of the waistcoat.
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, cx + 8, collar + 34 + i * 12, 1.8, 0, 6.2832);
        setColor(cr, hex(0xf2c24b));
        cairo_fill(cr);
    }
    // The bow tie.
    const double ty = collar + 6;
    cairo_move_to(cr, cx, ty);
    cairo_line_to(cr, cx - 13, ty - 7);
    cairo_line_to(cr, cx - 13, ty + 7);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, ty);
    cairo_line_to(cr, cx + 13, ty - 7);
    cairo_line_to(cr, cx + 13, ty + 7);
    cairo_close_path(cr);
    setColor(cr, hex(0x141414));
    cairo_fill(cr);
    cairo_arc(cr, cx, ty, 3.2, 0, 6.2832);
    setColor(cr, hex(0x2a2a2a));
    cairo_fill(cr);
    // The name badge in the class colour.
    roundedRect(cr, cx - bw * 0.36, collar + 30, 22, 8, 2);
    setColor(cr, hex(0xf2c24b));
    cairo_fill(cr);

    // Fade the lowest part so the dealer stands behind the table's edge.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    Pattern::linear(0, h - 16, 0, h, {{0, hex(0x000000, 0)}, {1, hex(0x000000, 1)}}).set(cr);
    cairo_rectangle(cr, 0, h - 16, w, 16);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

} // namespace

void addDealerArt(JobList& jobs) {
    for (int grade = 0; grade < gradeCount; ++grade) {
        addPicture(jobs, "dealer/Dealer" + std::to_string(grade + 1) + ".webp", 170, 132,
                   [grade](const Canvas& c) { drawDealer(c, grade); });
    }
}

} // namespace assetgen
