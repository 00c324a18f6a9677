#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Reading back what the asset generator wrote: the manifest, pictures, sprite sheets and sounds.
namespace asset_files {

// The folder named by LUMARO_RESOURCES; empty when the variable is not set.
std::filesystem::path resourcesDir();
// The names listed in the manifest, in file order.
std::vector<std::string> manifestNames();

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;          // straight alpha, rows top first
    std::uint32_t pixel(int x, int y) const; // 0xRRGGBBAA
};
// Decodes a ".webp" (libwebp) or ".png" (cairo) file; nothing when it is not a valid picture.
std::optional<Picture> decodePicture(const std::filesystem::path& path);

struct SheetFrame {
    int x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
    int sourceW = 0, sourceH = 0;
};
struct Sheet {
    int format = 0;
    std::string textureFileName;
    int width = 0, height = 0;
    std::map<std::string, SheetFrame> frames;
};
// Parses a frame-dictionary plist; nothing (and `error` set) when it is malformed.
std::optional<Sheet> readSheet(const std::filesystem::path& path, std::string& error);

struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples; // first channel
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};
// Decodes an Ogg Vorbis file with vorbisfile; nothing when it cannot be decoded.
std::optional<Sound> decodeOgg(const std::filesystem::path& path);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

} // namespace asset_files
