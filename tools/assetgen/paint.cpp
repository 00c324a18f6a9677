/*
 * Colour arithmetic, cairo gradients and paths, blurred shadows, grain and a seeded random
 * sequence for drawing the pictures. The path helpers leave filling or stroking to the caller,
 * while dropShadow and addGrain change the canvas at once. Both of these work on raw pixels, so
 * they flush a cairo surface before reading its memory and mark it dirty after writing. Grain
 * depends only on the seed, the amount and the pixels already there, so it has to come after the
 * drawing it should cover.
 */
#include "tools/assetgen/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace assetgen {

// Interpolates all four channels, alpha included; t = 0 gives a and t = 1 gives b. t is not
// clamped, so values outside 0 to 1 overshoot.
Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color lighter(Color c, double amount) {
    // The white takes c's own alpha, so the mix leaves the opacity as it was.
    return mix(c, {1, 1, 1, c.a}, amount);
}
Color darker(Color c, double amount) {
    return mix(c, {0, 0, 0, c.a}, amount);
}
Color withAlpha(Color c, double alpha) {
    return {c.r, c.g, c.b, alpha};
}

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// The new cairo pattern comes with one reference, which the returned Pattern takes over and drops
// in its destructor.
Pattern Pattern::linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<std::pair<double, Color>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [t, c] : stops) {
        cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, c.a);
    }
    return Pattern(p);
}

// Both circles share a centre, so stop 0 lies at radius r0 and stop 1 at r1.
Pattern Pattern::radial(double cx, double cy, double r0, double r1,
                        std::initializer_list<std::pair<double, Color>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    for (const auto& [t, c] : stops) {
        cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, c.a);
    }
    return Pattern(p);
}

Pattern::~Pattern() {
    if (pattern_) {
        cairo_pattern_destroy(pattern_);
    }
}

// The source is left with null, so its destructor skips the pattern and the reference is dropped
// once.
Pattern::Pattern(Pattern&& other) noexcept : pattern_(std::exchange(other.pattern_, nullptr)) {}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Keeps opposite corners from overlapping: a 100 by 20 box with radius 30 gets radius 10 and
    // half-round ends.
    const double r = std::min({radius, w / 2, h / 2});
    const double pi = std::numbers::pi;
    // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
    // straight sides come from cairo joining each arc to the one before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDegrees) {
    const double turn = turnDegrees * std::numbers::pi / 180;
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Minus a quarter turn puts the first outer point at the top, since y grows downwards.
        // Five points give ten corners, 36 degrees apart, alternating outer and inner.
        const double a = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    SavedState saved(cr);
    cairo_translate(cr, cx, cy);
    // Cairo transforms points as they join the path, so a unit circle becomes the ellipse. Neither
    // radius may be zero, as that makes the matrix singular and puts the context into an error
    // state.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

Pattern goldGradient(double y0, double y1) {
    return Pattern::linear(0, y0, 0, y1,
                           {{0.0, hex(0xfff3b0)}, {0.35, hex(0xf2c24b)}, {0.55, hex(0xb8860b)}, {1.0, hex(0xf7d774)}});
}

Pattern silverGradient(double y0, double y1) {
    return Pattern::linear(0, y0, 0, y1,
                           {{0.0, hex(0xffffff)}, {0.4, hex(0xc9ced6)}, {0.6, hex(0x8a929e)}, {1.0, hex(0xe3e7ec)}});
}

namespace {

// One horizontal and one vertical running-sum pass over an alpha plane.
void boxBlur(std::vector<float>& plane, int w, int h, int radius) {
    if (radius <= 0) {
        return;
    }
    std::vector<float> line(std::max(w, h));
    const float scale = 1.0f / (2 * radius + 1);
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            float sum = 0;
            // Fills the window around position 0; places before the start repeat the first value,
            // so edges do not darken.
            for (int k = -radius; k <= radius; ++k) {
                sum += at(i, std::clamp(k, 0, length - 1));
            }
            for (int j = 0; j < length; ++j) {
                line[j] = sum * scale;
                // Slides the window one step: with radius 2, moving from 0 to 1 adds value 3 and
                // drops value -2, clamped to 0. Results go to a separate line because the sum
                // still needs the unblurred values behind j.
                sum += at(i, std::min(j + radius + 1, length - 1)) - at(i, std::max(j - radius, 0));
            }
            for (int j = 0; j < length; ++j) {
                at(i, j) = line[j];
            }
        }
    };
    pass(h, w, [&](int y, int x) -> float& { return plane[static_cast<std::size_t>(y) * w + x]; });
    pass(w, h, [&](int x, int y) -> float& { return plane[static_cast<std::size_t>(y) * w + x]; });
}

} // namespace

void dropShadow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double blur, double dx, double dy,
                Color color) {
    const int w = canvas.width();
    const int h = canvas.height();
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mcr = cairo_create(mask);
    // The mask context starts without the canvas's transform, and the mask is later laid down
    // under an identity matrix. The shape and the offset are therefore in canvas pixels, whatever
    // transform is active on the canvas.
    cairo_translate(mcr, dx, dy);
    cairo_set_source_rgba(mcr, 0, 0, 0, 1);
    shape(mcr);
    cairo_destroy(mcr);
    cairo_surface_flush(mask);

    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<float> plane(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            plane[static_cast<std::size_t>(y) * w + x] = data[y * stride + x];
        }
    }
    // A blur of 10 gives radius 6, so the three passes spread the edge up to 18 pixels. A blur of
    // 0.8 rounds to 0 and leaves it sharp.
    const int radius = static_cast<int>(std::lround(blur / 1.7));
    for (int i = 0; i < 3; ++i) {
        boxBlur(plane, w, h, radius);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            data[y * stride + x] = static_cast<unsigned char>(
                std::clamp(std::lround(plane[static_cast<std::size_t>(y) * w + x]), 0L, 255L));
        }
    }
    cairo_surface_mark_dirty(mask);

    cairo_t* cr = canvas.cr();
    SavedState saved(cr);
    cairo_identity_matrix(cr);
    setColor(cr, color);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_surface_destroy(mask);
}

void addGrain(const Canvas& canvas, double amount, std::uint32_t seed) {
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Random random(seed);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t p = row[x];
            const int a = static_cast<int>(p >> 24);
            // Clear pixels are skipped without drawing a random number, so the transparent area
            // affects the speckle of the pixels after it.
            if (a == 0) {
                continue;
            }
            // One delta serves all three channels, shifting brightness rather than hue. It scales
            // with alpha because the colours are premultiplied: amount 0.1 at alpha 200 gives -20
            // to 20. Clamping to alpha keeps the pixel valid.
            const int delta = static_cast<int>(std::lround((random.uniform() - 0.5) * 2 * amount * a));
            auto channel = [&](int shift) {
                return static_cast<std::uint32_t>(std::clamp(static_cast<int>((p >> shift) & 0xff) + delta, 0, a));
            };
            row[x] = (p & 0xff000000u) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(s);
}

// The order and sizes of the shifts fix the sequence; changing them, or the number of draws a
// caller makes, changes the generated pictures.
std::uint32_t Random::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Random::uniform() {
    // Keeps the upper 24 bits and divides by 2^24, so the largest result is 16777215/16777216,
    // just below 1.
    return (next() >> 8) * (1.0 / 16777216.0);
}

} // namespace assetgen
