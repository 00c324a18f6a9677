/*
 * Checks the conversion between standard UTF-8 and UTF-16 with tables of texts. Well-formed texts
 * must survive both directions unchanged, while broken input must turn into U+FFFD and leave its
 * valid neighbours alone. Broken UTF-8 and unpaired surrogates are tested in one direction each,
 * since the replacement loses what stood there.
 */
#include "android/jni/utf_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Text {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

class UtfBothWays : public ::testing::TestWithParam<Text> {};

TEST_P(UtfBothWays, ConvertsEachWayUnchanged) {
    EXPECT_EQ(utf8_to_utf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(utf16_to_utf8(GetParam().utf16), GetParam().utf8);
}

// The character beyond the first plane, U+1F0CF, takes four bytes in UTF-8 and the pair D83C DCCF
// in UTF-16. The text with a zero inside is built with its length, as a plain literal would stop
// at the zero.
INSTANTIATE_TEST_SUITE_P(Texts, UtfBothWays,
                         ::testing::Values(Text{"Empty", "", u""},
                                           Text{"Ascii", "com.velstra.lumaro", u"com.velstra.lumaro"},
                                           Text{"Accents", "Ti \xC3\xA8 piaciuto", u"Ti \u00E8 piaciuto"},
                                           Text{"Korean", "\xEC\x9E\xAC\xEB\xAF\xB8", u"\uC7AC\uBBF8"},
                                           Text{"BeyondTheFirstPlane", "\xF0\x9F\x83\x8F", u"\U0001F0CF"},
                                           Text{"ZeroInside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
                         [](const ::testing::TestParamInfo<Text>& info) { return std::string(info.param.what); });

struct Broken {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

class UtfBrokenUtf8 : public ::testing::TestWithParam<Broken> {};

TEST_P(UtfBrokenUtf8, BecomesReplacementCharacters) {
    EXPECT_EQ(utf8_to_utf16(GetParam().utf8), GetParam().utf16);
}

// Each bad byte gives its own U+FFFD, even where several form one sequence: ED A0 80 would decode
// to the surrogate D800 and yields three, F4 90 80 80 would be 0x110000 and yields four.
INSTANTIATE_TEST_SUITE_P(Bytes, UtfBrokenUtf8,
                         ::testing::Values(Broken{"LoneContinuation", "a\x80z", u"a\uFFFDz"},
                                           Broken{"CutShortAtTheEnd", "ab\xE3\x81", u"ab\uFFFD\uFFFD"},
                                           Broken{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                                           Broken{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                                           Broken{"PastTheLastPlane", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           Broken{"NotALeadByte", "\xFF!", u"\uFFFD!"}),
                         [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.what); });

TEST(UtfLoneSurrogates, BecomeReplacementCharactersInUtf8) {
    // The expected literal is split because a hex escape takes every hex digit that follows, and
    // the b would be read as part of \xBD.
    EXPECT_EQ(utf16_to_utf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\xEF\xBF\xBD"
                                                                           "b");
    EXPECT_EQ(utf16_to_utf8(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
    EXPECT_EQ(utf16_to_utf8(std::u16string{char16_t(0xDBFF)}), "\xEF\xBF\xBD"); // a high half at the very end
}

} // namespace
