#include "engine/software_canvas.h"

#include "engine/pixel_runs.h"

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

// Byte order R, G, B, A in memory; on the little-endian machines we build for that is R in the low byte.
constexpr int AlphaShift = 24;

inline std::uint32_t tint(std::uint32_t s, Color4B c) {
    return pack(mul255(s & 0xffu, c.r), mul255((s >> 8) & 0xffu, c.g), mul255((s >> 16) & 0xffu, c.b),
                mul255(s >> AlphaShift, c.a));
}

enum class Mode { Copy, Over, TintOver, TintAdd };

// llround() without the library call: halves away from zero. a - trunc(a) is exact in doubles.
inline long long roundHalfAway(double x) {
    const double a = std::fabs(x);
    if (!(a < 4e18)) {
        return 0; // no texel position of a picture comes near
    }
    long long whole = static_cast<long long>(a);
    whole += a - double(whole) >= 0.5 ? 1 : 0;
    return x < 0 ? -whole : whole;
}

// Texels are fetched into a small buffer of this many before a blended run.
constexpr int GatherRun = 128;
// A frame drawn where it changed is drawn again in whole squares of this many pixels a side: the squares
// that the changed drawings reach.
constexpr int DamageTile = 16;

// Drawings that replace fewer pixels than this are not worth checking the others against; a flush keeps
// at most MaxHiding of the rectangles that do, and besides them at most MaxLargeHiding of those that replace
// LargeHidingArea pixels or more (a full-screen picture, a popup's panel), so that none of those is left out.
constexpr long long MinHidingArea = 2048;
constexpr long long LargeHidingArea = 48000;
constexpr int MaxHiding = 16;
constexpr int MaxLargeHiding = 8;

// The texels a quad may sample: inside the quad's own texel rectangle (so that a neighbouring frame of an
// atlas never bleeds in) and inside the picture. Bounds inclusive.
struct TexelBounds {
    int uMin, uMax, vMin, vMax;
};

TexelBounds texelBounds(const PixelSource& src, const Vec2 uv[4]) {
    TexelBounds b;
    b.uMin = std::clamp(int(std::floor(std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x}))), 0, src.width - 1);
    b.uMax = std::clamp(int(std::ceil(std::max({uv[0].x, uv[1].x, uv[2].x, uv[3].x}))) - 1, b.uMin, src.width - 1);
    b.vMin = std::clamp(int(std::floor(std::min({uv[0].y, uv[1].y, uv[2].y, uv[3].y}))), 0, src.height - 1);
    b.vMax = std::clamp(int(std::ceil(std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y}))) - 1, b.vMin, src.height - 1);
    return b;
}

// Calls fn(a, b) for each part [a, b) of the pixels x0 <= x < x1 of row y that none of the n rectangles
// covers.
template <typename Fn> void visibleParts(int y, int x0, int x1, const PixelBox* hidden, int n, Fn&& fn) {
    if (x0 >= x1) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        const PixelBox& r = hidden[i];
        if (y < r.y0 || y >= r.y1 || r.x1 <= x0 || r.x0 >= x1) {
            continue;
        }
        if (r.x0 > x0) {
            visibleParts(y, x0, r.x0, hidden + i + 1, n - i - 1, fn);
        }
        if (r.x1 < x1) {
            visibleParts(y, r.x1, x1, hidden + i + 1, n - i - 1, fn);
        }
        return;
    }
    fn(x0, x1);
}

} // namespace

// The part of one pixel row covered by the quad, with the quad's parameters (s, t) at its first pixel
// centre and their change per pixel: s runs along bottom-left -> bottom-right, t along bottom-left -> top-left.
struct SoftwareCanvas::Span {
    int y, x0, x1;
    double s, t, ds, dt;
};

