/*
 * Draws an icon by building its silhouette in unit coordinates and letting the transform place and
 * scale it. drawIcon uses the same silhouette for the shadow, the dark outline and the light fill,
 * then adds the strokes that some icons need on top. Shapes are given as fractions of the icon's
 * size, while the outline width is divided by that size so that it stays constant. The path code
 * relies on the winding fill rule: overlapping parts that run the same way merge, and a contour
 * running the opposite way cuts a hole.
 */
#include "tools/assetgen/icons.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the previous shape's last point to
    // the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_close_path(cr);
}

// Builds the icon's filled shape in a unit square centred on 0 (coordinates -0.5 .. 0.5).
void iconPath(cairo_t* cr, Icon icon) {
    // Only adds to the current path; filling, stroking and colours are left to the caller. y grows
    // downwards, so negative values lie in the upper half.
    switch (icon) {
        case Icon::BackArrow:
            cairo_move_to(cr, -0.42, 0);
            cairo_line_to(cr, -0.05, -0.36);
            cairo_line_to(cr, -0.05, -0.14);
            cairo_line_to(cr, 0.4, -0.14);
            cairo_line_to(cr, 0.4, 0.14);
            cairo_line_to(cr, -0.05, 0.14);
            cairo_line_to(cr, -0.05, 0.36);
            cairo_close_path(cr);
            break;
        case Icon::Gear: {
            const int teeth = 8;
            // Sixteen arcs of 22.5 degrees alternate between radius 0.46 (tooth) and 0.34 (gap).
            // cairo_arc joins each arc to the previous one with a straight line, which forms the
            // tooth's flank: i = 0 covers 0 to 22.5 degrees at 0.46, then i = 1 continues to 45 at
            // 0.34.
            for (int i = 0; i < teeth * 2; ++i) {
                const double a0 = pi * i / teeth;
                const double a1 = pi * (i + 1) / teeth;
                const double r = i % 2 == 0 ? 0.46 : 0.34;
                cairo_arc(cr, 0, 0, r, a0, a1);
            }
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // Runs against the outer contour, so the windings add up to 0 and the hub stays open.
            cairo_arc_negative(cr, 0, 0, 0.15, 2 * pi, 0);
            cairo_close_path(cr);
            break;
        }
        case Icon::ChipStack:
            for (int i = 0; i < 3; ++i) {
                // Centres at 0.28, 0.08 and -0.12, from the bottom chip up. Each ellipse is 0.28
                // high, so neighbours overlap by 0.08 and fill as one stack.
                const double y = 0.28 - i * 0.2;
                cairo_new_sub_path(cr);
                cairo_save(cr);
                cairo_translate(cr, 0, y);
                cairo_scale(cr, 0.42, 0.14);
                cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
                // Restoring brings back the transform but keeps the path, so the ellipse stays
                // flattened while a later stroke has an even width.
                cairo_restore(cr);
                cairo_close_path(cr);
            }
            break;
        case Icon::SpeakerOn:
        case Icon::SpeakerOff:
            // Both speaker icons share this body; iconDetails adds the waves or the cross that
            // tells them apart.
            cairo_move_to(cr, -0.42, -0.14);
            cairo_line_to(cr, -0.2, -0.14);
            cairo_line_to(cr, 0.06, -0.38);
            cairo_line_to(cr, 0.06, 0.38);
            cairo_line_to(cr, -0.2, 0.14);
            cairo_line_to(cr, -0.42, 0.14);
            cairo_close_path(cr);
            break;
        case Icon::Star:
            starPath(cr, 0, 0.03, 0.48, 0.2, 5);
            break;
        case Icon::People:
            circle(cr, -0.16, -0.2, 0.13);
            circle(cr, 0.18, -0.22, 0.11);
            cairo_new_sub_path(cr);
            // From pi to 2 pi the arc passes over the top, because y points down; closing it draws
            // the flat base of the shoulders. This one peaks at y = 0.03, leaving a gap of 0.1
            // below the head.
            cairo_arc(cr, -0.16, 0.3, 0.27, pi, 2 * pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.2, 0.26, 0.22, pi, 2 * pi);
            cairo_close_path(cr);
            break;
        case Icon::Person:
            circle(cr, 0, -0.2, 0.17);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0.36, 0.34, pi, 2 * pi);
            cairo_close_path(cr);
            break;
        case Icon::Headset:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0.02, 0.38, pi, 2 * pi);
            // Returning along a smaller radius closes the arc into a band 0.08 thick, instead of a
            // filled half disc.
            cairo_arc_negative(cr, 0, 0.02, 0.3, 2 * pi, pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            roundedRect(cr, -0.46, -0.02, 0.18, 0.34, 0.07);
            roundedRect(cr, 0.28, -0.02, 0.18, 0.34, 0.07);
            break;
        case Icon::Shield:
            cairo_move_to(cr, 0, -0.46);
            cairo_curve_to(cr, 0.14, -0.36, 0.3, -0.34, 0.4, -0.34);
            cairo_curve_to(cr, 0.4, 0.06, 0.26, 0.3, 0, 0.46);
            cairo_curve_to(cr, -0.26, 0.3, -0.4, 0.06, -0.4, -0.34);
            cairo_curve_to(cr, -0.3, -0.34, -0.14, -0.36, 0, -0.46);
            cairo_close_path(cr);
            break;
        case Icon::Trophy:
            cairo_move_to(cr, -0.3, -0.4);
            cairo_line_to(cr, 0.3, -0.4);
            cairo_curve_to(cr, 0.3, -0.05, 0.15, 0.08, 0.06, 0.1);
            cairo_line_to(cr, 0.06, 0.26);
            cairo_line_to(cr, 0.22, 0.3);
            cairo_line_to(cr, 0.22, 0.42);
            cairo_line_to(cr, -0.22, 0.42);
            cairo_line_to(cr, -0.22, 0.3);
            cairo_line_to(cr, -0.06, 0.26);
            cairo_line_to(cr, -0.06, 0.1);
            cairo_curve_to(cr, -0.15, 0.08, -0.3, -0.05, -0.3, -0.4);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // Out along radius 0.14 and back along 0.07 gives a half ring on the cup's left side.
            cairo_arc(cr, -0.3, -0.22, 0.14, pi / 2, 3 * pi / 2);
            cairo_arc_negative(cr, -0.3, -0.22, 0.07, 3 * pi / 2, pi / 2);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // The mirrored handle runs in the opposite direction to the cup. It lies at x = 0.3
            // and beyond, where the cup ends, so the two windings do not cancel.
            cairo_arc_negative(cr, 0.3, -0.22, 0.14, pi / 2, -pi / 2);
            cairo_arc(cr, 0.3, -0.22, 0.07, -pi / 2, pi / 2);
            cairo_close_path(cr);
            break;
        case Icon::Podium:
            // The three steps differ in height but share a base at y = 0.4, for example -0.12 +
            // 0.52 here.
            cairo_rectangle(cr, -0.14, -0.12, 0.28, 0.52);
            cairo_rectangle(cr, -0.44, 0.06, 0.28, 0.34);
            cairo_rectangle(cr, 0.16, 0.16, 0.28, 0.24);
            starPath(cr, 0, -0.3, 0.15, 0.065, 5);
            break;
        case Icon::Grid:
            for (int i = 0; i < 4; ++i) {
                // i % 2 is the column and i / 2 the row: i = 3 puts the tile's corner at (0.04,
                // 0.04), with a gap of 0.08 to its neighbours.
                roundedRect(cr, -0.42 + (i % 2) * 0.46, -0.42 + (i / 2) * 0.46, 0.38, 0.38, 0.08);
            }
            break;
        case Icon::Share:
            circle(cr, 0.26, -0.28, 0.14);
            circle(cr, 0.26, 0.28, 0.14);
            circle(cr, -0.26, 0, 0.14);
            cairo_move_to(cr, -0.3, -0.05);
            cairo_line_to(cr, 0.22, -0.34);
            cairo_line_to(cr, 0.3, -0.22);
            cairo_line_to(cr, -0.22, 0.07);
            cairo_close_path(cr);
            cairo_move_to(cr, -0.3, 0.05);
            cairo_line_to(cr, 0.22, 0.34);
            cairo_line_to(cr, 0.3, 0.22);
            cairo_line_to(cr, -0.22, -0.07);
            cairo_close_path(cr);
            break;
        case Icon::Play:
            roundedRect(cr, -0.46, -0.32, 0.92, 0.64, 0.16);
            cairo_move_to(cr, -0.12, -0.17);
            cairo_line_to(cr, 0.2, 0);
            cairo_line_to(cr, -0.12, 0.17);
            cairo_close_path(cr);
            break;
        case Icon::Menu:
            for (int i = 0; i < 3; ++i) {
                roundedRect(cr, -0.4, -0.3 + i * 0.24, 0.8, 0.13, 0.06);
            }
            break;
        case Icon::Gift:
            cairo_rectangle(cr, -0.4, -0.12, 0.8, 0.5);
            // The lid reaches 0.02 into the box, so no seam shows between them.
            cairo_rectangle(cr, -0.46, -0.28, 0.92, 0.18);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -0.13, -0.34, 0.12, 0, 2 * pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.13, -0.34, 0.12, 0, 2 * pi);
            cairo_close_path(cr);
            break;
        case Icon::Plus:
            // The bars cross in the middle; the winding rule keeps that square filled, where the
            // even-odd rule would leave it empty.
            cairo_rectangle(cr, -0.12, -0.4, 0.24, 0.8);
            cairo_rectangle(cr, -0.4, -0.12, 0.8, 0.24);
            break;
        case Icon::Magnifier:
            cairo_new_sub_path(cr);
            cairo_arc(cr, -0.08, -0.08, 0.32, 0, 2 * pi);
            // The reversed inner circle opens the lens and leaves a ring 0.1 thick.
            cairo_arc_negative(cr, -0.08, -0.08, 0.22, 2 * pi, 0);
            cairo_close_path(cr);
            cairo_move_to(cr, 0.12, 0.2);
            cairo_line_to(cr, 0.2, 0.12);
            cairo_line_to(cr, 0.46, 0.38);
            cairo_line_to(cr, 0.38, 0.46);
            cairo_close_path(cr);
            break;
    }
}

