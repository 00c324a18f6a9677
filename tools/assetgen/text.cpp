/*
 * Draws text as cairo paths that are stroked for the outline and then filled. For straight text,
 * layoutText first finds the final size and ink box on a small scratch canvas, and drawLaidOut
 * places the pen from that box on the real one. drawTextOnArc skips that step: it measures
 * characters one by one at the full size and draws each under its own rotation. The font belongs
 * to a cairo context, so applyFont must run on each context before it measures or draws.
 */
#include "tools/assetgen/text.h"

#include <cmath>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

void applyFont(cairo_t* cr, const TextStyle& style, double size) {
    cairo_set_font_face(cr, fontFace(style.face));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, outlines and advances scale evenly, so what the scratch canvas measures
    // also holds on a scaled or rotated canvas.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    // Cairo has taken its own copy of the options by now, so these are released here.
    cairo_font_options_destroy(options);
}

// Splits UTF-8 text into its characters, for letter spacing.
std::vector<std::string> characters(const std::string& utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        // The lead byte tells the length: 0xC3 starts a two-byte character, anything below 0xC0
        // counts as one byte. The input is expected to be valid UTF-8, as continuation bytes
        // aren't checked.
        std::size_t n = 1;
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xf0) {
            n = 4;
        } else if (c >= 0xe0) {
            n = 3;
        } else if (c >= 0xc0) {
            n = 2;
        }
        out.push_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

// The box of the visible letters at the size finally chosen. Since y grows downwards, inkY is
// negative for letters standing above the baseline.
struct Layout {
    double size;
    double inkX, inkY, inkW, inkH; // relative to the pen start on the baseline
};

Layout layoutText(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
    double size = style.size;
    for (;;) {
        applyFont(cr, style, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, utf8.c_str(), &e);
        const double spacing = style.letterSpacing * (static_cast<double>(characters(utf8).size()) - 1);
        Layout layout{size, e.x_bearing, e.y_bearing, e.width + spacing, e.height};
        // Shrinks in steps of 5 percent: text 120 wide with a limit of 100 goes to 114, 108.3,
        // 102.9 and 97.7. Below size 6 it stops even if the text is still too wide, so the loop
        // ends.
        if (style.maxWidth <= 0 || layout.inkW <= style.maxWidth || size < 6) {
            return layout;
        }
        size *= 0.95;
    }
}

// Only adds to the current path; the caller sets the font beforehand and strokes or fills
// afterwards.
void textPath(cairo_t* cr, const std::string& utf8, double x, double baseline, const TextStyle& style) {
    if (style.letterSpacing == 0) {
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, utf8.c_str());
        return;
    }
    double pen = x;
    for (const auto& ch : characters(utf8)) {
        cairo_move_to(cr, pen, baseline);
        cairo_text_path(cr, ch.c_str());
        cairo_text_extents_t e;
        cairo_text_extents(cr, ch.c_str(), &e);
        // The pen moves by the advance, not the ink width, so each letter keeps its natural side
        // gaps.
        pen += e.x_advance + style.letterSpacing;
    }
}

void drawLaidOut(const Canvas& canvas, const std::string& utf8, const Layout& layout, double left, double cy,
                 const TextStyle& style) {
    cairo_t* cr = canvas.cr();
    SavedState saved(cr);
    applyFont(cr, style, layout.size);
    const double x = left - layout.inkX;
    // Places the ink, not the baseline, around cy. With inkY = -14, inkH = 14 and cy = 50 the
    // baseline is 57 and the letters span 43 to 57.
    const double baseline = cy - layout.inkY - layout.inkH / 2;
    const double top = cy - layout.inkH / 2;
    const double bottom = cy + layout.inkH / 2;

    if (style.shadow.a > 0) {
        dropShadow(
            canvas,
            [&](cairo_t* m) {
                // Carries the canvas transform over to the mask, so the shadow follows any shift,
                // scale or rotation of the letters.
                cairo_matrix_t matrix;
                cairo_get_matrix(cr, &matrix);
                cairo_transform(m, &matrix);
                applyFont(m, style, layout.size);
                textPath(m, utf8, x, baseline, style);
                if (style.outlineWidth > 0) {
                    cairo_set_line_width(m, style.outlineWidth * 2);
                    cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
                    cairo_stroke_preserve(m);
                }
                cairo_fill(m);
            },
            style.shadowBlur, 0, style.shadowDy, style.shadow);
    }
    textPath(cr, utf8, x, baseline, style);
    if (style.outlineWidth > 0) {
        setColor(cr, style.outline);
        // A stroke is centred on the path and the fill then covers its inner half, so the doubled
        // width leaves outlineWidth showing outside.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // The gold fill wins over a two-colour gradient, which wins over the plain fill.
    if (style.goldFill) {
        goldGradient(top, bottom).set(cr);
    } else if (style.fillBottom) {
        Pattern::linear(0, top, 0, bottom, {{0, style.fill}, {1, *style.fillBottom}}).set(cr);
    } else {
        setColor(cr, style.fill);
    }
    cairo_fill(cr);
}

cairo_t* measuringContext() {
    // One canvas per thread, so threads can measure at the same time. It keeps the last font set
    // on it, hence every user applies its own first.
    thread_local Canvas scratch(1, 1);
    return scratch.cr();
}

} // namespace