TexelAreas::Facts TexelAreas::facts(const PixelSource& src, int x0, int y0, int x1, int y1) {
    for (const Answer& a : answers_) {
        if (a.x0 == x0 && a.y0 == y0 && a.x1 == x1 && a.y1 == y1) {
            return a.facts;
        }
    }
    auto notOpaque = [&src](int ax, int ay, int bx, int by) { // how many of texels ax..bx, ay..by
        int count = 0;
        for (int y = ay; y <= by; ++y) {
            const std::uint8_t* row = src.pixels + std::size_t(y) * src.pitch;
            for (int x = ax; x <= bx; ++x) {
                count += row[std::size_t(x) * 4 + 3] != 255 ? 1 : 0;
            }
        }
        return count;
    };
    Facts facts{};
    // From the outside in, the side with the most texels that are not opaque moves in by one, until all four
    // sides are opaque (past a panel's rounded corners, a ribbon across its top). A picture whose very middle
    // is not opaque has no opaque middle.
    int l = x0, t = y0, r = x1, b = y1;
    const int mx = x0 + (x1 - x0) / 2, my = y0 + (y1 - y0) / 2;
    bool found = notOpaque(mx, my, mx, my) == 0;
    while (found) {
        const int top = notOpaque(l, t, r, t), bottom = notOpaque(l, b, r, b);
        const int left = notOpaque(l, t, l, b), right = notOpaque(r, t, r, b);
        const int most = std::max({top, bottom, left, right});
        if (most == 0) {
            break;
        }
        if (top == most) {
            ++t;
        } else if (bottom == most) {
            --b;
        } else if (left == most) {
            ++l;
        } else {
            --r;
        }
        found = l <= r && t <= b;
    }
    // The trimming looked at the sides only: what they enclose must be opaque too.
    found = found && notOpaque(l, t, r, b) == 0;
    facts.allOpaque = found && l == x0 && t == y0 && r == x1 && b == y1;
    facts.opaqueMiddle = found;
    facts.middle = {l, t, r, b};
    const std::uint8_t* first = src.pixels + std::size_t(y0) * src.pitch + std::size_t(x0) * 4;
    facts.uniform = true;
    for (int y = y0; y <= y1 && facts.uniform; ++y) {
        const std::uint8_t* row = src.pixels + std::size_t(y) * src.pitch;
        for (int x = x0; x <= x1; ++x) {
            if (std::memcmp(row + std::size_t(x) * 4, first, 4) != 0) {
                facts.uniform = false;
                break;
            }
        }
    }
    constexpr std::size_t Remembered = 32;
    const Answer answer{x0, y0, x1, y1, facts};
    if (answers_.size() < Remembered) {
        answers_.push_back(answer);
    } else {
        answers_[next_] = answer;
        next_ = (next_ + 1) % Remembered;
    }
    return facts;
}

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::size_t(width_) * height_, 0),
      target_(pixels_.data()), rowTexels_(std::size_t(width_)) {
    resetClip();
}

void SoftwareCanvas::clear(Color4B c) {
    // Done at the flush, where the drawings above leave pixels to show.
    clearColour_ = pack(c.r, c.g, c.b, c.a);
    clearPending_ = true;
    drawings_.clear();
}

const std::uint8_t* SoftwareCanvas::pixels() {
    flush();
    return reinterpret_cast<const std::uint8_t*>(target_);
}

void SoftwareCanvas::drawInto(std::uint8_t* rgba) {
    flush();
    target_ = rgba != nullptr ? reinterpret_cast<std::uint32_t*>(rgba) : pixels_.data();
}

void SoftwareCanvas::setClip(int x, int y, int w, int h) {
    clip_.x0 = std::clamp(x, 0, width_);
    clip_.y0 = std::clamp(y, 0, height_);
    clip_.x1 = std::clamp(x + std::max(0, w), clip_.x0, width_);
    clip_.y1 = std::clamp(y + std::max(0, h), clip_.y0, height_);
}

void SoftwareCanvas::resetClip() {
    clip_ = {0, 0, width_, height_};
}

void SoftwareCanvas::drawQuad(const PixelSource& src, const Vec2 corners[4], const Vec2 uv[4], Color4B color,
                              Blend blend) {
    if (src.pixels == nullptr || src.width <= 0 || src.height <= 0 || color.a == 0) {
        return;
    }
    Drawing d{false, src, {}, {}, color, blend, clip_};
    std::copy(corners, corners + 4, d.corners);
    std::copy(uv, uv + 4, d.uv);
    drawings_.push_back(d);
}

void SoftwareCanvas::fillQuad(const Vec2 corners[4], Color4B c) {
    if (c.a == 0) {
        return;
    }
    Drawing d{true, {}, {}, {}, c, Blend::Normal, clip_};
    std::copy(corners, corners + 4, d.corners);
    drawings_.push_back(d);
}

SoftwareCanvas::FrameCheck SoftwareCanvas::frameCheck_{};

void SoftwareCanvas::checkTrackedFrames(bool on) {
    frameCheck_ = {on, 0, 0};
}

void SoftwareCanvas::setDamageTracking(bool on) {
    flush();
    tracking_ = on;
    previousValid_ = false;
}

bool SoftwareCanvas::sameDrawing(const Drawing& a, const Drawing& b) {
    auto same = [](const Vec2* p, const Vec2* q, int n) {
        for (int i = 0; i < n; ++i) {
            if (!(p[i].x == q[i].x && p[i].y == q[i].y)) {
                return false;
            }
        }
        return true;
    };
    const PixelSource &s = a.source, &t = b.source;
    return a.fill == b.fill && a.blend == b.blend && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a && a.clip.x0 == b.clip.x0 && a.clip.y0 == b.clip.y0 &&
           a.clip.x1 == b.clip.x1 && a.clip.y1 == b.clip.y1 && same(a.corners, b.corners, 4) &&
           (a.fill || (s.serial != 0 && s.serial == t.serial && s.pixels == t.pixels && s.width == t.width &&
                       s.height == t.height && s.pitch == t.pitch && s.opaque == t.opaque && s.uniform == t.uniform &&
                       same(a.uv, b.uv, 4)));
}

