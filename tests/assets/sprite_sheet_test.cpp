// The sprite sheets are in the frame-dictionary format 2, their atlas pictures exist beside them with the
// stated size, and every frame lies inside its atlas without overlapping another.

#include "tests/assets/resource_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace asset_files;

namespace {

// Picks the sheets out of the manifest for the three tests below, in manifest order, so a sheet
// added there is checked without a change here. Names containing effect_plist are skipped even
// when they end in .plist.
std::vector<std::string> sheetNames() {
    std::vector<std::string> out;
    for (const auto& name : manifestNames()) {
        // The length is tested first because size() is unsigned: for a name of three characters, 3
        // - 6 would wrap to a huge position and compare would throw.
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0 &&
            name.find("effect_plist") == std::string::npos) {
            out.push_back(name);
        }
    }
    return out;
}

} // namespace

TEST(SpriteSheets, AtlasPictureLiesBesideThePlistWithTheStatedSize) {
    const auto sheets = sheetNames();
    // The other tests loop over the same list and would pass with nothing checked if it were
    // empty, so this one insists on at least one sheet.
    ASSERT_FALSE(sheets.empty());
    for (const auto& name : sheets) {
        std::string error;
        const auto sheet = readSheet(resourcesDir() / name, error);
        ASSERT_TRUE(sheet.has_value()) << name << ": " << error;
        EXPECT_EQ(sheet->format, 2) << name;
        ASSERT_FALSE(sheet->textureFileName.empty()) << name;
        // The picture name is taken relative to the folder of the plist, not to the resources
        // root: a/b.plist naming b.webp leads to a/b.webp.
        const auto atlasPath = (resourcesDir() / name).parent_path() / sheet->textureFileName;
        const auto atlas = decodePicture(atlasPath);
        ASSERT_TRUE(atlas.has_value()) << name << ": no picture " << atlasPath;
        EXPECT_EQ(atlas->width, sheet->width) << name;
        EXPECT_EQ(atlas->height, sheet->height) << name;
    }
}

TEST(SpriteSheets, FramesLieInsideTheAtlasAndDoNotOverlap) {
    for (const auto& name : sheetNames()) {
        std::string error;
        const auto sheet = readSheet(resourcesDir() / name, error);
        ASSERT_TRUE(sheet.has_value()) << name << ": " << error;
        ASSERT_FALSE(sheet->frames.empty()) << name;
        // Holds the frames already passed; comparing a new frame with these tests each pair once
        // and never a frame with itself.
        std::vector<std::pair<std::string, SheetFrame>> seen;
        for (const auto& [frameName, f] : sheet->frames) {
            EXPECT_FALSE(f.rotated) << name << " " << frameName;
            EXPECT_GT(f.w, 0) << name << " " << frameName;
            EXPECT_GT(f.h, 0) << name << " " << frameName;
            EXPECT_GE(f.x, 0) << name << " " << frameName;
            EXPECT_GE(f.y, 0) << name << " " << frameName;
            // Right and bottom edges are exclusive: in an atlas 128 wide, x 96 with width 32 ends
            // at 128 and still fits.
            EXPECT_LE(f.x + f.w, sheet->width) << name << " " << frameName;
            EXPECT_LE(f.y + f.h, sheet->height) << name << " " << frameName;
            EXPECT_EQ(f.sourceW, f.w) << name << " " << frameName;
            EXPECT_EQ(f.sourceH, f.h) << name << " " << frameName;
            for (const auto& [otherName, o] : seen) {
                // One free axis is enough, and touching edges count as apart: a frame at x 0 with
                // width 32 may have a neighbour at x 32.
                const bool apart = f.x + f.w <= o.x || o.x + o.w <= f.x || f.y + f.h <= o.y || o.y + o.h <= f.y;
                EXPECT_TRUE(apart) << name << ": " << frameName << " overlaps " << otherName;
            }
            seen.emplace_back(frameName, f);
        }
    }
}

TEST(SpriteSheets, EveryFrameShowsSomething) {
    for (const auto& name : sheetNames()) {
        std::string error;
        const auto sheet = readSheet(resourcesDir() / name, error);
        ASSERT_TRUE(sheet.has_value()) << name << ": " << error;
        const auto atlas = decodePicture((resourcesDir() / name).parent_path() / sheet->textureFileName);
        ASSERT_TRUE(atlas.has_value()) << name;
        for (const auto& [frameName, f] : sheet->frames) {
            // The count must reach a twelfth of the frame's area: a frame of 60 by 40 has 2400
            // pixels and needs 200.
            int opaque = 0;
            // The atlas bounds stop the loops where a frame reaches past the right or bottom edge,
            // so no pixel is read there; the cut part still counts in the area.
            for (int y = f.y; y < f.y + f.h && y < atlas->height; ++y) {
                for (int x = f.x; x < f.x + f.w && x < atlas->width; ++x) {
                    opaque += (atlas->pixel(x, y) & 0xff) > 128;
                }
            }
            // A good part of the frame is drawn (a chip, a card, a symbol, a word), not a stray speck.
            EXPECT_GE(opaque * 12, f.w * f.h) << name << " " << frameName;
        }
    }
}
