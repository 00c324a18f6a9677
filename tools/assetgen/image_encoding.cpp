/*
 * Turns a finished canvas into the bytes of a WebP or PNG file, held in memory, with the format
 * chosen by the file name's ending. Both encoders hand their output over through a write callback,
 * and a failure in either is thrown as an exception.
 */
#include "tools/assetgen/image_encoding.h"

#include <webp/encode.h>

#include <stdexcept>

namespace assetgen {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    // The length check comes first, since for a shorter text the unsigned subtraction would wrap
    // around.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<Bytes*>(closure);
    // cairo delivers the PNG in several pieces, so each one is appended.
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Bytes encodeWebp(const Canvas& picture) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) {
        throw std::runtime_error("libwebp version mismatch");
    }
    config.lossless = 1;
    config.exact = 1;  // keep the colour of transparent pixels: they matter when the picture is scaled
    config.method = 1; // fast; the pictures are small and simple
    config.quality = 50;
    config.thread_level = 0;

    WebPPicture input;
    if (!WebPPictureInit(&input)) {
        throw std::runtime_error("libwebp version mismatch");
    }
    // Lossless coding works on ARGB pixels. This flag and the dimensions must be set before the
    // import, which allocates the buffer from them.
    input.use_argb = 1;
    input.width = picture.width();
    input.height = picture.height();
    const auto rgba = picture.rgba();
    // The stride is in bytes, four per pixel: a picture 170 wide has rows of 680.
    if (!WebPPictureImportRGBA(&input, rgba.data(), picture.width() * 4)) {
        WebPPictureFree(&input);
        throw std::runtime_error("cannot import picture into libwebp");
    }
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    input.writer = WebPMemoryWrite;
    input.custom_ptr = &writer;
    const int ok = WebPEncode(&config, &input);
    // The picture is no longer needed, whether encoding worked or not; the output sits in the
    // writer's own buffer.
    WebPPictureFree(&input);
    if (!ok) {
        WebPMemoryWriterClear(&writer);
        throw std::runtime_error("WebP encoding failed");
    }
    Bytes out(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    return out;
}

Bytes encodePng(const Canvas& picture) {
    Bytes out;
    // Finishes pending drawing before the surface's pixels are read.
    cairo_surface_flush(picture.surface());
    if (cairo_surface_write_to_png_stream(picture.surface(), appendToBytes, &out) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("PNG encoding failed");
    }
    return out;
}

Bytes encodeForName(const Canvas& picture, const std::string& name) {
    if (endsWith(name, ".webp")) {
        return encodeWebp(picture);
    }
    if (endsWith(name, ".png")) {
        return encodePng(picture);
    }
    // The endings are case-sensitive, so ".PNG" ends up here as well.
    throw std::invalid_argument("no picture format for \"" + name + "\"");
}

} // namespace assetgen
