#include "engine/software_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace eng {

namespace {

inline std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    std::uint8_t bytes[4] = {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
    std::uint32_t v;
    std::memcpy(&v, bytes, 4);
    return v;
}

inline std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// x * y / 255, rounded, for bytes.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Divides both 16-bit lanes of x by 255, rounded (each lane at most 255 * 255).
inline std::uint32_t lanesDiv255(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Byte order R, G, B, A in memory; on the little-endian machines we build for that is R in the low byte.
constexpr int AlphaShift = 24;

// Straight-alpha "over" of pixel s (alpha a) on d: colour s a + d (1 - a), alpha a + da (1 - a).
inline std::uint32_t over(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    std::uint32_t ia = 255 - a;
    std::uint32_t rb = lanesDiv255((s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia);
    // The upper lane carries alpha: the source's counts as 255 so that it contributes a itself.
    std::uint32_t ga = lanesDiv255((((s >> 8) & 0xffu) | 0x00ff0000u) * a + ((d >> 8) & 0x00ff00ffu) * ia);
    return rb | (ga << 8);
}

inline std::uint32_t tint(std::uint32_t s, Color4B c) {
    return pack(mul255(s & 0xffu, c.r), mul255((s >> 8) & 0xffu, c.g), mul255((s >> 16) & 0xffu, c.b),
                mul255(s >> AlphaShift, c.a));
}

inline std::uint32_t add(std::uint32_t s, std::uint32_t d) {
    std::uint32_t a = s >> AlphaShift;
    std::uint32_t r = std::min<std::uint32_t>(255, (d & 0xffu) + mul255(s & 0xffu, a));
    std::uint32_t g = std::min<std::uint32_t>(255, ((d >> 8) & 0xffu) + mul255((s >> 8) & 0xffu, a));
    std::uint32_t b = std::min<std::uint32_t>(255, ((d >> 16) & 0xffu) + mul255((s >> 16) & 0xffu, a));
    return r | (g << 8) | (b << 16) | (d & 0xff000000u);
}

enum class Mode { Copy, Over, TintOver, TintAdd };

} // namespace

// The part of one pixel row covered by the quad, with the quad's parameters (s, t) at its first pixel
// centre and their change per pixel: s runs along bottom-left -> bottom-right, t along bottom-left -> top-left.
struct SoftwareCanvas::Span {
    int y, x0, x1;
    double s, t, ds, dt;
};

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::size_t(width_) * height_, 0) {
    resetClip();
}

void SoftwareCanvas::clear(Color4B c) {
    std::fill(pixels_.begin(), pixels_.end(), pack(c.r, c.g, c.b, c.a));
}

void SoftwareCanvas::setClip(int x, int y, int w, int h) {
    clipX0_ = std::clamp(x, 0, width_);
    clipY0_ = std::clamp(y, 0, height_);
    clipX1_ = std::clamp(x + std::max(0, w), clipX0_, width_);
    clipY1_ = std::clamp(y + std::max(0, h), clipY0_, height_);
}

void SoftwareCanvas::resetClip() {
    clipX0_ = 0, clipY0_ = 0, clipX1_ = width_, clipY1_ = height_;
}

template <typename PixelFn> void SoftwareCanvas::rasterise(const Vec2 corners[4], PixelFn&& fn) {
    // Texture parameters: pixel p = p0 + s e1 + t e2, inverted to give (s, t) of a pixel centre.
    double ox = corners[0].x, oy = corners[0].y;
    double e1x = corners[1].x - ox, e1y = corners[1].y - oy;
    double e2x = corners[3].x - ox, e2y = corners[3].y - oy;
    double det = e1x * e2y - e1y * e2x;
    if (!(std::fabs(det) > 1e-9)) {
        return; // no area (or not a number)
    }
    double sX = e2y / det, sY = -e2x / det;
    double tX = -e1y / det, tY = e1x / det;

    // Coverage: a pixel belongs to the quad when its centre lies inside, with left and top edges inside
    // and right and bottom edges outside. Each edge is evaluated from its endpoints in a fixed order, so
    // two quads sharing an edge split its pixels exactly: no gap, no pixel drawn twice.
    struct Edge {
        double x0, y0, x1, y1; // y0 < y1
    };
    Edge edges[4];
    int edgeCount = 0;
    double minY = corners[0].y, maxY = minY;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % 4];
        minY = std::min<double>(minY, a.y), maxY = std::max<double>(maxY, a.y);
        if (a.y == b.y) {
            continue;
        }
        if (a.y > b.y) {
            std::swap(a, b);
        }
        edges[edgeCount++] = {a.x, a.y, b.x, b.y};
    }
    int yStart = std::max(clipY0_, int(std::ceil(minY - 0.5)));
    int yEnd = std::min(clipY1_, int(std::ceil(maxY - 0.5)));
    for (int y = yStart; y < yEnd; ++y) {
        double cy = y + 0.5;
        double left = 1e300, right = -1e300;
        for (int i = 0; i < edgeCount; ++i) {
            const Edge& e = edges[i];
            if (cy < e.y0 || cy >= e.y1) {
                continue;
            }
            double x = e.x0 + (cy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) {
            continue;
        }
        int x0 = std::max(clipX0_, int(std::ceil(left - 0.5)));
        int x1 = std::min(clipX1_, int(std::ceil(right - 0.5)));
        if (x0 >= x1) {
            continue;
        }
        Span span;
        span.y = y;
        span.x0 = x0;
        span.x1 = x1;
        double cx = x0 + 0.5 - ox, dy = cy - oy;
        span.s = cx * sX + dy * sY;
        span.t = cx * tX + dy * tY;
        span.ds = sX;
        span.dt = tX;
        fn(span);
    }
}