TextBox measureText(const std::string& utf8, const TextStyle& style) {
    const Layout layout = layoutText(measuringContext(), utf8, style);
    return {layout.inkW, layout.inkH};
}

void drawText(const Canvas& canvas, const std::string& utf8, double cx, double cy, const TextStyle& style) {
    const Layout layout = layoutText(measuringContext(), utf8, style);
    drawLaidOut(canvas, utf8, layout, cx - layout.inkW / 2, cy, style);
}

void drawTextFrom(const Canvas& canvas, const std::string& utf8, double x, double cy, const TextStyle& style) {
    const Layout layout = layoutText(measuringContext(), utf8, style);
    drawLaidOut(canvas, utf8, layout, x, cy, style);
}

void drawTextOnArc(const Canvas& canvas, const std::string& utf8, double cx, double cy, double radius,
                   const TextStyle& style) {
    cairo_t* measure = measuringContext();
    applyFont(measure, style, style.size);
    std::vector<std::pair<std::string, double>> advances;
    double total = 0;
    for (const auto& ch : characters(utf8)) {
        cairo_text_extents_t e;
        cairo_text_extents(measure, ch.c_str(), &e);
        advances.emplace_back(ch, e.x_advance + style.letterSpacing);
        total += e.x_advance + style.letterSpacing;
    }
    // Angles grow to the left of the lowest point, so the text reads left to right along the smile.
    double along = total / 2;
    cairo_t* cr = canvas.cr();
    TextStyle letter = style;
    // Shrinking doesn't apply to single letters, and the spacing is already part of the advances.
    letter.maxWidth = 0;
    letter.letterSpacing = 0;
    for (const auto& [ch, advance] : advances) {
        const double middle = along - advance / 2;
        // Arc length divided by radius gives radians. With total 60, radius 100 and a first
        // advance of 20, middle is 20 and the angle 0.2, so the letter lands about 20 left of the
        // centre.
        const double angle = middle / radius;
        // Moves on before the space is skipped, so a space still takes up its room.
        along -= advance;
        if (ch == " ") {
            continue;
        }
        // Undoes the shift and rotation after each letter; otherwise they would add up.
        SavedState saved(cr);
        cairo_translate(cr, cx - radius * std::sin(angle), cy + radius * std::cos(angle));
        cairo_rotate(cr, angle);
        cairo_font_extents_t fe;
        cairo_font_extents(measure, &fe);
        // Centre each letter on its place along the line, on a common baseline.
        applyFont(cr, letter, letter.size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, ch.c_str(), &e);
        textPath(cr, ch, -e.x_advance / 2, 0, letter);
        if (letter.outlineWidth > 0) {
            setColor(cr, letter.outline);
            cairo_set_line_width(cr, letter.outlineWidth * 2);
            cairo_stroke_preserve(cr);
        }
        if (letter.goldFill) {
            // Uses the font's ascent rather than the letter's own height, so the gold runs alike
            // through every letter.
            goldGradient(-fe.ascent * 0.75, 0).set(cr);
        } else {
            setColor(cr, letter.fill);
        }
        cairo_fill(cr);
    }
}

} // namespace assetgen
