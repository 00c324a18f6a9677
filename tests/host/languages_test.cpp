/*
 * Checks how the host's language code and locale select one of 16 text rows, and what the game
 * then reads from that row. language_for() computes an index, setCountryLang() and setLanguage()
 * store it in ex_cLanguage, and lang_desc() uses that global to pick a text. No frame poster is
 * set here, so the index is readable right after the call. Since the index and the message queue
 * are global, the fixture resets them around the tests.
 */
#include "host/host_callbacks.h"
#include "host/languages.h"
#include "host/messages.h"
#include "state/player_state.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class Languages : public ::testing::Test {
protected:
    void SetUp() override { reset_player_state(); }
    void TearDown() override {
        reset_player_state();
        clearMessages();
    }
};

TEST_F(Languages, HostCodesSelectTheLanguage) {
    struct Case {
        std::string code;
        std::string locale;
        int index;
    };
    // Only Chinese looks at the locale, and only at offsets 3 and 4: "zh-TW" has "TW" there and
    // gives 3, while "zh_Hant_TW" has "Ha" and gives 9. Unknown, too short or too long codes fall
    // back to 1, which is English.
    const Case cases[] = {
        {"ko", "ko_KR", 0},
        {"ja", "ja_JP", 2},
        {"zh", "zh_TW", 3},
        {"zh", "zh-TW", 3}, // any separator before the region
        {"zh", "zh_CN", 9},
        {"zh", "zh_HK", 9},
        {"zh", "", 9},
        {"zh", "zh_Hant_TW", 9},       // the region is read at offsets 3-4 only
        {"zh", "zh_TW_0123456789", 9}, // a locale of 16 bytes counts as empty
        {"es", "es_ES", 4},
        {"ru", "", 5},
        {"pt", "pt_BR", 6},
        {"fr", "fr_FR", 7},
        {"de", "de_DE", 8},
        {"it", "", 10},
        {"th", "", 11},
        {"in", "in_ID", 12},
        {"vi", "", 13},
        {"hi", "hi_IN", 14},
        {"tr", "tr_TR", 15},
        {"nl", "nl_NL", 1},
        {"en", "en_US", 1},
        {"kor", "", 0},       // three bytes: the first two are compared
        {"jpan", "ja_JP", 1}, // four bytes count as empty
        {"k", "", 1},
        {"", "", 1},
        {"KO", "", 1}, // codes are lower case
        {std::string("ko\0", 3), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " / " + c.locale);
        EXPECT_EQ(language_for(c.code, c.locale), c.index);
        // The same pair goes through the callback as well, so the stored index is checked against
        // the computed one.
        setCountryLang(c.code, c.locale);
        EXPECT_EQ(ex_cLanguage, c.index);
    }
}

TEST_F(Languages, SetLanguageReadsZeroFilledBuffersAndEmptiesTheQueue) {
    // A message is queued first so that the zero count below proves that the change of language
    // removed it.
    setMessage(103, 1);
    // The buffers have fixed sizes, 4 bytes for the code and 16 for the locale, with zeros after
    // the text to mark its end.
    const char code[4] = {'z', 'h', 0, 0};
    char locale[16] = {};
    std::strcpy(locale, "zh_TW");
    setLanguage(code, locale);
    EXPECT_EQ(ex_cLanguage, 3);
    EXPECT_EQ(getMessageCount(), 0);
}

TEST_F(Languages, TextsFollowTheCurrentLanguage) {
    struct Case {
        const char* code;
        const char* locale;
        int k;
        const char* text;
    };
    const Case cases[] = {
        {"en", "", 0, "Did you enjoy the game?\nPlease review if you liked\nthe game"},
        {"en", "", 1, "Do you want to forfeit\nthe game?"},
        {"en", "", 2, "Are you sure you\nwant to close the game?"},
        {"en", "", 3, "You cannot bet anymore since\nyou have reached the MAX."},
        {"en", "", 4, "Insufficient chips. Please go to Chip Store."},
        {"en", "", 5, "Buy chips in special price!"},
        {"en", "", 6, "Free chips are fully received."},
        {"en", "", 7, "Would you like Posting on Facebook?"},
        {"ja", "ja_JP", 1, "ゲームを終了しますか。"},
        {"ja", "ja_JP", 2, "ゲームを終了しますか？"},
        {"ko", "ko_KR", 5, "특별한 가격으로\n칩을 구매해 보세요."},
        {"zh", "zh_TW", 7, "您希望發布在Facebook？"},
        {"zh", "zh_CN", 7, "您希望发布在Facebook？"},
        {"pt", "", 4, "Fichas insuficientes. Por favor,\nvá para a Loja de Fichas "}, // the trailing space stays
        {"th", "", 5, "ซื้อชิปในราคาพิเศษ!"},
        {"hi", "", 6, "फ्री चिप्स सफलतापूर्वक प्राप्त किया गया है"},
        {"tr", "", 7, "Facebook'ta Gönderme gibi misiniz?"},
        {"de", "", 2, "Bist du sicher, dass du\ndas Spiel schließen willst?"},
        {"vi", "", 3, "Bạn không thể đặc cược thêm nếu bạn đã\nđạt mức TỐI ĐA."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " text " + std::to_string(c.k));
        setCountryLang(c.code, c.locale);
        EXPECT_STREQ(lang_desc(c.k), c.text);
        // The table is flat, with eight texts per row. Thai has index 11, so its text 5 is entry
        // 11 * 8 + 5 = 93. Reading the entry directly checks that lang_desc() picks the same one.
        EXPECT_STREQ(ex_cLangDesc[ex_cLanguage * kLangTexts + c.k], c.text);
    }
}

TEST_F(Languages, EveryRowHasEightDistinctTextsOfItsOwn) {
    // The sets compare contents, not pointers, so a text copied into a second row by mistake makes
    // the total smaller than 128.
    std::set<std::string> all;
    for (int language = 0; language < kLanguageCount; ++language) {
        std::set<std::string> row;
        for (int k = 0; k < kLangTexts; ++k) {
            const char* text = ex_cLangDesc[language * kLangTexts + k];
            // Stops the test on a null entry, because strlen and the string sets below would read
            // through it.
            ASSERT_NE(text, nullptr);
            EXPECT_GT(std::strlen(text), 5u) << language << "/" << k;
            row.insert(text);
            all.insert(text);
        }
        // Japanese texts 1 and 2 differ only in their question mark.
        EXPECT_EQ(row.size(), 8u) << "language " << language;
    }
    EXPECT_EQ(all.size(), 16u * 8u) << "no row repeats another's text";
}

TEST_F(Languages, OutOfRangeLanguageOrTextFallsBackSafely) {
    // 16 is one past the last row and -3 lies before the first; both give the English texts.
    ex_cLanguage = 16;
    EXPECT_STREQ(lang_desc(5), "Buy chips in special price!");
    ex_cLanguage = -3;
    EXPECT_STREQ(lang_desc(6), "Free chips are fully received.");
    // Valid text numbers run from 0 to 7. Outside them the result is an empty string, not null, so
    // callers can use it as text.
    EXPECT_STREQ(lang_desc(8), "");
    EXPECT_STREQ(lang_desc(-1), "");
}

} // namespace
