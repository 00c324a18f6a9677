/*
 * Paints a head-and-shoulders portrait from simple vector shapes, back to front, so each layer
 * hides the unfinished edges of the one beneath. The box height and head share give the head's two
 * radii, and nearly all other measures are fractions of these, which lets one drawing serve many
 * sizes. The path helpers only add outlines to the current cairo path; a following fill or stroke
 * paints and clears it. Hair is split into a part painted before the body and a part painted after
 * the face.
 */
#include "tools/assetgen/portrait_drawing.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

void headPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Starts a separate outline, so no line joins it to an earlier point and several ellipses can
    // share one fill, as the curls do.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    // The scale is undone before anything is painted; the path keeps its shape, while later
    // gradients and line widths are measured in normal units.
    cairo_restore(cr);
    cairo_close_path(cr);
}

// Consumes the current path. The colour runs from lighter at y0 to darker at y1, so callers pass
// the extent of the whole shape, not of each piece.
void fillShaded(cairo_t* cr, Color c, double y0, double y1) {
    Pattern::linear(0, y0, 0, y1, {{0, lighter(c, 0.18)}, {1, darker(c, 0.2)}}).set(cr);
    cairo_fill(cr);
}

// Hair drawn behind the head (long styles reach down to the shoulders).
void hairBehind(cairo_t* cr, const Person& p, double cx, double cy, double rx, double ry) {
    // Expects an empty path on entry, since whatever is already there would be filled with the
    // hair.
    switch (p.hairStyle) {
        case HairStyle::Long:
            // Runs from 1.05 ry above the head's centre to 1.45 ry below it, past the chin at 1
            // ry.
            roundedRect(cr, cx - rx * 1.15, cy - ry * 1.05, rx * 2.3, ry * 2.5, rx * 0.9);
            break;
        case HairStyle::Bob:
            // Ends 0.87 ry below the centre, just above the chin.
            roundedRect(cr, cx - rx * 1.15, cy - ry * 1.08, rx * 2.3, ry * 1.95, rx * 0.8);
            break;
        case HairStyle::Bun:
            // The lower part of the bun overlaps the head, which is painted later and hides it.
            headPath(cr, cx, cy - ry * 1.15, rx * 0.45, ry * 0.38);
            break;
        case HairStyle::Curly:
            for (int i = 0; i < 9; ++i) {
                // Nine curls from pi to 2 pi. With y pointing down this is the upper half circle:
                // i = 4 gives 1.5 pi, straight above the centre.
                const double a = pi + i * pi / 8;
                headPath(cr, cx + rx * 1.0 * std::cos(a), cy + ry * 0.95 * std::sin(a), rx * 0.34, ry * 0.32);
            }
            break;
        default:
            // The other styles have nothing behind the head, so they leave before the fill.
            return;
    }
    fillShaded(cr, p.hair, cy - ry * 1.2, cy + ry * 1.4);
}