// Extra strokes drawn over the filled shape: sound waves, the cross of "off", the gift's ribbon.
void iconDetails(cairo_t* cr, Icon icon, double size, Color ink, Color fill) {
    const double lw = 0.075;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Takes a function that builds the path, because cairo_stroke clears the path and both passes
    // need it. The wider ink pass goes first and shows as an edge around the fill pass. At size 48
    // the strokes are 6 and 3.6 wide, which leaves 1.2 of ink on each side.
    auto strokeTwice = [&](auto path) {
        path();
        setColor(cr, ink);
        cairo_set_line_width(cr, lw + 2.4 / size);
        cairo_stroke(cr);
        path();
        setColor(cr, fill);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    };
    if (icon == Icon::SpeakerOn) {
        strokeTwice([&] {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.06, 0, 0.2, -pi / 4, pi / 4);
            // Starts the outer wave separately; otherwise a line would connect it to the end of
            // the inner one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.06, 0, 0.36, -pi / 4, pi / 4);
        });
    } else if (icon == Icon::SpeakerOff) {
        strokeTwice([&] {
            cairo_move_to(cr, 0.18, -0.14);
            cairo_line_to(cr, 0.42, 0.14);
            cairo_move_to(cr, 0.42, -0.14);
            cairo_line_to(cr, 0.18, 0.14);
        });
    } else if (icon == Icon::Gift) {
        // The ribbon runs from the lid's top at -0.28 to the box's bottom at 0.38.
        cairo_rectangle(cr, -0.06, -0.28, 0.12, 0.66);
        setColor(cr, hex(0xd42a2a));
        cairo_fill(cr);
    } else if (icon == Icon::ChipStack) {
        setColor(cr, withAlpha(ink, 0.6));
        cairo_set_line_width(cr, 0.04);
        for (int i = 0; i < 3; ++i) {
            // Must match the chip centres in iconPath, or the inner rings slip off their chips.
            const double y = 0.28 - i * 0.2;
            cairo_save(cr);
            cairo_translate(cr, 0, y);
            cairo_scale(cr, 0.26, 0.08);
            cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
            // Back to the even scale before stroking; under the flattened one the line would be
            // thinner at the top and bottom than at the sides.
            cairo_restore(cr);
            cairo_stroke(cr);
        }
    }
}

} // namespace