PixelBox SoftwareCanvas::reach(const Drawing& d) const {
    const Vec2* q = d.corners;
    const double minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const double minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    if (!(std::fabs(minX) < 1e7 && std::fabs(maxX) < 1e7 && std::fabs(minY) < 1e7 && std::fabs(maxY) < 1e7)) {
        return d.clip;
    }
    // Only pixels whose centres lie inside the quad are drawn.
    return {std::max(d.clip.x0, int(std::floor(minX))), std::max(d.clip.y0, int(std::floor(minY))),
            std::min(d.clip.x1, int(std::ceil(maxX))), std::min(d.clip.y1, int(std::ceil(maxY)))};
}

// The squares that a drawing's pixels may lie in: across each row of squares, the quad's own extent there (a
// turning wheel leaves the corners of its bounds alone), never less than the pixels it draws.
void SoftwareCanvas::markDamage(const Drawing& d) {
    const int tilesX = (width_ + DamageTile - 1) / DamageTile;
    const PixelBox r = reach(d);
    const int x0 = std::max(r.x0, 0), y0 = std::max(r.y0, 0), x1 = std::min(r.x1, width_), y1 = std::min(r.y1, height_);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const Vec2* q = d.corners;
    const bool finite =
        std::all_of(q, q + 4, [](const Vec2& p) { return std::fabs(p.x) < 1e7 && std::fabs(p.y) < 1e7; });
    for (int ty = y0 / DamageTile; ty <= (y1 - 1) / DamageTile; ++ty) {
        int a = x0, b = x1;
        if (finite) {
            const double top = std::max(y0, ty * DamageTile), bottom = std::min(y1, (ty + 1) * DamageTile);
            double lo = HUGE_VAL, hi = -HUGE_VAL;
            for (int e = 0; e < 4; ++e) {
                const Vec2 p = q[e], o = q[(e + 1) % 4];
                const double pyMin = std::min(p.y, o.y), pyMax = std::max(p.y, o.y);
                if (pyMax < top || pyMin > bottom) {
                    continue;
                }
                if (p.y == o.y) {
                    lo = std::min({lo, double(p.x), double(o.x)}), hi = std::max({hi, double(p.x), double(o.x)});
                    continue;
                }
                // The edge's part inside the band, at its two ends.
                for (double y : {std::max(top, pyMin), std::min(bottom, pyMax)}) {
                    const double x = p.x + (o.x - p.x) * ((y - p.y) / (o.y - p.y));
                    lo = std::min(lo, x), hi = std::max(hi, x);
                }
            }
            if (!(lo <= hi)) {
                continue;
            }
            a = std::max(x0, int(std::floor(lo)) - 1), b = std::min(x1, int(std::ceil(hi)) + 1);
            if (a >= b) {
                continue;
            }
        }
        std::fill_n(damagedTiles_.begin() + std::ptrdiff_t(ty) * tilesX + a / DamageTile,
                    (b - 1) / DamageTile - a / DamageTile + 1, std::uint8_t(1));
    }
}

