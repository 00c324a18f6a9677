/*
 * Owns a cairo image surface and its context as a pair, and turns the pixels into plain RGBA
 * bytes. Moving hands both pointers over and leaves nulls, so a moved-from canvas can only be
 * destroyed or assigned to.
 */
#include "tools/assetgen/canvas.h"

#include <stdexcept>
#include <utility>

namespace assetgen {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("canvas size must be positive");
    }
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // A failed surface also puts the context into an error state, so one check covers both calls.
    // The destructor does not run when a constructor throws, hence the explicit release.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        release();
        throw std::runtime_error("cannot create a drawing surface");
    }
}

Canvas::~Canvas() {
    release();
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        release();
        width_ = other.width_;
        height_ = other.height_;
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
    }
    return *this;
}

void Canvas::release() {
    if (cr_) {
        cairo_destroy(cr_);
        cr_ = nullptr;
    }
    if (surface_) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
}

std::vector<std::uint8_t> Canvas::rgba() const {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Cairo stores colours multiplied by alpha. Adding a / 2 rounds to nearest: 64 at
            // alpha 128 becomes 128. Zero alpha gives 0 instead of dividing by zero.
            auto unpremultiply = [a](unsigned c) { return a == 0 ? 0u : (c * 255u + a / 2) / a; };
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * width_ + x) * 4];
            o[0] = static_cast<std::uint8_t>(unpremultiply((p >> 16) & 0xff));
            o[1] = static_cast<std::uint8_t>(unpremultiply((p >> 8) & 0xff));
            o[2] = static_cast<std::uint8_t>(unpremultiply(p & 0xff));
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

void Canvas::paint(const Canvas& source, double x, double y, double opacity) const {
    // Keeps the caller's own source colour from being replaced.
    SavedState saved(cr_);
    cairo_set_source_surface(cr_, source.surface(), x, y);
    cairo_paint_with_alpha(cr_, opacity);
}

} // namespace assetgen
