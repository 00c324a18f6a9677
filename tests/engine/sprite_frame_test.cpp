/*
 * Writes sprite sheets as plist text into a test directory and checks what the frame cache makes
 * of them: the frames' geometry, the atlas picture chosen, and what is logged when something is
 * missing or malformed. The last tests call the plist parsing functions directly, without files or
 * cache. The cache and the asset log are reached through singletons, and the checks for absent
 * frames and an empty log count on nothing being left over from an earlier test.
 */
#include "engine/plist.h"
#include "engine/sprite_frame.h"

#include "platform_fixture.h"

#include <algorithm>

using namespace eng;
using namespace test_support;

namespace {

// Takes raw plist XML: frames is a run of key and dict pairs, metadata the body of its dictionary.
// Empty metadata leaves its key out altogether, which is how tests reach the fallback for the
// texture name.
std::string plist(const std::string& frames, const std::string& metadata = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict>" + (metadata.empty() ? "" : "<key>metadata</key><dict>" + metadata + "</dict>") +
           "</dict></plist>";
}

class SheetLoading : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The 64 pixel width marks this picture: tests that check which atlas was chosen compare
        // widths.
        writePng(dir_.file("gfx/sheet.png"), 64, 32, solid(Red));
    }
};

// entry describes one frame in the keys of one sheet format. Only rotated may differ between
// cases; the other expected values are fixed in the test, so a new entry must give the same
// rectangle, offset and original size.
struct FormatCase {
    const char* name;
    std::string entry; // the frame's dictionary body
    bool rotated;
};

class SheetFormats : public SheetLoading, public ::testing::WithParamInterface<FormatCase> {};

} // namespace