// Each row of squares as runs of pixel columns; damage_ the box around them all.
void SoftwareCanvas::damageRunsFromSquares() {
    const int tilesX = (width_ + DamageTile - 1) / DamageTile, tilesY = (height_ + DamageTile - 1) / DamageTile;
    damage_ = {width_, height_, 0, 0};
    damageRunsAt_.assign(std::size_t(tilesY) + 1, 0);
    damageRuns_.clear();
    for (int ty = 0; ty < tilesY; ++ty) {
        damageRunsAt_[ty] = int(damageRuns_.size());
        const std::uint8_t* marks = damagedTiles_.data() + std::ptrdiff_t(ty) * tilesX;
        for (int tx = 0; tx < tilesX;) {
            if (!marks[tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < tilesX && marks[tx]) {
                ++tx;
            }
            damageRuns_.push_back({start * DamageTile, std::min(width_, tx * DamageTile)});
            damage_ = {std::min(damage_.x0, damageRuns_.back().first), std::min(damage_.y0, ty * DamageTile),
                       std::max(damage_.x1, damageRuns_.back().second),
                       std::max(damage_.y1, std::min(height_, (ty + 1) * DamageTile))};
        }
    }
    damageRunsAt_[tilesY] = int(damageRuns_.size());
}

bool SoftwareCanvas::findDamage() {
    if (!tracking_ || !clearPending_ || !previousValid_ || target_ != previousTarget_ ||
        clearColour_ != previousClear_) {
        return false;
    }
    // Drawings the two frames share at their starts and at their ends cover each pixel in the same order;
    // any pixel that none of the others (old places and new) reaches keeps its colour.
    const std::size_t n = drawings_.size(), m = previous_.size();
    std::size_t first = 0;
    while (first < n && first < m && sameDrawing(drawings_[first], previous_[first])) {
        ++first;
    }
    std::size_t last = 0;
    while (last < n - first && last < m - first && sameDrawing(drawings_[n - 1 - last], previous_[m - 1 - last])) {
        ++last;
    }
    const int tilesX = (width_ + DamageTile - 1) / DamageTile, tilesY = (height_ + DamageTile - 1) / DamageTile;
    damagedTiles_.assign(std::size_t(tilesX) * tilesY, 0);
    if (n == m) {
        // The same number of drawings: a pixel that no differing pair reaches is covered by the same drawings
        // in the same order in both frames (a pulsing glow and a moving chip leave the table between them
        // alone).
        for (std::size_t i = first; i < n - last; ++i) {
            if (!sameDrawing(drawings_[i], previous_[i])) {
                markDamage(drawings_[i]);
                markDamage(previous_[i]);
            }
        }
    } else {
        for (std::size_t i = first; i < n - last; ++i) {
            markDamage(drawings_[i]);
        }
        for (std::size_t i = first; i < m - last; ++i) {
            markDamage(previous_[i]);
        }
    }
    damageRunsFromSquares();
    return true;
}

void SoftwareCanvas::damageWholeFrame() {
    damage_ = {0, 0, width_, height_};
    const int tilesY = (height_ + DamageTile - 1) / DamageTile;
    damageRunsAt_.resize(std::size_t(tilesY) + 1);
    damageRuns_.assign(std::size_t(tilesY), {0, width_});
    for (int ty = 0; ty <= tilesY; ++ty) {
        damageRunsAt_[ty] = ty;
    }
}

template <typename Fn>
void SoftwareCanvas::damagedParts(int y, int x0, int x1, const PixelBox* hidden, int n, Fn&& fn) const {
    const int row = y / DamageTile;
    for (int i = damageRunsAt_[row]; i < damageRunsAt_[row + 1]; ++i) {
        visibleParts(y, std::max(x0, damageRuns_[i].first), std::min(x1, damageRuns_[i].second), hidden, n, fn);
    }
}

void SoftwareCanvas::flush() {
    const bool wholeFrame = clearPending_;
    const bool tracked = findDamage();
    if (!tracked) {
        damageWholeFrame();
    }
    if (!wholeFrame && drawings_.empty()) {
        return;
    }
    std::vector<Drawing> checked;
    if (tracked && frameCheck_.on) {
        checked = drawings_;
    }
    drawCollected();
    if (tracked && frameCheck_.on) {
        // The same frame drawn whole beside it must have the same pixels.
        std::vector<std::uint32_t> whole(pixels_.size());
        std::uint32_t* const target = target_;
        target_ = whole.data();
        damageWholeFrame();
        drawings_ = checked;
        clearPending_ = true;
        drawCollected();
        target_ = target;
        ++frameCheck_.frames;
        frameCheck_.differing += std::equal(whole.begin(), whole.end(), target_) ? 0 : 1;
    }
    // What the target now holds, for the next frame to compare with.
    previousValid_ = wholeFrame && tracking_;
    if (previousValid_) {
        previous_.swap(drawings_);
        previousClear_ = clearColour_;
        previousTarget_ = target_;
    }
    drawings_.clear();
}

void SoftwareCanvas::drawCollected() {
    // Back to front: each drawing learns the rectangles that the drawings above it replace.
    hiding_.clear();
    hiddenBy_.resize(drawings_.size());
    int small = 0, large = 0;
    for (std::size_t i = drawings_.size(); i-- > 0;) {
        hiddenBy_[i] = int(hiding_.size());
        PixelBox r;
        if ((small < MaxHiding || large < MaxLargeHiding) && hides(drawings_[i], r)) {
            int& kept = std::int64_t(r.x1 - r.x0) * (r.y1 - r.y0) >= LargeHidingArea ? large : small;
            if (kept < (&kept == &large ? MaxLargeHiding : MaxHiding)) {
                hiding_.push_back(r);
                ++kept;
            }
        }
    }
    const bool frameHidden = std::any_of(hiding_.begin(), hiding_.end(), [this](const PixelBox& r) {
        return r.x0 <= 0 && r.y0 <= 0 && r.x1 >= width_ && r.y1 >= height_;
    });
    if (clearPending_ && !frameHidden) {
        for (int y = damage_.y0; y < damage_.y1; ++y) {
            std::uint32_t* row = target_ + std::size_t(y) * width_;
            damagedParts(y, 0, width_, hiding_.data(), int(hiding_.size()),
                         [&](int a, int b) { std::fill(row + a, row + b, clearColour_); });
        }
    }
    clearPending_ = false;
    for (std::size_t i = 0; i < drawings_.size(); ++i) {
        draw(drawings_[i], hiding_.data(), hiddenBy_[i]);
    }
}

bool SoftwareCanvas::hides(const Drawing& d, PixelBox& out) {
    if (d.color.a != 255 || d.blend != Blend::Normal) {
        return false;
    }
    // Unrotated and unmirrored across the y axis: a rectangle, whose pixels the rasteriser finds as below.
    const Vec2* q = d.corners;
    if (!(q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x)) {
        return false;
    }
    const double left = std::min<double>(q[0].x, q[1].x), right = std::max<double>(q[0].x, q[1].x);
    const double top = std::min<double>(q[0].y, q[3].y), bottom = std::max<double>(q[0].y, q[3].y);
    if (!(left < right && top < bottom) || !(right - left < 1e7 && bottom - top < 1e7) ||
        !(std::fabs(left) < 1e7 && std::fabs(top) < 1e7)) {
        return false;
    }
    const int y0 = std::max(d.clip.y0, int(std::ceil(top - 0.5)));
    const int y1 = std::min(d.clip.y1, int(std::ceil(bottom - 0.5)));
    const int x0 = std::max(d.clip.x0, int(std::ceil(left - 0.5)));
    const int x1 = std::min(d.clip.x1, int(std::ceil(right - 0.5)));
    // Every row from y0 to y1 must have its centre between the top and bottom edges, as the rasteriser
    // tests them (rows are checked at both ends: the test is monotonic).
    if (y0 >= y1 || x0 >= x1 || !(y0 + 0.5 >= top && y1 - 0.5 < bottom)) {
        return false;
    }
    if (std::int64_t(x1 - x0) * (y1 - y0) < MinHidingArea) {
        return false;
    }
    out = {x0, y0, x1, y1};
    if (d.fill) {
        return true;
    }
    const PixelSource& src = d.source;
    if (src.uniform || src.opaque) {
        return src.pixels[3] == 255;
    }
    const TexelBounds b = texelBounds(src, d.uv);
    if (src.texelAreas == nullptr) {
        return false;
    }
    const TexelAreas::Facts facts = src.texelAreas->facts(src, b.uMin, b.vMin, b.uMax, b.vMax);
    if (facts.allOpaque || !facts.opaqueMiddle) {
        return facts.allOpaque; // every texel it samples is opaque, or no middle of it is
    }
    // Only the pixels that sample the opaque middle: the texel along x follows the pixel's x alone and
    // along y its y alone (an upright picture), linearly. A pixel counts when its centre maps a quarter texel
    // or more inside the middle (the fixed-point stepping strays by far less than that).
    const Vec2* uv = d.uv;
    if (!(uv[0].y == uv[1].y && uv[2].y == uv[3].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x)) {
        return false;
    }
    auto inside = [](double p0, double p1, double t0, double t1, double lo, double hi, int& from, int& to) {
        // Pixel centres c with t(c) = t0 + (c - p0) (t1 - t0) / (p1 - p0) in [lo, hi]: pixels from..to - 1.
        if (t0 == t1) {
            return false;
        }
        double c0 = p0 + (lo - t0) * (p1 - p0) / (t1 - t0), c1 = p0 + (hi - t0) * (p1 - p0) / (t1 - t0);
        if (c0 > c1) {
            std::swap(c0, c1);
        }
        from = std::max(from, int(std::ceil(c0 - 0.5)));
        to = std::min(to, int(std::floor(c1 - 0.5)) + 1);
        return from < to;
    };
    constexpr double Margin = 0.25;
    PixelBox middle = out;
    const PixelBox& m = facts.middle; // texel bounds inclusive
    if (!inside(q[0].x, q[1].x, uv[0].x, uv[1].x, m.x0 + Margin, m.x1 + 1 - Margin, middle.x0, middle.x1) ||
        !inside(q[0].y, q[3].y, uv[0].y, uv[3].y, m.y0 + Margin, m.y1 + 1 - Margin, middle.y0, middle.y1) ||
        std::int64_t(middle.x1 - middle.x0) * (middle.y1 - middle.y0) < MinHidingArea) {
        return false;
    }
    out = middle;
    return true;
}

void SoftwareCanvas::draw(const Drawing& d, const PixelBox* hidden, int n) {
    // Only the rectangles that meet the drawing's bounds matter to it; one that holds them all hides it.
    PixelBox near[MaxHiding + MaxLargeHiding];
    int count = 0;
    const Vec2* q = d.corners;
    const double minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const double minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    if (n > 0 && std::fabs(minX) < 1e7 && std::fabs(maxX) < 1e7 && std::fabs(minY) < 1e7 && std::fabs(maxY) < 1e7) {
        const int bx0 = std::max(d.clip.x0, int(std::floor(minX))), bx1 = std::min(d.clip.x1, int(std::ceil(maxX)));
        const int by0 = std::max(d.clip.y0, int(std::floor(minY))), by1 = std::min(d.clip.y1, int(std::ceil(maxY)));
        if (bx0 >= bx1 || by0 >= by1 || bx1 <= damage_.x0 || bx0 >= damage_.x1 || by1 <= damage_.y0 ||
            by0 >= damage_.y1) {
            return; // no pixel of it lies inside the clip and the part of the frame being drawn
        }
        for (int i = 0; i < n; ++i) {
            const PixelBox& r = hidden[i];
            if (r.x0 <= bx0 && r.x1 >= bx1 && r.y0 <= by0 && r.y1 >= by1) {
                return;
            }
            if (r.x0 < bx1 && r.x1 > bx0 && r.y0 < by1 && r.y1 > by0) {
                near[count++] = r;
            }
        }
    }
    if (d.fill) {
        drawFill(d, near, count);
    } else {
        drawPicture(d, near, count);
    }
}

template <typename PixelFn> void SoftwareCanvas::rasterise(const Vec2 corners[4], const PixelBox& clip, PixelFn&& fn) {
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
    int yStart = std::max(clip.y0, int(std::ceil(minY - 0.5)));
    int yEnd = std::min(clip.y1, int(std::ceil(maxY - 0.5)));
    auto emit = [&](int y, double cy, int x0, int x1) {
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
    };
    // An upright rectangle's two vertical edges run over the same rows: every row it covers has the same
    // columns, found once.
    if (edgeCount == 2 && edges[0].x0 == edges[0].x1 && edges[1].x0 == edges[1].x1 && edges[0].y0 == edges[1].y0 &&
        edges[0].y1 == edges[1].y1 && std::fabs(edges[0].x0) < 1e9 && std::fabs(edges[1].x0) < 1e9) {
        const double left = std::min(edges[0].x0, edges[1].x0), right = std::max(edges[0].x0, edges[1].x0);
        if (!(left < right)) {
            return;
        }
        const int x0 = std::max(clip.x0, int(std::ceil(left - 0.5)));
        const int x1 = std::min(clip.x1, int(std::ceil(right - 0.5)));
        if (x0 >= x1) {
            return;
        }
        for (int y = yStart; y < yEnd; ++y) {
            const double cy = y + 0.5;
            if (cy >= edges[0].y0 && cy < edges[0].y1) {
                emit(y, cy, x0, x1);
            }
        }
        return;
    }
    for (int y = yStart; y < yEnd; ++y) {
        double cy = y + 0.5;
        double left = 1e300, right = -1e300;
        for (int i = 0; i < edgeCount; ++i) {
            const Edge& e = edges[i];
            if (cy < e.y0 || cy >= e.y1) {
                continue;
            }
            // A vertical edge needs no division (and gives exactly the same x).
            double x = e.x0 == e.x1 ? e.x0 : e.x0 + (cy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) {
            continue;
        }
        int x0 = std::max(clip.x0, int(std::ceil(left - 0.5)));
        int x1 = std::min(clip.x1, int(std::ceil(right - 0.5)));
        if (x0 >= x1) {
            continue;
        }
        emit(y, cy, x0, x1);
    }
}

void SoftwareCanvas::drawPicture(const Drawing& d, const PixelBox* hidden, int n) {
    const PixelSource& src = d.source;
    const Vec2* uv = d.uv;
    const Color4B color = d.color;
    // Texel position as a function of (s, t).
    double u0 = uv[0].x, v0 = uv[0].y;
    double uS = uv[1].x - u0, vS = uv[1].y - v0;
    double uT = uv[3].x - u0, vT = uv[3].y - v0;
    const TexelBounds bounds = texelBounds(src, uv);
    const int uMin = bounds.uMin, uMax = bounds.uMax, vMin = bounds.vMin, vMax = bounds.vMax;
    bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    // A large quad blended normally whose texels are all one colour draws as a fill, and one whose texels are
    // all opaque as a copy: the same pixels.
    bool uniform = src.uniform, opaque = src.opaque;
    const Vec2* q = d.corners;
    const double area =
        std::fabs((q[1].x - q[0].x) * double(q[3].y - q[0].y) - (q[1].y - q[0].y) * double(q[3].x - q[0].x));
    if (!uniform && d.blend == Blend::Normal && src.texelAreas != nullptr && area >= double(MinHidingArea)) {
        const TexelAreas::Facts facts = src.texelAreas->facts(src, uMin, vMin, uMax, vMax);
        uniform = facts.uniform;
        opaque = opaque || facts.allOpaque;
    }
    if (uniform && d.blend == Blend::Normal) {
        // One colour everywhere: a plain fill of the shaded texel gives the same pixels.
        std::uint32_t texel = load(src.pixels + std::size_t(vMin) * src.pitch + std::size_t(uMin) * 4);
        if (!plain) {
            texel = tint(texel, color);
        }
        Drawing fill = d;
        fill.fill = true;
        fill.color = {std::uint8_t(texel & 0xffu), std::uint8_t((texel >> 8) & 0xffu),
                      std::uint8_t((texel >> 16) & 0xffu), std::uint8_t(texel >> AlphaShift)};
        if (fill.color.a != 0) {
            drawFill(fill, hidden, n);
        }
        return;
    }
    Mode mode = d.blend == Blend::Additive ? Mode::TintAdd
                : plain                    ? (opaque ? Mode::Copy : Mode::Over)
                                           : Mode::TintOver;

    auto spans = [&](auto modeTag) {
        constexpr Mode m = decltype(modeTag)::value;
        // n texels (RGBA8, contiguous) onto the n pixels from dst.
        auto shadeRun = [&](std::uint32_t* dst, const std::uint8_t* texels, int n) {
            if constexpr (m == Mode::Copy) {
                std::memcpy(dst, texels, std::size_t(n) * 4);
            } else if constexpr (m == Mode::Over) {
                pixel_runs::over(reinterpret_cast<std::uint8_t*>(dst), texels, n);
            } else if constexpr (m == Mode::TintOver) {
                pixel_runs::tintOver(reinterpret_cast<std::uint8_t*>(dst), texels, n, color);
            } else {
                pixel_runs::tintAdd(reinterpret_cast<std::uint8_t*>(dst), texels, n, color);
            }
        };
        // The texels fetched for an upright picture, by pixel column: for one texel row, span start, first texel
        // column and step, a texel's place depends on its pixel column alone, so the parts fetched add up.
        int fetchedRow = -1, fetchedX0 = 0;
        long long fetchedFu = 0, fetchedFdu = 0;
        constexpr int MaxFetchedParts = 8;
        PixelBox fetched[MaxFetchedParts]; // x0, x1 used
        int fetchedParts = 0;
        // The texel steps along a row are the same for every row.
        bool stepsKnown = false;
        long long fdu = 0, fdv = 0;
        // With uT 0 (an upright picture) the texel column at a row's start depends on s alone (t adds a zero,
        // whose sign cannot change the rounding): it is worked out again only when s changes.
        bool columnKnown = false;
        double columnS = 0;
        long long columnFu = 0;
        rasterise(d.corners, rowsToDraw(d.clip), [&](const Span& span) {
            if (!stepsKnown) {
                const double du = span.ds * uS + span.dt * uT;
                const double dv = span.ds * vS + span.dt * vT;
                fdu = roundHalfAway(du * 65536.0), fdv = roundHalfAway(dv * 65536.0);
                stepsKnown = true;
            }
            // 16.16 fixed point texel coordinates along the row.
            if (!columnKnown || span.s != columnS || uT != 0) {
                columnFu = roundHalfAway((u0 + span.s * uS + span.t * uT) * 65536.0);
                columnS = span.s;
                columnKnown = true;
            }
            const long long fu = columnFu;
            const long long fv = roundHalfAway((v0 + span.s * vS + span.t * vT) * 65536.0);
            std::uint32_t* row = target_ + std::size_t(span.y) * width_;
            const int count = span.x1 - span.x0;
            if (fdv == 0) {
                // An unrotated picture reads one row of texels per pixel row; unscaled, a run of them.
                int ty = std::clamp(int(fv >> 16), vMin, vMax);
                const std::uint8_t* texRow = src.pixels + std::size_t(ty) * src.pitch;
                long long last = fu + fdu * (count - 1);
                if (fdu == 65536 && (fu >> 16) >= uMin && (last >> 16) <= uMax) {
                    const std::uint8_t* first = texRow + (fu >> 16) * 4 - std::ptrdiff_t(span.x0) * 4;
                    damagedParts(span.y, span.x0, span.x1, hidden, n,
                                 [&](int a, int b) { shadeRun(row + a, first + std::ptrdiff_t(a) * 4, b - a); });
                    return;
                }
                // Only the texels of the pixels that show are fetched, and a picture stretched upwards reads the
                // same texels for several rows in a row: they are fetched and tinted once.
                std::uint32_t* const texels = rowTexels_.data();
                damagedParts(span.y, span.x0, span.x1, hidden, n, [&](int a, int b) {
                    if (ty != fetchedRow || span.x0 != fetchedX0 || fu != fetchedFu || fdu != fetchedFdu) {
                        fetchedRow = ty, fetchedX0 = span.x0, fetchedFu = fu, fetchedFdu = fdu;
                        fetchedParts = 0;
                    }
                    const bool known = std::any_of(fetched, fetched + fetchedParts,
                                                   [a, b](const PixelBox& f) { return f.x0 <= a && b <= f.x1; });
                    if (!known) {
                        long long at = fu + fdu * (a - span.x0);
                        const long long end = at + fdu * (b - a - 1);
                        // Texel columns change monotonically along the row: when both ends lie inside, so
                        // does all.
                        if (std::min(at, end) >> 16 >= uMin && std::max(at, end) >> 16 <= uMax) {
                            for (int i = a; i < b; ++i, at += fdu) {
                                texels[i] = load(texRow + std::size_t(at >> 16) * 4);
                            }
                        } else {
                            for (int i = a; i < b; ++i, at += fdu) {
                                texels[i] = load(texRow + std::size_t(std::clamp(int(at >> 16), uMin, uMax)) * 4);
                            }
                        }
                        // Tinted once for all the rows that use them.
                        auto* part = reinterpret_cast<std::uint8_t*>(texels + a);
                        if constexpr (m == Mode::TintOver) {
                            pixel_runs::tint(part, part, b - a, color);
                        } else if constexpr (m == Mode::TintAdd) {
                            pixel_runs::additiveGain(part, part, b - a, color);
                        }
                        fetchedParts = fetchedParts < MaxFetchedParts ? fetchedParts : 0;
                        fetched[fetchedParts++] = {a, 0, b, 0};
                    }
                    auto* dst = reinterpret_cast<std::uint8_t*>(row + a);
                    const auto* shaded = reinterpret_cast<const std::uint8_t*>(texels + a);
                    if constexpr (m == Mode::Copy) {
                        std::memcpy(dst, shaded, std::size_t(b - a) * 4);
                    } else if constexpr (m == Mode::TintAdd) {
                        pixel_runs::addSaturated(dst, shaded, b - a);
                    } else {
                        pixel_runs::over(dst, shaded, b - a);
                    }
                });
                return;
            }
            damagedParts(span.y, span.x0, span.x1, hidden, n, [&](int a, int b) {
                long long pu = fu + fdu * (a - span.x0), pv = fv + fdv * (a - span.x0);
                // Texel positions change linearly along the row: when both ends lie inside, so does all.
                const long long lastU = pu + fdu * (b - a - 1), lastV = pv + fdv * (b - a - 1);
                const bool inside = std::min(pu, lastU) >> 16 >= uMin && std::max(pu, lastU) >> 16 <= uMax &&
                                    std::min(pv, lastV) >> 16 >= vMin && std::max(pv, lastV) >> 16 <= vMax;
                std::uint32_t texels[GatherRun];
                // In locals: the stores into texels would otherwise have them read again for every texel.
                const std::uint8_t* const pixels = src.pixels;
                const std::size_t pitch = std::size_t(src.pitch);
                for (int x = a; x < b; x += GatherRun) {
                    const int k = std::min(GatherRun, b - x);
                    if (inside) {
                        for (int i = 0; i < k; ++i, pu += fdu, pv += fdv) {
                            texels[i] = load(pixels + std::size_t(pv >> 16) * pitch + std::size_t(pu >> 16) * 4);
                        }
                    } else {
                        for (int i = 0; i < k; ++i, pu += fdu, pv += fdv) {
                            int tx = std::clamp(int(pu >> 16), uMin, uMax);
                            int ty = std::clamp(int(pv >> 16), vMin, vMax);
                            texels[i] = load(pixels + std::size_t(ty) * pitch + std::size_t(tx) * 4);
                        }
                    }
                    shadeRun(row + x, reinterpret_cast<const std::uint8_t*>(texels), k);
                }
            });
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

void SoftwareCanvas::drawFill(const Drawing& d, const PixelBox* hidden, int n) {
    const Color4B c = d.color;
    rasterise(d.corners, rowsToDraw(d.clip), [&](const Span& span) {
        std::uint32_t* row = target_ + std::size_t(span.y) * width_;
        damagedParts(span.y, span.x0, span.x1, hidden, n, [&](int a, int b) {
            if (c.a == 255) {
                std::fill(row + a, row + b, pack(c.r, c.g, c.b, 255));
            } else {
                pixel_runs::fillOver(reinterpret_cast<std::uint8_t*>(row + a), b - a, c);
            }
        });
    });
}

} // namespace eng