// Hair on top of the head.
void hairOnTop(cairo_t* cr, const Person& p, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    switch (p.hairStyle) {
        case HairStyle::Bald:
            return;
        case HairStyle::Spiky:
            cairo_move_to(cr, cx - rx * 1.02, cy - ry * 0.1);
            for (int i = 0; i <= 8; ++i) {
                const double a = pi + i * pi / 8;
                // Even steps are the dips and odd steps the tips, which makes four spikes between
                // five dips.
                const double r = i % 2 == 0 ? 1.05 : 1.32;
                cairo_line_to(cr, cx + rx * r * std::cos(a), cy - ry * 0.15 + ry * r * std::sin(a));
            }
            cairo_line_to(cr, cx + rx * 1.02, cy - ry * 0.1);
            // Returns to the starting point along a raised curve, which forms the hairline and
            // leaves the forehead bare.
            cairo_curve_to(cr, cx + rx * 0.5, cy - ry * 0.5, cx - rx * 0.5, cy - ry * 0.5, cx - rx * 1.02,
                           cy - ry * 0.1);
            break;
        case HairStyle::SidePart:
            cairo_move_to(cr, cx - rx * 1.05, cy);
            cairo_curve_to(cr, cx - rx * 1.1, cy - ry * 1.3, cx + rx * 1.1, cy - ry * 1.3, cx + rx * 1.05,
                           cy - ry * 0.1);
            cairo_curve_to(cr, cx + rx * 0.4, cy - ry * 0.7, cx - rx * 0.3, cy - ry * 0.45, cx - rx * 0.45,
                           cy - ry * 0.75);
            cairo_curve_to(cr, cx - rx * 0.7, cy - ry * 0.4, cx - rx * 0.9, cy - ry * 0.2, cx - rx * 1.05, cy);
            break;
        case HairStyle::Curly:
            for (int i = 0; i < 7; ++i) {
                // Seven curls spread evenly from 1.1 pi to 1.9 pi, a narrower arc than the one
                // behind the head.
                const double a = pi * 1.1 + i * pi * 0.8 / 6;
                headPath(cr, cx + rx * 0.8 * std::cos(a), cy - ry * 0.1 + ry * 0.85 * std::sin(a), rx * 0.32, ry * 0.3);
            }
            break;
        // Short, Long, Bob and Bun all end up here; the last three differ only by what hairBehind
        // adds.
        default:
            // A fringe over the forehead.
            cairo_move_to(cr, cx - rx * 1.04, cy + ry * 0.05);
            cairo_curve_to(cr, cx - rx * 1.1, cy - ry * 1.35, cx + rx * 1.1, cy - ry * 1.35, cx + rx * 1.04,
                           cy + ry * 0.05);
            cairo_curve_to(cr, cx + rx * 0.8, cy - ry * 0.45, cx - rx * 0.8, cy - ry * 0.45, cx - rx * 1.04,
                           cy + ry * 0.05);
            break;
    }
    fillShaded(cr, p.hair, cy - ry * 1.3, cy);
}

} // namespace

