/*
 * Turns files on disk into plain values the tests can compare: pixels, frame tables, samples and
 * raw bytes. Callers take names from the manifest, join them with the resources folder and hand
 * the path to a decoder. Pictures are loaded whole and then split by extension between libwebp and
 * cairo, while sheets go through pugixml and have their text rectangles broken into integers. A
 * decoder that fails returns an empty optional, so the result must be tested before use. Library
 * memory is copied into the returned value and then released, so results stay valid by themselves.
 */
#include "tests/assets/resource_files.h"

#include <algorithm>
#include <cairo.h>
#include <pugixml.hpp>
#include <vorbis/vorbisfile.h>
#include <webp/decode.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace asset_files {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A reading position in bytes it does not own; the vector must outlive the cairo call that uses
// it.
struct ByteReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

cairo_status_t readFromBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    // cairo needs exactly `length` bytes or an error. A short remainder counts as an error, so a
    // truncated PNG fails to load.
    if (reader->at + length > reader->bytes->size()) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::copy_n(reader->bytes->begin() + static_cast<std::ptrdiff_t>(reader->at), length, data);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// "{{1,2},{3,4}}" or "{3,4}" into its numbers.
std::vector<int> numbersIn(const std::string& text) {
    // Digits and minus signs gather into a number and any other character ends it:
    // "{{1,-2},{30,4}}" gives 1, -2, 30, 4. A decimal point also separates, so "1.5" would give 1
    // and 5.
    std::vector<int> out;
    std::string current;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '-') {
            current += c;
        } else if (!current.empty()) {
            out.push_back(std::atoi(current.c_str()));
            current.clear();
        }
    }
    // Text that ends in a digit, without a closing brace, still has its last number waiting here.
    if (!current.empty()) {
        out.push_back(std::atoi(current.c_str()));
    }
    return out;
}

// Returns the element after the first matching key, or a null node. The text of a null node reads
// as "" or 0, so callers can chain calls and check the outcome afterwards.
pugi::xml_node valueOf(pugi::xml_node dict, const std::string& key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (k.text().as_string() == key) {
            return k.next_sibling();
        }
    }
    return {};
}

} // namespace

std::filesystem::path resourcesDir() {
    const char* dir = std::getenv("LUMARO_RESOURCES");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

std::vector<std::string> manifestNames() {
    std::vector<std::string> names;
    // If the file does not open, the first getline fails and the list stays empty.
    std::ifstream file(resourcesDir() / "manifest.txt");
    for (std::string line; std::getline(file, line);) {
        names.push_back(line);
    }
    return names;
}

std::uint32_t Picture::pixel(int x, int y) const {
    // The point must lie inside the picture, as the index is used unchecked. At width 10, point
    // (3, 2) starts at byte (2 x 10 + 3) x 4 = 92.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    // The bytes are widened before shifting: as a plain int, 255 shifted by 24 would not fit.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields no bytes, which the size checks in the decoders turn
    // into a failure.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<Picture> decodePicture(const std::filesystem::path& path) {
    const auto bytes = readBytes(path);
    const std::string name = path.string();
    Picture picture;
    if (endsWith(name, ".webp")) {
        // The size test comes first so that the header iterators stay inside the data.
        if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
            std::string(bytes.begin() + 8, bytes.begin() + 12) != "WEBP") {
            return std::nullopt;
        }
        uint8_t* data = WebPDecodeRGBA(bytes.data(), bytes.size(), &picture.width, &picture.height);
        if (!data) {
            return std::nullopt;
        }
        // libwebp returns tightly packed rows, so one copy takes them all. The buffer belongs to
        // libwebp and has to go back through WebPFree.
        picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
        WebPFree(data);
        return picture;
    }
    if (endsWith(name, ".png")) {
        ByteReader reader{&bytes};
        cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readFromBytes, &reader);
        // cairo returns a surface object even on failure, so the status tells the outcome and the
        // surface is destroyed either way.
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return std::nullopt;
        }
        cairo_surface_flush(surface);
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        // Rows may be padded, so each one is found by the stride and not by width x 4.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const cairo_format_t format = cairo_image_surface_get_format(surface);
        picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const auto p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
                // Only the ARGB32 format carries alpha; in the others the top byte has no meaning
                // and the pixel counts as opaque.
                const unsigned a = format == CAIRO_FORMAT_ARGB32 ? p >> 24 : 255;
                auto channel = [&](int shift) {
                    const unsigned c = (p >> shift) & 0xff;
                    // cairo stores colours multiplied by alpha, and this divides it out with
                    // rounding: alpha 128 and stored 64 give (64 x 255 + 64) / 128 = 128. Alpha 0
                    // has no colour to recover and must not reach the division.
                    return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a));
                };
                std::uint8_t* o = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
                o[0] = channel(16);
                o[1] = channel(8);
                o[2] = channel(0);
                o[3] = static_cast<std::uint8_t>(a);
            }
        }
        cairo_surface_destroy(surface);
        return picture;
    }
    return std::nullopt;
}

