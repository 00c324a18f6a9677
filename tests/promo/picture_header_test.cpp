/*
 * Checks that picture_header_size() finds the width and height in the leading bytes of WebP and
 * PNG data and gives no value for other input. Sample files stand for real pictures, while
 * hand-made byte strings cover each WebP form and broken or foreign data.
 */
#include "engine/picture_header.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using eng::picture_header_size;

// A file that cannot be opened yields an empty vector rather than an error, so a wrong sample path
// shows up as a missing size.
std::vector<std::uint8_t> sampleBytes(const std::string& name) {
    std::ifstream in(std::string(LUMARO_SAMPLE_CATALOGUE) + "/moregame/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(PictureHeader, SizesOfTheSamplePictures) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    for (const Case& c : {Case{"img/bg_row.webp", 480, 800}, Case{"img/gotit.webp", 48, 48},
                          Case{"icon/app01.webp", 96, 96}, Case{"img/more.webp", 180, 64}}) {
        const auto size = picture_header_size(sampleBytes(c.name));
        ASSERT_TRUE(size.has_value()) << c.name;
        EXPECT_EQ(size->width, c.width) << c.name;
        EXPECT_EQ(size->height, c.height) << c.name;
    }
}

TEST(PictureHeader, EachWebPFormAndPng) {
    // Only the headers: a lossy, a lossless and an extended WebP, and a PNG.
    const std::string lossy = std::string("RIFF\0\0\0\0WEBPVP8 \0\0\0\0", 20) + std::string("\0\0\0\x9d\x01\x2a", 6) +
                              std::string("\x40\x01\x20\x03", 4); // 320 x 800
    // The length is passed because the text holds zero bytes, where a plain literal would end. The
    // last four bytes are little-endian 0x019c003f: the low 14 bits give 63, the next 14 give
    // 1648, and each side is one more.
    const std::string lossless =
        std::string("RIFF\0\0\0\0WEBPVP8L\0\0\0\0\x2f", 21) + std::string("\x3f\x00\x9c\x01", 4); // 64 x 1649
    // Each side is three little-endian bytes holding the size less one, so 31 means 32 and 15
    // means 16.
    const std::string extended =
        std::string("RIFF\0\0\0\0WEBPVP8X\0\0\0\0\0\0\0\0", 24) + std::string("\x1f\x00\x00\x0f\x00\x00", 6);
    // PNG writes its sides big-endian: 00 00 01 00 is 256.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x20", 24);
    auto size = picture_header_size(bytes(lossy));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 320);
    EXPECT_EQ(size->height, 800);
    size = picture_header_size(bytes(lossless));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 64);
    EXPECT_EQ(size->height, 1649);
    size = picture_header_size(bytes(extended));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 32);
    EXPECT_EQ(size->height, 16);
    size = picture_header_size(bytes(png));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 256);
    EXPECT_EQ(size->height, 32);
}

TEST(PictureHeader, OtherBytesHaveNoSize) {
    const std::vector<std::uint8_t> webp = sampleBytes("icon/app01.webp");
    // The sample cut to 22 bytes ends too early, and the last PNG has a whole header but a width
    // of 0; neither counts as having a size.
    for (const std::vector<std::uint8_t>& b :
         {bytes(""), bytes("<html></html>"), bytes("\x89PNG\r\n\x1a\n"), bytes("RIFF\0\0\0\0WEBP"),
          std::vector<std::uint8_t>(webp.begin(), webp.begin() + 22),
          bytes(std::string("GIF89a") + std::string(20, 'x')),
          bytes(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x20", 24))}) {
        EXPECT_FALSE(picture_header_size(b).has_value()) << std::string(b.begin(), b.end());
    }
}

} // namespace