void drawPerson(const Canvas& canvas, double x, double y, double w, double h, const Person& p, double headShare) {
    cairo_t* cr = canvas.cr();
    // With h = 100 and a share of 0.62, ry is 31, rx is 25.42 and the head's centre lies 34.72
    // below y, leaving 3.72 free above the skull.
    const double ry = h * headShare / 2;
    const double rx = ry * 0.82;
    const double cx = x + w / 2;
    const double cy = y + ry * 1.12;
    const double bottom = y + h;

    // Long hair hangs behind the neck and the shoulders.
    hairBehind(cr, p, cx, cy, rx, ry);
    // Shoulders and shirt.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.48, bottom);
    // The shirt's top edge is at 0.95 ry, slightly above the chin, so the head overlaps it without
    // a gap.
    cairo_curve_to(cr, cx - w * 0.46, cy + ry * 1.05, cx - rx * 0.9, cy + ry * 0.95, cx, cy + ry * 0.95);
    cairo_curve_to(cr, cx + rx * 0.9, cy + ry * 0.95, cx + w * 0.46, cy + ry * 1.05, cx + w * 0.48, bottom);
    cairo_close_path(cr);
    fillShaded(cr, p.shirt, cy + ry, bottom);
    // Neck.
    cairo_rectangle(cr, cx - rx * 0.32, cy + ry * 0.6, rx * 0.64, ry * 0.5);
    // The neck reaches from 0.6 to 1.1 ry below the centre; the head later covers its top, and its
    // lower end lies over the shirt.
    setColor(cr, darker(p.skin, 0.15));
    cairo_fill(cr);
    // Collar.
    cairo_move_to(cr, cx - rx * 0.45, cy + ry * 0.95);
    cairo_line_to(cr, cx, cy + ry * 1.35);
    cairo_line_to(cr, cx + rx * 0.45, cy + ry * 0.95);
    cairo_line_to(cr, cx + rx * 0.2, cy + ry * 0.95);
    cairo_line_to(cr, cx, cy + ry * 1.15);
    cairo_line_to(cr, cx - rx * 0.2, cy + ry * 0.95);
    cairo_close_path(cr);
    setColor(cr, lighter(p.shirt, 0.55));
    cairo_fill(cr);

    // Ears and head.
    for (double side : {-1.0, 1.0}) {
        // Ears come before the head, which covers their inner halves.
        headPath(cr, cx + side * rx * 0.98, cy + ry * 0.05, rx * 0.16, ry * 0.2);
        setColor(cr, darker(p.skin, 0.08));
        cairo_fill(cr);
        if (p.earrings) {
            // Both radii use rx, so the earring is a circle, unlike the ears and the head.
            headPath(cr, cx + side * rx * 1.0, cy + ry * 0.3, rx * 0.07, rx * 0.07);
            setColor(cr, hex(0xf2c24b));
            cairo_fill(cr);
        }
    }
    headPath(cr, cx, cy, rx, ry);
    // The light's centre is shifted up and to the left, which makes the head look round.
    Pattern::radial(cx - rx * 0.3, cy - ry * 0.35, 0, ry * 1.3, {{0, lighter(p.skin, 0.2)}, {1, darker(p.skin, 0.15)}})
        .set(cr);
    cairo_fill(cr);
    // The beard goes over the skin but under the mouth. At the middle it covers about 0.43 to 0.88
    // ry below the centre, and the mouth falls inside that band.
    if (p.beard) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx * 0.95, cy + ry * 0.05);
        cairo_curve_to(cr, cx - rx * 0.9, cy + ry * 1.15, cx + rx * 0.9, cy + ry * 1.15, cx + rx * 0.95,
                       cy + ry * 0.05);
        cairo_curve_to(cr, cx + rx * 0.6, cy + ry * 0.55, cx - rx * 0.6, cy + ry * 0.55, cx - rx * 0.95,
                       cy + ry * 0.05);
        setColor(cr, darker(p.hair, 0.05));
        cairo_fill(cr);
    }

    // Eyes, brows, nose, mouth.
    const double eyeY = cy + ry * 0.02;
    // Spacing is a share of the full width, 2 rx. The default 0.34 gives 0.68 rx, and the factor
    // 0.72 brings each eye to about 0.49 rx from the middle.
    const double eyeDx = rx * p.eyeSpacing * 2 * 0.72;
    for (double side : {-1.0, 1.0}) {
        headPath(cr, cx + side * eyeDx, eyeY, rx * 0.13, ry * 0.11);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
        headPath(cr, cx + side * eyeDx, eyeY + ry * 0.01, rx * 0.075, rx * 0.075);
        setColor(cr, hex(0x2a1a10));
        cairo_fill(cr);
        // Multiplying by side mirrors the brow, so the outer end is the higher one on both sides.
        cairo_move_to(cr, cx + side * (eyeDx - rx * 0.16), eyeY - ry * 0.2);
        cairo_line_to(cr, cx + side * (eyeDx + rx * 0.16), eyeY - ry * 0.24);
        setColor(cr, darker(p.hair, 0.2));
        // The minimum keeps lines visible on small portraits; here it applies once ry drops below
        // about 11.4.
        cairo_set_line_width(cr, std::max(0.8, ry * 0.07));
        cairo_stroke(cr);
    }
    if (p.glasses) {
        for (double side : {-1.0, 1.0}) {
            roundedRect(cr, cx + side * eyeDx - rx * 0.27, eyeY - ry * 0.15, rx * 0.54, ry * 0.3, rx * 0.1);
        }
        // The bridge joins the inner edges of the two frames, and one stroke paints all three.
        cairo_move_to(cr, cx - eyeDx + rx * 0.27, eyeY);
        cairo_line_to(cr, cx + eyeDx - rx * 0.27, eyeY);
        setColor(cr, hex(0x1a1a1a));
        cairo_set_line_width(cr, std::max(0.8, ry * 0.06));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx, eyeY + ry * 0.08);
    cairo_line_to(cr, cx - rx * 0.09, eyeY + ry * 0.32);
    cairo_line_to(cr, cx + rx * 0.05, eyeY + ry * 0.34);
    setColor(cr, darker(p.skin, 0.3));
    cairo_set_line_width(cr, std::max(0.6, ry * 0.045));
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Angles from 0.2 pi to 0.8 pi trace the bottom of the circle, because y points down, and so
    // give a smile.
    cairo_arc(cr, cx, eyeY + ry * 0.38, rx * 0.3, pi * 0.2, pi * 0.8);
    setColor(cr, p.lipstick ? hex(0xc0203a) : darker(p.skin, 0.45));
    cairo_set_line_width(cr, std::max(0.8, ry * (p.lipstick ? 0.1 : 0.065)));
    cairo_stroke(cr);
    // Cheeks.
    for (double side : {-1.0, 1.0}) {
        headPath(cr, cx + side * rx * 0.55, eyeY + ry * 0.32, rx * 0.16, ry * 0.09);
        setColor(cr, hex(0xff6a6a, 0.18));
        cairo_fill(cr);
    }
    // Painted last so that the hairline lies over the finished face.
    hairOnTop(cr, p, cx, cy, rx, ry);
}

} // namespace assetgen
