#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

// A transparent ARGB picture with its drawing context. Movable, not copyable.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Straight (not premultiplied) RGBA, row after row, top row first.
    std::vector<std::uint8_t> rgba() const;

    // Draws `source` with its top-left corner at (x, y), at the given opacity.
    void paint(const Canvas& source, double x, double y, double opacity = 1.0) const;

private:
    void release();
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// Saves the drawing state on construction and restores it on destruction.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr_;
};

} // namespace assetgen
