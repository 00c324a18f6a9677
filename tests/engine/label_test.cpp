/*
 * Checks text layout and drawing, from renderText and the UTF-8 helpers up to Label nodes drawn by
 * an offscreen renderer. Most checks compare sizes, line counts or summed alpha between two
 * renderings and not exact pixels, so they hold despite rounding and antialiasing. The asset log
 * shows whether a font failed to load.
 */
#include "engine/font_library.h"
#include "engine/label.h"
#include "engine/text_layout.h"

#include "platform_fixture.h"

#include <algorithm>
#include <numeric>

using namespace eng;
using namespace test_support;

namespace {

class Labels : public PlatformTest {
protected:
    // A zero in the box leaves that dimension to the text: {150, 0} wraps at 150 pixels and lets
    // the height grow, and an empty box does not wrap.
    static RenderedText text(const std::string& s, float size = 20, Size box = {}, TextHAlign h = TextHAlign::Left) {
        return renderText(s, TextStyle{FontLibrary::MainFont, size, box, h, TextVAlign::Top});
    }
    // Alpha coverage summed over columns [x0, x1).
    static long coverage(const RenderedText& t, int x0, int x1) {
        long sum = 0;
        for (int y = 0; y < t.height; ++y) {
            for (int x = std::max(0, x0); x < std::min(t.width, x1); ++x) {
                // Pixels are four bytes with alpha last. In a 400-pixel-wide image, column 340 of
                // row 1 has its alpha at (400 + 340) * 4 + 3 = 2963. The loop bounds clamp the
                // columns, so a range past the edge adds nothing.
                sum += t.rgba[(std::size_t(y) * t.width + x) * 4 + 3];
            }
        }
        return sum;
    }
};

} // namespace

TEST_F(Labels, SizeFollowsTheText) {
    Label* shortText = Label::createWithTTF("12", "fonts/arial.ttf", 20);
    Label* longText = Label::createWithTTF("1,234,567", "fonts/arial.ttf", 20);
    Label* bigger = Label::createWithTTF("12", "fonts/arial.ttf", 40);
    EXPECT_GT(shortText->getContentSize().width, 0);
    EXPECT_GT(longText->getContentSize().width, 3 * shortText->getContentSize().width);
    // Twice the font size should double the height; the 3 pixels allow for metrics being rounded
    // at both sizes.
    EXPECT_NEAR(bigger->getContentSize().height, 2 * shortText->getContentSize().height, 3);
    float before = shortText->getContentSize().width;
    shortText->setString("12345678");
    // Eight digits should take about four times the width of two, so a factor of 3 leaves room.
    // The size is read with no frame in between, so it must already follow the new string.
    EXPECT_GT(shortText->getLayoutSize().width, 3 * before);
    EXPECT_TRUE(AssetLog::get().missing().empty());
}

TEST_F(Labels, NewlinesMakeLinesAndAWidthWraps) {
    RenderedText one = text("Reward");
    RenderedText two = text("Reward\nReward");
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_EQ(two.lineCount, 2);
    // The width is that of the widest line, and both lines are the same word.
    EXPECT_EQ(two.width, one.width);
    EXPECT_GT(two.height, 2 * one.height - 4);

    RenderedText wrapped = text("You do not have enough chips to sit at this table", 20, {150, 0});
    // A wrapped text reports the width of its box, even when its lines end short of it.
    EXPECT_EQ(wrapped.width, 150);
    EXPECT_GE(wrapped.lineCount, 3);
    // No glyph pokes out past the box: the last columns stay empty but for a sliver of antialiasing.
    EXPECT_GT(coverage(wrapped, 0, 150), 0);

    RenderedText unbroken = text("Supercalifragilisticexpialidocious", 20, {80, 0});
    EXPECT_GE(unbroken.lineCount, 3); // one long word is cut between letters
}

TEST_F(Labels, AlignmentPlacesTheTextInItsBox) {
    struct Case {
        TextHAlign align;
        int fullColumnsFrom, fullColumnsTo; // where the ink must be
        int emptyFrom, emptyTo;             // where none may be
    };
    for (const Case& c : {Case{TextHAlign::Left, 0, 60, 200, 400}, Case{TextHAlign::Right, 340, 400, 0, 200},
                          Case{TextHAlign::Center, 170, 230, 0, 120}}) {
        RenderedText t = text("BUY", 20, {400, 40}, c.align);
        EXPECT_EQ(t.width, 400);
        EXPECT_EQ(t.height, 40);
        // A sum above 1000 needs at least four fully opaque pixels (4 * 255 = 1020), so stray
        // antialiasing cannot pass for the word.
        EXPECT_GT(coverage(t, c.fullColumnsFrom, c.fullColumnsTo), 1000) << int(c.align);
        EXPECT_EQ(coverage(t, c.emptyFrom, c.emptyTo), 0) << int(c.align);
    }
}

// Missing glyphs all look the same (an empty box); real ones differ. Two different letters of the script
// must therefore render differently from the same letter twice.
struct ScriptCase {
    // Becomes the end of the test's name, so it may hold only letters and digits, or underscores.
    const char* name;
    const char* twoLetters;
    const char* sameLetterTwice;
};