void SoftwareCanvas::drawQuad(const PixelSource& src, const Vec2 corners[4], const Vec2 uv[4], Color4B color,
                              Blend blend) {
    if (src.pixels == nullptr || src.width <= 0 || src.height <= 0 || color.a == 0) {
        return;
    }
    // Texel position as a function of (s, t), sampled within the frame's own texels (so that a neighbouring
    // frame of an atlas never bleeds in) and inside the picture.
    double u0 = uv[0].x, v0 = uv[0].y;
    double uS = uv[1].x - u0, vS = uv[1].y - v0;
    double uT = uv[3].x - u0, vT = uv[3].y - v0;
    int uMin = std::clamp(int(std::floor(std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x}))), 0, src.width - 1);
    int uMax = std::clamp(int(std::ceil(std::max({uv[0].x, uv[1].x, uv[2].x, uv[3].x}))) - 1, uMin, src.width - 1);
    int vMin = std::clamp(int(std::floor(std::min({uv[0].y, uv[1].y, uv[2].y, uv[3].y}))), 0, src.height - 1);
    int vMax = std::clamp(int(std::ceil(std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y}))) - 1, vMin, src.height - 1);
    bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    Mode mode = blend == Blend::Additive ? Mode::TintAdd
                : plain                  ? (src.opaque ? Mode::Copy : Mode::Over)
                                         : Mode::TintOver;

    auto spans = [&](auto modeTag) {
        constexpr Mode m = decltype(modeTag)::value;
        auto shade = [&color](std::uint32_t& dst, std::uint32_t texel) {
            if constexpr (m == Mode::Copy) {
                dst = texel;
            } else if constexpr (m == Mode::TintAdd) {
                dst = add(tint(texel, color), dst);
            } else {
                if constexpr (m == Mode::TintOver) {
                    texel = tint(texel, color);
                }
                std::uint32_t a = texel >> AlphaShift;
                if (a == 255) {
                    dst = texel;
                } else if (a != 0) {
                    dst = over(texel, dst, a);
                }
            }
        };
        rasterise(corners, [&](const Span& span) {
            // 16.16 fixed point texel coordinates along the row.
            double u = u0 + span.s * uS + span.t * uT;
            double v = v0 + span.s * vS + span.t * vT;
            double du = span.ds * uS + span.dt * uT;
            double dv = span.ds * vS + span.dt * vT;
            long long fu = std::llround(u * 65536.0), fv = std::llround(v * 65536.0);
            long long fdu = std::llround(du * 65536.0), fdv = std::llround(dv * 65536.0);
            std::uint32_t* row = pixels_.data() + std::size_t(span.y) * width_;
            if (fdv == 0) {
                // An unrotated picture reads one row of texels per pixel row.
                int ty = std::clamp(int(fv >> 16), vMin, vMax);
                const std::uint8_t* texRow = src.pixels + std::size_t(ty) * src.pitch;
                long long last = fu + fdu * (span.x1 - span.x0 - 1);
                if (m == Mode::Copy && fdu == 65536 && (fu >> 16) >= uMin && (last >> 16) <= uMax) {
                    std::memcpy(row + span.x0, texRow + (fu >> 16) * 4, std::size_t(span.x1 - span.x0) * 4);
                    return;
                }
                for (int x = span.x0; x < span.x1; ++x, fu += fdu) {
                    int tx = std::clamp(int(fu >> 16), uMin, uMax);
                    shade(row[x], load(texRow + std::size_t(tx) * 4));
                }
                return;
            }
            for (int x = span.x0; x < span.x1; ++x, fu += fdu, fv += fdv) {
                int tx = std::clamp(int(fu >> 16), uMin, uMax);
                int ty = std::clamp(int(fv >> 16), vMin, vMax);
                shade(row[x], load(src.pixels + std::size_t(ty) * src.pitch + std::size_t(tx) * 4));
            }
        });
    };
    switch (mode) {
        case Mode::Copy:
            spans(std::integral_constant<Mode, Mode::Copy>{});
            break;
        case Mode::Over:
            spans(std::integral_constant<Mode, Mode::Over>{});
            break;
        case Mode::TintOver:
            spans(std::integral_constant<Mode, Mode::TintOver>{});
            break;
        case Mode::TintAdd:
            spans(std::integral_constant<Mode, Mode::TintAdd>{});
            break;
    }
}

void SoftwareCanvas::fillQuad(const Vec2 corners[4], Color4B c) {
    if (c.a == 0) {
        return;
    }
    rasterise(corners, [&](const Span& span) {
        std::uint32_t* row = pixels_.data() + std::size_t(span.y) * width_;
        if (c.a == 255) {
            std::fill(row + span.x0, row + span.x1, pack(c.r, c.g, c.b, 255));
            return;
        }
        std::uint32_t colour = pack(c.r, c.g, c.b, c.a);
        for (int x = span.x0; x < span.x1; ++x) {
            row[x] = over(colour, row[x], c.a);
        }
    });
}

} // namespace eng
