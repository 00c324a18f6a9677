#pragma once

#include "engine/types.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

// A rectangle of pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
    int x0, y0, x1, y1;
};

struct PixelSource;

// What rectangles of a picture's texels are like (how far in they are opaque, whether they are one colour),
// found once and remembered. The owner of a picture's pixels keeps one beside them and never changes the
// pixels afterwards.
class TexelAreas {
public:
    struct Facts {
        bool allOpaque;    // every texel opaque
        bool opaqueMiddle; // a rectangle of opaque texels around the middle...
        PixelBox middle;   // ...here (texel bounds inclusive), found by trimming whatever side is least opaque
        bool uniform;      // every texel the same
    };
    // Texel bounds inclusive, inside the picture.
    Facts facts(const PixelSource& source, int x0, int y0, int x1, int y1);

private:
    struct Answer {
        int x0, y0, x1, y1;
        Facts facts;
    };
    std::vector<Answer> answers_;
    std::size_t next_ = 0; // the answer the next new one replaces once the memory is full
};

// Where a picture's pixels are read from: RGBA8 rows of `pitch` bytes.
struct PixelSource {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    bool opaque = false;              // every alpha is 255
    bool uniform = false;             // every pixel is the same
    TexelAreas* texelAreas = nullptr; // the picture's memory of what its parts are like, if it keeps one
    // Which picture this is, never reused (a freed picture's pixels may be reallocated at the same address);
    // 0: unknown, a drawing of it is taken to change every frame.
    std::uint64_t serial = 0;
};

enum class Blend { Normal, Additive };

// An RGBA8 frame drawn by our own rasteriser: parallelogram quads with affine texture mapping, nearest
// sampling, colour modulation, alpha or additive blending and a clip rectangle. The same code draws the
// offscreen frames and the window's frames, so both show the same pixels.
//
// Drawings are collected and done together when the pixels are needed (flush): pixels that a later
// drawing replaces whatever lies below (an opaque rectangle: a popup's panel, a full-screen picture) are
// left out of everything under it, the frame's clear included. The pixels are the same as drawing each
// quad at once; the pictures drawn must keep their pixels until the next flush.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height);
    // A copy would draw into the pixels of the original.
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    SoftwareCanvas(SoftwareCanvas&&) = default;
    SoftwareCanvas& operator=(SoftwareCanvas&&) = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows from the top, 4 bytes a pixel in R, G, B, A order (everything drawn so far is done first).
    const std::uint8_t* pixels();
    // Where the pixels are drawn from now on: width x height pixels of the caller's, 4-byte aligned, which
    // stay in use until the next call; nullptr: the canvas's own. The drawings collected so far are done
    // first, where they were meant to go.
    void drawInto(std::uint8_t* rgba);
    // Does the drawings collected so far.
    void flush();
    // A frame drawn whole in one flush (a clear, then its drawings) into the pixels that hold the previous
    // one is drawn only where its drawings differ from the previous frame's; the pixels are the same as
    // drawing it whole. Off: every frame is drawn whole.
    void setDamageTracking(bool on);
    // The pixels were written by someone else: the next frame is drawn whole.
    void forgetFrame() { previousValid_ = false; }
    // For tests, every canvas at once: each frame drawn only where it changed is drawn whole as well and the
    // two compared.
    struct FrameCheck {
        bool on;
        long long frames;    // frames compared
        long long differing; // of those, frames whose pixels were not the same
    };
    static void checkTrackedFrames(bool on);
    static FrameCheck frameCheck() { return frameCheck_; }

    // The whole frame becomes this colour (drawings not yet done are dropped: the colour replaces them).
    void clear(Color4B color);
    // Pixels outside the clip are left alone; an empty clip hides everything.
    void setClip(int x, int y, int w, int h);
    void resetClip();

    // corners: pixel positions (y down) of the picture's bottom-left, bottom-right, top-right and top-left;
    // uv: the matching texel positions. Only parallelograms are drawn exactly (affine transforms of a
    // rectangle, which is all a 2-D scene graph makes).
    void drawQuad(const PixelSource& source, const Vec2 corners[4], const Vec2 uv[4], Color4B color, Blend blend);
    void fillQuad(const Vec2 corners[4], Color4B color);

private:
    struct Span;
    struct Drawing {
        bool fill;
        PixelSource source;
        Vec2 corners[4];
        Vec2 uv[4];
        Color4B color;
        Blend blend;
        PixelBox clip;
    };
    // The drawings collected, the clear if one is pending, inside damage_.
    void drawCollected();
    static bool sameDrawing(const Drawing& a, const Drawing& b);
    // The pixels the drawing may touch (empty when none); the whole frame when that is unknown.
    PixelBox reach(const Drawing& d) const;
    // Finds the parts of the frame outside which its pixels are those of the previous frame (damage_ and the
    // runs); false: draw it whole.
    bool findDamage();
    void markDamage(const Drawing& d);
    void damageRunsFromSquares();
    void damageWholeFrame();
    // fn(a, b) for the parts of x0 <= x < x1 of row y being drawn that none of the n rectangles covers.
    template <typename Fn> void damagedParts(int y, int x0, int x1, const PixelBox* hidden, int n, Fn&& fn) const;
    // The clip's rows that lie in the part of the frame being drawn (rows are rasterised each on its own, so
    // leaving some out changes none of the others; columns are cut where the pixels are written).
    PixelBox rowsToDraw(const PixelBox& clip) const {
        return {clip.x0, std::max(clip.y0, damage_.y0), clip.x1, std::min(clip.y1, damage_.y1)};
    }
    template <typename PixelFn> void rasterise(const Vec2 corners[4], const PixelBox& clip, PixelFn&& fn);
    // The rectangle of pixels the drawing replaces whatever lies below, when it is one worth leaving out
    // of the drawings under it.
    bool hides(const Drawing& d, PixelBox& out);
    // Draws d except where one of the n rectangles lies.
    void draw(const Drawing& d, const PixelBox* hidden, int n);
    void drawPicture(const Drawing& d, const PixelBox* hidden, int n);
    void drawFill(const Drawing& d, const PixelBox* hidden, int n);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t* target_;                // pixels_ or the caller's
    std::vector<std::uint32_t> rowTexels_; // the texels of one row of an unrotated, scaled picture
    PixelBox clip_{};
    std::uint32_t clearColour_ = 0;
    bool clearPending_ = false;
    std::vector<Drawing> drawings_;
    std::vector<PixelBox> hiding_; // flush: the rectangles of the later drawings, last drawing's first
    std::vector<int> hiddenBy_;    // flush: how many of them lie above each drawing
    bool tracking_ = true;
    // The drawings and clear colour of the frame the target holds, when it was drawn whole by one flush.
    bool previousValid_ = false;
    std::vector<Drawing> previous_;
    std::uint32_t previousClear_ = 0;
    const std::uint32_t* previousTarget_ = nullptr;
    // flush: the pixels being drawn are those of the runs of columns [first, second) in each row of squares;
    // damage_ is the box around them (pixels outside it are left alone).
    PixelBox damage_{};
    std::vector<std::uint8_t> damagedTiles_;
    std::vector<int> damageRunsAt_; // per row of squares, where its runs start; one more at the end
    std::vector<std::pair<int, int>> damageRuns_;
    static FrameCheck frameCheck_;
};

} // namespace eng