TEST_P(SheetFormats, EveryFormatGivesTheSameFrame) {
    const FormatCase& c = GetParam();
    // No metadata is written, so there is no format number to go by: the keys inside the entry
    // have to be enough.
    dir_.writeText("gfx/sheet.plist", plist("<key>C01.webp</key><dict>" + c.entry + "</dict>"));
    ASSERT_TRUE(SpriteFrameCache::get().addSpriteFramesWithFile("gfx/sheet.plist"));
    SpriteFrame* f = SpriteFrameCache::get().getSpriteFrameByName("C01.webp");
    ASSERT_NE(f, nullptr);
    // The rotated case expects the same 10 by 6 as the others: width and height stay as the sheet
    // gives them, not swapped.
    EXPECT_EQ(f->getRect(), Rect(2, 4, 10, 6));
    EXPECT_EQ(f->isRotated(), c.rotated);
    EXPECT_EQ(f->getOffset(), Vec2(1, -2));
    EXPECT_EQ(f->getOriginalSize(), Size(14, 12));
    EXPECT_EQ(f->getTexture(), TextureCache::get().addImage("gfx/sheet.png"));
    EXPECT_TRUE(AssetLog::get().missing().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetFormats,
    ::testing::Values(
        FormatCase{"format0",
                   "<key>x</key><integer>2</integer><key>y</key><integer>4</integer>"
                   "<key>width</key><integer>10</integer><key>height</key><integer>6</integer>"
                   "<key>offsetX</key><real>1</real><key>offsetY</key><real>-2</real>"
                   "<key>originalWidth</key><integer>14</integer><key>originalHeight</key><integer>12</integer>",
                   false},
        FormatCase{"format2",
                   "<key>frame</key><string>{{2,4},{10,6}}</string><key>offset</key><string>{1,-2}</string>"
                   "<key>rotated</key><true/><key>sourceColorRect</key><string>{{3,1},{10,6}}</string>"
                   "<key>sourceSize</key><string>{14,12}</string>",
                   true},
        FormatCase{"format3",
                   "<key>aliases</key><array/><key>spriteOffset</key><string>{1,-2}</string>"
                   "<key>spriteSize</key><string>{10,6}</string><key>spriteSourceSize</key><string>{14,12}</string>"
                   "<key>textureRect</key><string>{{2,4},{10,6}}</string><key>textureRotated</key><false/>",
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetLoading, TextureNamedInTheMetadataIsFoundBesideTheSheet) {
    writePng(dir_.file("gfx/atlas_01.png"), 16, 8, solid(Blue));
    // No gfx/cards.png is written, so a width of 16 can only come from the named atlas. The name
    // carries no directory and is looked up in gfx, where the sheet lies.
    dir_.writeText("gfx/cards.plist", plist("<key>a</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>",
                                            "<key>format</key><integer>2</integer>"
                                            "<key>textureFileName</key><string>atlas_01.png</string>"
                                            "<key>size</key><string>{16,8}</string>"));
    ASSERT_TRUE(SpriteFrameCache::get().addSpriteFramesWithFile("gfx/cards.plist"));
    EXPECT_EQ(SpriteFrameCache::get().getSpriteFrameByName("a")->getTexture()->getPixelsWide(), 16);
}

TEST_F(SheetLoading, WithoutMetadataTheTextureIsThePlistNameWithPng) {
    // gfx/sheet.plist leads to gfx/sheet.png, the 64 pixel picture from SetUp.
    dir_.writeText("gfx/sheet.plist", plist("<key>a</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"));
    ASSERT_TRUE(SpriteFrameCache::get().addSpriteFramesWithFile("gfx/sheet.plist"));
    EXPECT_EQ(SpriteFrameCache::get().getSpriteFrameByName("a")->getTexture()->getPixelsWide(), 64);
}

TEST_F(SheetLoading, MalformedSheetsAddNothingAndAreReportedOnce) {
    // The texts fail in different ways: no XML, no frames key, frames of the wrong type, a key
    // with nothing after it, and an integer that is not a number. The last sits inside one frame
    // but refuses the whole sheet, whereas a bad geometry string costs just its own frame, as the
    // next test shows.
    const std::pair<const char*, std::string> cases[] = {
        {"not_xml.plist", "this is not xml <<<"},
        {"no_frames.plist", "<plist><dict><key>other</key><dict/></dict></plist>"},
        {"frames_not_dict.plist", "<plist><dict><key>frames</key><string>x</string></dict></plist>"},
        {"key_without_value.plist", "<plist><dict><key>frames</key></dict></plist>"},
        {"bad_number.plist", "<plist><dict><key>frames</key><dict><key>a</key><dict><key>x</key>"
                             "<integer>zz</integer></dict></dict></dict></plist>"},
    };
    for (const auto& [name, text] : cases) {
        dir_.writeText(name, text);
        EXPECT_FALSE(SpriteFrameCache::get().addSpriteFramesWithFile(name)) << name;
        EXPECT_FALSE(SpriteFrameCache::get().isSheetLoaded(name)) << name;
        const auto& missing = AssetLog::get().missing();
        // A count of 1 rules out both silence and a double report.
        EXPECT_EQ(std::count(missing.begin(), missing.end(), name), 1) << name;
    }
    EXPECT_FALSE(SpriteFrameCache::get().addSpriteFramesWithFile("absent.plist"));
    // bad_number.plist names a frame a, so this also shows that no partly read frame stays in the
    // cache.
    EXPECT_EQ(SpriteFrameCache::get().getSpriteFrameByName("a"), nullptr);
}

TEST_F(SheetLoading, UnreadableFramesAreSkippedAndTheRestLoad) {
    // The size {4} in bad lacks its height. The rectangle in empty is complete, but its width is
    // zero, so it is skipped too. The load still returns true.
    dir_.writeText("gfx/sheet.plist",
                   plist("<key>good</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
                         "<key>bad</key><dict><key>frame</key><string>{{0,0},{4}}</string></dict>"
                         "<key>empty</key><dict><key>frame</key><string>{{0,0},{0,4}}</string></dict>"));
    ASSERT_TRUE(SpriteFrameCache::get().addSpriteFramesWithFile("gfx/sheet.plist"));
    EXPECT_NE(SpriteFrameCache::get().getSpriteFrameByName("good"), nullptr);
    EXPECT_EQ(SpriteFrameCache::get().getSpriteFrameByName("bad"), nullptr);
    EXPECT_EQ(SpriteFrameCache::get().getSpriteFrameByName("empty"), nullptr);
}

TEST_F(SheetLoading, RemovingASheetRemovesItsFramesOnly) {
    writePng(dir_.file("gfx/other.png"), 8, 8, solid(Green));
    dir_.writeText("gfx/sheet.plist", plist("<key>a</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"));
    dir_.writeText("gfx/other.plist", plist("<key>b</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"));
    ASSERT_TRUE(SpriteFrameCache::get().addSpriteFramesWithFile("gfx/sheet.plist"));
    ASSERT_TRUE(SpriteFrameCache::get().addSpriteFramesWithFile("gfx/other.plist"));
    SpriteFrameCache::get().removeSpriteFramesFromFile("gfx/sheet.plist");
    EXPECT_FALSE(SpriteFrameCache::get().isSheetLoaded("gfx/sheet.plist"));
    EXPECT_EQ(SpriteFrameCache::get().getSpriteFrameByName("a"), nullptr);
    EXPECT_NE(SpriteFrameCache::get().getSpriteFrameByName("b"), nullptr);
}

TEST_F(SheetLoading, MissingAtlasGivesFramesThatShowThePlaceholder) {
    dir_.writeText("gfx/lost.plist", plist("<key>a</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"));
    // An absent picture does not fail the load: the frame exists with a placeholder texture, and
    // the picture path derived from the sheet's name is logged.
    ASSERT_TRUE(SpriteFrameCache::get().addSpriteFramesWithFile("gfx/lost.plist"));
    EXPECT_TRUE(SpriteFrameCache::get().getSpriteFrameByName("a")->getTexture()->isPlaceholder());
    const auto& missing = AssetLog::get().missing();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "gfx/lost.png"), missing.end());
}

TEST(PlistGeometry, ReadsPointsSizesAndRectangles) {
    EXPECT_EQ(parsePlistRect("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    // Spaces around braces, commas and numbers are allowed, as are signs and fractions.
    EXPECT_EQ(parsePlistRect(" { {1.5, -2} , {3,4} } "), Rect(1.5f, -2, 3, 4));
    EXPECT_EQ(parsePlistPoint("{-7,8.25}"), Vec2(-7, 8.25f));
    EXPECT_EQ(parsePlistSize("{480,800}"), Size(480, 800));
    // Malformed text gives an empty optional, not a partly filled value. Small slips count:
    // {{1,2}{3,4}} lacks just the comma between its pairs, {{1,2},{3,4} just the last brace.
    for (const char* bad :
         {"", "{1,2", "1,2", "{1}", "{1,2,3}", "{a,b}", "{{1,2},{3}}", "{{1,2}{3,4}}", "{{1,2},{3,4}", "{nan,1}"}) {
        EXPECT_FALSE(parsePlistRect(bad).has_value()) << bad;
    }
    for (const char* bad : {"", "{1,2", "{1}", "{1,2,3}", "{x,2}", "{{1,2}}"}) {
        EXPECT_FALSE(parsePlistPoint(bad).has_value()) << bad;
    }
}

TEST(PlistValues, ReadsNestedDictionariesArraysAndScalars) {
    std::string error;
    auto v = parsePlist("<plist><dict><key>n</key><integer>7</integer><key>r</key><real>-1.5</real>"
                        "<key>t</key><true/><key>s</key><string>12</string>"
                        "<key>a</key><array><string>x</string><dict/></array></dict></plist>",
                        error);
    ASSERT_TRUE(v.has_value()) << error;
    EXPECT_EQ(v->find("n")->number(), 7);
    EXPECT_EQ(v->find("r")->number(), -1.5);
    EXPECT_TRUE(v->find("t")->boolean());
    EXPECT_EQ(v->find("s")->number(), 12); // numbers written as strings are read too
    ASSERT_TRUE(v->find("a")->isArray());
    EXPECT_EQ(v->find("a")->array()->size(), 2u);
    // An unknown key gives a null pointer, so a caller has to check before using the result.
    EXPECT_EQ(v->find("missing"), nullptr);
}

TEST(PlistValues, RefusesNestingDeeperThanAnyToolWrites) {
    std::string deep = "<plist>";
    for (int i = 0; i < 200; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 200; ++i) {
        deep += "</array>";
    }
    // Each array is closed again, so the text is well formed and its depth of 200 is what gets it
    // refused, with a message in error.
    deep += "</plist>";
    std::string error;
    EXPECT_FALSE(parsePlist(deep, error).has_value());
    EXPECT_FALSE(error.empty());
}
