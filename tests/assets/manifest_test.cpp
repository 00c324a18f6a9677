// Every file the generator lists is there and is a valid file of its kind.

#include "tests/assets/resource_files.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <string>

using namespace asset_files;

namespace {

// The size test must come first: the subtraction is unsigned and would wrap to a huge position
// when the text is shorter than the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Keeps the manifest order. A name is added once per matching suffix, so the suffixes passed
// together must not be endings of one another.
std::vector<std::string> namesEndingWith(std::initializer_list<const char*> suffixes) {
    std::vector<std::string> out;
    for (const auto& name : manifestNames()) {
        for (const char* s : suffixes) {
            if (endsWith(name, s)) {
                out.push_back(name);
            }
        }
    }
    return out;
}

class ResourceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can build paths
        // from this folder without checking it again.
        ASSERT_FALSE(resourcesDir().empty()) << "LUMARO_RESOURCES is not set";
        // manifestNames returns an empty list when the file cannot be opened, and a loop over
        // nothing would pass; this check makes the cause visible.
        ASSERT_TRUE(std::filesystem::exists(resourcesDir() / "manifest.txt")) << resourcesDir();
    }
};

} // namespace

TEST_F(ResourceFiles, ManifestIsSortedWithoutRepeatsAndNamesExistingFiles) {
    const auto names = manifestNames();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // is_sorted accepts equal neighbours, so repeats need this separate check: a set drops them
    // and comes out smaller than the list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const auto& name : names) {
        const auto path = resourcesDir() / name;
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 0u) << name;
    }
}

TEST_F(ResourceFiles, EveryFileIsOfAKindTheGameReads) {
    for (const auto& name : manifestNames()) {
        const bool known = endsWith(name, ".webp") || endsWith(name, ".png") || endsWith(name, ".plist") ||
                           endsWith(name, ".ogg") || endsWith(name, ".ttf") || endsWith(name, ".ttc");
        EXPECT_TRUE(known) << name;
    }
}

TEST_F(ResourceFiles, EveryPictureDecodesWithContent) {
    const auto pictures = namesEndingWith({".webp", ".png"});
    ASSERT_FALSE(pictures.empty());
    for (const auto& name : pictures) {
        const auto picture = decodePicture(resourcesDir() / name);
        // This must stop the test, since the lines below dereference the picture.
        ASSERT_TRUE(picture.has_value()) << name << " does not decode";
        EXPECT_GT(picture->width, 0) << name;
        EXPECT_GT(picture->height, 0) << name;
        // A picture that is fully transparent draws nothing: a broken drawing.
        bool anyInk = false;
        // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. The scan
        // ends at the first pixel that is not fully clear.
        for (std::size_t i = 3; i < picture->rgba.size() && !anyInk; i += 4) {
            anyInk = picture->rgba[i] != 0;
        }
        EXPECT_TRUE(anyInk) << name << " is empty";
    }
}

TEST_F(ResourceFiles, WebpFilesAreRealWebpAndPngFilesRealPng) {
    for (const auto& name : namesEndingWith({".webp"})) {
        const auto bytes = readBytes(resourcesDir() / name);
        // The container starts with RIFF, four bytes of length and then WEBP, so 12 bytes must
        // exist before the iterators below are formed.
        ASSERT_GE(bytes.size(), 12u) << name;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << name;
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WEBP") << name;
    }
    for (const auto& name : namesEndingWith({".png"})) {
        const auto bytes = readBytes(resourcesDir() / name);
        ASSERT_GE(bytes.size(), 8u) << name;
        // The fixed eight-byte PNG signature. It holds no zero byte, so the plain literal compares
        // at its full length.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "\x89PNG\r\n\x1a\n") << name;
    }
}

TEST_F(ResourceFiles, EverySoundIsAnOggVorbisStreamThatDecodes) {
    const auto sounds = namesEndingWith({".ogg"});
    ASSERT_FALSE(sounds.empty());
    for (const auto& name : sounds) {
        const auto sound = decodeOgg(resourcesDir() / name);
        ASSERT_TRUE(sound.has_value()) << name;
        EXPECT_GT(sound->samples.size(), 0u) << name;
        EXPECT_GE(sound->rate, 22050) << name;
    }
}

TEST_F(ResourceFiles, EveryPlistIsAPropertyListDictionary) {
    const auto plists = namesEndingWith({".plist"});
    ASSERT_FALSE(plists.empty());
    for (const auto& name : plists) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((resourcesDir() / name).c_str())) << name;
        // pugixml gives a null node for a missing child, and asking that for a child is again
        // null, so a missing plist element also fails here.
        EXPECT_TRUE(doc.child("plist").child("dict")) << name;
    }
}

TEST_F(ResourceFiles, FontsAreTrueTypeOrCollectionFiles) {
    const auto fonts = namesEndingWith({".ttf", ".ttc"});
    // The count is exact: adding or removing a font in the manifest means changing it here too.
    ASSERT_EQ(fonts.size(), 4u);
    for (const auto& name : fonts) {
        const auto bytes = readBytes(resourcesDir() / name);
        ASSERT_GE(bytes.size(), 4u) << name;
        const std::string tag(bytes.begin(), bytes.begin() + 4);
        if (endsWith(name, ".ttc")) {
            EXPECT_EQ(tag, "ttcf") << name;
        } else {
            // The first tag contains zero bytes, so its length is given explicitly; built from the
            // pointer alone, the string would end before its first character.
            EXPECT_TRUE(tag == std::string("\0\1\0\0", 4) || tag == "true") << name;
        }
    }
}