void drawIcon(const Canvas& canvas, Icon icon, double cx, double cy, double size, Color ink, Color fill) {
    cairo_t* cr = canvas.cr();
    auto transform = [&](cairo_t* c) {
        // Moving before scaling keeps the centre at (cx, cy). With size 40 and cx 100, x = -0.5
        // lands at 80 and 0.5 at 120.
        cairo_translate(c, cx, cy);
        cairo_scale(c, size, size);
    };
    dropShadow(
        canvas,
        [&](cairo_t* m) {
            transform(m);
            iconPath(m, icon);
            cairo_set_fill_rule(m, CAIRO_FILL_RULE_WINDING);
            cairo_fill(m);
        },
        size * 0.05, 0, size * 0.04, hex(0x000000, 0.6));
    SavedState saved(cr);
    transform(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    iconPath(cr, icon);
    setColor(cr, ink);
    // The scale multiplies line widths too, so dividing by size gives a stroke 2.4 wide at
    // whatever size the icon has.
    cairo_set_line_width(cr, 2.4 / size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the edge, and the fill painted next covers its inner half, so about
    // 1.2 of outline remains. The path is preserved because that fill still needs it.
    cairo_stroke_preserve(cr);
    Pattern::linear(0, -0.5, 0, 0.5, {{0, fill}, {1, darker(fill, 0.12)}}).set(cr);
    cairo_fill(cr);
    // Comes last to lie on top of the fill, and while the unit transform is still in force.
    iconDetails(cr, icon, size, ink, fill);
}

} // namespace assetgen