std::optional<Sheet> readSheet(const std::filesystem::path& path, std::string& error) {
    pugi::xml_document doc;
    const auto parsed = doc.load_file(path.c_str());
    if (!parsed) {
        error = parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    const pugi::xml_node metadata = valueOf(root, "metadata");
    // A missing node has an empty name, so this catches both an absent entry and one of the wrong
    // type.
    if (!root || std::string(frames.name()) != "dict" || std::string(metadata.name()) != "dict") {
        error = "no frames or metadata dictionary";
        return std::nullopt;
    }
    Sheet sheet;
    sheet.format = valueOf(metadata, "format").text().as_int();
    sheet.textureFileName = valueOf(metadata, "textureFileName").text().as_string();
    const auto size = numbersIn(valueOf(metadata, "size").text().as_string());
    if (size.size() != 2) {
        error = "metadata size is not {W,H}";
        return std::nullopt;
    }
    sheet.width = size[0];
    sheet.height = size[1];
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        const pugi::xml_node d = k.next_sibling();
        const auto rect = numbersIn(valueOf(d, "frame").text().as_string());
        const auto source = numbersIn(valueOf(d, "sourceSize").text().as_string());
        // A missing key ends up here too: its text is empty and gives no numbers.
        if (rect.size() != 4 || source.size() != 2) {
            error = std::string("frame ") + k.text().as_string() + " has no {{x,y},{w,h}} or sourceSize";
            return std::nullopt;
        }
        // A plist boolean is the element itself, so its name is read instead of its text; a
        // missing key counts as not rotated.
        SheetFrame f{rect[0],   rect[1],  rect[2], rect[3], std::string(valueOf(d, "rotated").name()) == "true",
                     source[0], source[1]};
        sheet.frames[k.text().as_string()] = f;
    }
    return sheet;
}

std::optional<Sound> decodeOgg(const std::filesystem::path& path) {
    const auto bytes = readBytes(path);
    if (bytes.size() < 4 || std::string(bytes.begin(), bytes.begin() + 4) != "OggS") {
        return std::nullopt;
    }
    OggVorbis_File file;
    // Once this succeeds, each way out of the function has to pass through ov_clear, which also
    // closes the file.
    if (ov_fopen(path.c_str(), &file) != 0) {
        return std::nullopt;
    }
    Sound sound;
    const vorbis_info* info = ov_info(&file, -1);
    sound.rate = static_cast<int>(info->rate);
    sound.channels = info->channels;
    float** pcm = nullptr;
    int section = 0;
    for (;;) {
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        // A negative count means damaged data; the whole file is refused instead of returning the
        // part decoded so far.
        if (n < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        // n counts samples per channel, so taking channel 0 alone keeps the length in seconds
        // right for stereo too. The buffer belongs to vorbisfile and may change on the next read,
        // hence the copy now.
        sound.samples.insert(sound.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return sound;
}

} // namespace asset_files