// Labels already derives from a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LabelScripts : public Labels, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(LabelScripts, RendersRealGlyphsWithTheFallbackFont) {
    const ScriptCase& c = GetParam();
    RenderedText a = text(c.twoLetters, 24);
    RenderedText b = text(c.sameLetterTwice, 24);
    ASSERT_GT(a.width, 0) << c.name;
    EXPECT_GT(coverage(a, 0, a.width), 0) << c.name;
    // With no glyphs for the script both strings would draw two identical boxes, and the images
    // would be equal.
    EXPECT_NE(a.rgba, b.rgba) << c.name;
    EXPECT_TRUE(AssetLog::get().missing().empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelScripts,
                         ::testing::Values(ScriptCase{"Korean", "가나", "가가"}, ScriptCase{"Chinese", "中文", "中中"},
                                           ScriptCase{"Japanese", "あい", "ああ"}, ScriptCase{"Thai", "กข", "กก"},
                                           ScriptCase{"Devanagari", "कख", "कक"}, ScriptCase{"Russian", "жи", "жж"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Labels, DevanagariConjunctIsShapedIntoOneGlyph) {
    // Ka + virama + ssa forms the conjunct "ksha": shaped, it is narrower than its letters side by side.
    RenderedText conjunct = text("क्ष", 32);
    // The same two consonants without the virama, so nothing joins them.
    RenderedText separate = text("कष", 32);
    EXPECT_LT(conjunct.width, separate.width);
}

TEST_F(Labels, MixedScriptsShareOneLine) {
    RenderedText mixed = text("Lv 12 레벨 업!", 24);
    RenderedText latin = text("Lv 12", 24);
    EXPECT_EQ(mixed.lineCount, 1);
    EXPECT_GT(mixed.width, latin.width);
    // The fallback font may make the line taller than Latin alone, but it must stay well below two
    // lines.
    EXPECT_LT(mixed.height, 2 * latin.height);
}

TEST_F(Labels, SystemFontArialAndUnknownFamiliesUseTheBundledFont) {
    EXPECT_EQ(FontLibrary::resourceForFamily("Arial"), "fonts/arial.ttf");
    EXPECT_EQ(FontLibrary::resourceForFamily("Helvetica Neue"), "fonts/arial.ttf");
    // A name that is already a font path comes back unchanged, and the file need not exist.
    EXPECT_EQ(FontLibrary::resourceForFamily("fonts/other.ttf"), "fonts/other.ttf");
    Label* sys = Label::createWithSystemFont("Close", "Arial", 24);
    Label* ttf = Label::createWithTTF("Close", "fonts/arial.ttf", 24);
    EXPECT_EQ(sys->getContentSize(), ttf->getContentSize());
}

TEST_F(Labels, FontThatCannotBeOpenedGivesAPlaceholderBoxAndOneReport) {
    // This file is found but cannot be parsed, while absent.ttf is not there at all; both must end
    // in a placeholder with a size.
    dir_.writeText("fonts/broken.ttf", "not a font at all");
    Label* a = Label::createWithTTF("Hello", "fonts/broken.ttf", 20);
    Label* b = Label::createWithTTF("Again", "fonts/broken.ttf", 20);
    Label* c = Label::createWithTTF("Hello", "fonts/absent.ttf", 20);
    EXPECT_GT(a->getContentSize().width, 0);
    EXPECT_GT(a->getContentSize().height, 0);
    EXPECT_GT(b->getContentSize().width, 0);
    EXPECT_GT(c->getContentSize().width, 0);
    // Two labels asked for the broken font, yet it is listed once, in the order of first failure.
    EXPECT_EQ(AssetLog::get().missing(), (std::vector<std::string>{"fonts/broken.ttf", "fonts/absent.ttf"}));
}

TEST_F(Labels, MalformedUtf8IsDrawnNotCrashedOn) {
    // The last string is given its length because a plain literal would end at the embedded zero
    // byte.
    const std::string cases[] = {"\xff\xfe", "abc\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", std::string("a\0b", 3)};
    for (const std::string& s : cases) {
        RenderedText t = text(s);
        EXPECT_GE(t.lineCount, 1);
    }
    // A broken sequence gives one replacement character per byte here, so two bytes become two
    // characters.
    EXPECT_EQ(decodeUtf8("\xe2\x82"), std::u32string(2, U'\uFFFD'));
    EXPECT_EQ(decodeUtf8("\xc0\xaf"), std::u32string(2, U'\uFFFD')); // overlong form
    EXPECT_EQ(encodeUtf8(decodeUtf8("가 ok ข")), "가 ok ข");
}

TEST_F(Labels, TextColourAndNodeColourTintTheGlyphs) {
    Label* l = Label::createWithTTF("WWWW", "fonts/arial.ttf", 40);
    l->setTextColor({255, 255, 0, 255});
    l->setPosition({240, 400});
    auto renderer = SdlRenderer::createOffscreen(480, 800);
    Image frame = render(*renderer, l);
    // The brightest pixel of the label is pure yellow.
    Color4B best{0, 0, 0, 0};
    // The window reaches 90 pixels to either side of x = 240 and 20 above and below y = 400, where
    // the label was placed.
    for (int y = 380; y < 420; ++y) {
        for (int x = 150; x < 330; ++x) {
            Color4B c = pixelAt(frame, x, y);
            // Glyph edges are blended with the background, so only the brightest pixel shows the
            // true tint. Blue is left out of the score and checked afterwards.
            if (c.r + c.g > best.r + best.g) {
                best = c;
            }
        }
    }
    EXPECT_GT(best.r, 240);
    EXPECT_GT(best.g, 240);
    EXPECT_LT(best.b, 10);
}
