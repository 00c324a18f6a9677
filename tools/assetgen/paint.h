#pragma once

#include "tools/assetgen/canvas.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace assetgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}
Color mix(Color a, Color b, double t);
Color lighter(Color c, double amount); // towards white
Color darker(Color c, double amount);  // towards black
Color withAlpha(Color c, double alpha);

void setColor(cairo_t* cr, Color c);

// A gradient that owns its cairo pattern.
class Pattern {
public:
    static Pattern linear(double x0, double y0, double x1, double y1,
                          std::initializer_list<std::pair<double, Color>> stops);
    static Pattern radial(double cx, double cy, double r0, double r1,
                          std::initializer_list<std::pair<double, Color>> stops);
    ~Pattern();
    Pattern(Pattern&& other) noexcept;
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    Pattern& operator=(Pattern&&) = delete;
    void set(cairo_t* cr) const { cairo_set_source(cr, pattern_); }

private:
    explicit Pattern(cairo_pattern_t* p) : pattern_(p) {}
    cairo_pattern_t* pattern_;
};

// Path helpers (they only build the path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDegrees = 0);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// The gold of frames, rims and lettering: a vertical gradient between y0 and y1.
Pattern goldGradient(double y0, double y1);
Pattern silverGradient(double y0, double y1);

// A blurred copy of what `shape` draws (any colour; only its coverage counts), tinted `color`, moved by
// (dx, dy), painted under whatever is drawn next. Blur is the radius of the three box-blur passes.
void dropShadow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double blur, double dx, double dy,
                Color color);

// Fine speckle over the whole canvas, strongest at `amount` (0-1): felt, wood and leather grain.
void addGrain(const Canvas& canvas, double amount, std::uint32_t seed);

// A deterministic random sequence (xorshift), for speckle, stars and faces.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) {
            state_ = 1; // the one state xorshift never leaves
        }
    }
    std::uint32_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

} // namespace assetgen
