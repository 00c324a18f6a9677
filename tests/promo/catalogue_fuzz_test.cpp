// Random and mutated catalogue texts: the parser answers every one with a catalogue or nothing, never a
// crash, and what it answers keeps the catalogue's promises. LUMARO_FUZZ_ITERATIONS runs longer.

#include "promo/more_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace {

int iterations() {
    // Unset, zero, negative or non-numeric values fall back to 2000, as atoi gives 0 for text
    // without a leading number.
    const char* n = std::getenv("LUMARO_FUZZ_ITERATIONS");
    return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : 2000;
}

std::string sample(const char* name) {
    // A missing file gives an empty text, which the assertions at the start of the fuzz test then
    // catch.
    std::ifstream in(std::string(LUMARO_SAMPLE_CATALOGUE) + "/moregame/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pieces a JSON text is made of, so that mutations often stay almost JSON.
const char* const kTokens[] = {"{",
                               "}",
                               "[",
                               "]",
                               ",",
                               ":",
                               "\"",
                               "\\",
                               "\\u0000",
                               "null",
                               "true",
                               "-1",
                               "1e999",
                               "100",
                               "\"RATE\"",
                               "\"PACKAGE\"",
                               "\"APPS\"",
                               "\"none\"",
                               "\"empty\"",
                               "|",
                               "..",
                               "/",
                               "\xff",
                               "\xc3",
                               " ",
                               "\n",
                               "0",
                               "{}",
                               "[]",
                               "\"IMG_URL\"",
                               "\"AOS_PACKAGE\""};

std::string mutate(std::string text, std::mt19937& rng) {
    // One to eight edits, each made on the result of the one before, so damage piles up.
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        // The position may equal the size, meaning the very end: insert then appends, and erase
        // and resize leave the text as it is.
        const std::size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
        switch (rng() % 5) {
            case 0: // flip a byte
                if (!text.empty()) {
                    // Clamped because the end position has no byte to overwrite.
                    text[std::min(at, text.size() - 1)] = static_cast<char>(rng() % 256);
                }
                break;
            case 1: // cut a piece out
                text.erase(at, rng() % 64);
                break;
            case 2: // insert a token
                text.insert(at, kTokens[rng() % std::size(kTokens)]);
                break;
            case 3: // repeat a piece
                if (at < text.size()) {
                    // substr makes its own copy first, so the text can be inserted into itself; it
                    // takes up to 199 bytes, or fewer near the end.
                    text.insert(at, text.substr(at, rng() % 200));
                }
                break;
            default: // cut the rest
                // The position is at most the size, so this can shorten the text but not pad it.
                text.resize(at);
                break;
        }
    }
    return text;
}

std::string randomText(std::mt19937& rng) {
    std::string text;
    // Zero pieces is possible, so the empty text is tried too. About a third of the pieces are raw
    // bytes and the rest are tokens.
    const int pieces = static_cast<int>(rng() % 40);
    for (int i = 0; i < pieces; ++i) {
        if (rng() % 3 == 0) {
            text += static_cast<char>(rng() % 256);
        } else {
            text += kTokens[rng() % std::size(kTokens)];
        }
    }
    return text;
}

// What every parsed catalogue promises, whatever text it came from.
void checkCategory(const CategoryCatalogue& c) {
    // A rate may be absent, but one that is present must be a percentage.
    if (c.rate) {
        ASSERT_GE(*c.rate, 0);
        ASSERT_LE(*c.rate, 100);
    }
    // Besides both letter cases, this tries codes shorter than the two letters that are compared.
    for (const std::string country : {"KR", "us", "", "k"}) {
        for (MorePlatform platform : {MorePlatform::Android, MorePlatform::Ios}) {
            for (const PromotedApp& app : promoted_apps(c, platform, "com.velstra.lumaro", country)) {
                ASSERT_NE(app.id, "empty");
                ASSERT_NE(app.image, "empty");
                // An empty name passes as well: it is the answer for an address with no usable
                // file name.
                const std::string name = picture_file_name(app.image + ".webp");
                ASSERT_EQ(name.find('/'), std::string::npos);
                ASSERT_EQ(name.find('\\'), std::string::npos);
                ASSERT_EQ(name.find('\0'), std::string::npos);
            }
        }
    }
    // The answer does not matter here; the call is made to see that any deny list can be walked
    // through.
    is_app_denied(c.denyAppIds, "com.velstra.lumaro");
}

TEST(CatalogueFuzz, RandomAndMutatedTextsParseToACatalogueOrNothing) {
    const std::string main = sample("main.json");
    const std::string category = sample("casino.json");
    // The unchanged samples must parse, or the mutations would start from texts that are refused
    // anyway.
    ASSERT_TRUE(parse_main_catalogue(main).has_value());
    ASSERT_TRUE(parse_category_catalogue(category).has_value());
    // The seed is fixed and mt19937's sequence is set by the standard, so a failing text comes up
    // again on the next run.
    std::mt19937 rng(20261224);
    int parsed = 0;
    int refused = 0;
    for (int i = 0; i < iterations(); ++i) {
        // In each ten rounds, 0 and 5 use random text, the other even ones mutate the category
        // sample and the other odd ones the main sample.
        const std::string text = i % 5 == 0 ? randomText(rng) : mutate(i % 2 == 0 ? category : main, rng);
        // Both parsers get the text whichever sample it came from, so each also sees the other's
        // format.
        if (std::optional<MainCatalogue> m = parse_main_catalogue(text)) {
            category_address(*m, "com.velstra.lumaro");
        }
        if (std::optional<CategoryCatalogue> c = parse_category_catalogue(text)) {
            ++parsed;
            checkCategory(*c);
            // Stops at the first broken promise and prints the text behind it.
            if (::testing::Test::HasFatalFailure()) {
                FAIL() << "from the text: " << text;
            }
        } else {
            ++refused;
        }
    }
    // Both outcomes happen, so the mutations reach past the parser's first check.
    EXPECT_GT(parsed, 0);
    // Refusals must occur too, or the edits would be too mild to test anything.
    EXPECT_GT(refused, 0);
}

TEST(CatalogueFuzz, DeepNestingAndHugeTextsAreRefusedQuickly) {
    // The brackets are never closed, so a parser that recursed without a limit could exhaust the
    // stack before noticing.
    EXPECT_FALSE(parse_category_catalogue("{\"PACKAGE\":" + std::string(100000, '[')).has_value());
    // This text is well-formed JSON, so depth is the one reason to refuse it.
    EXPECT_FALSE(parse_category_catalogue("{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}"));
    // Two million letters in a flat, well-formed object: size alone is the reason, since a string
    // under "APPS" is otherwise accepted.
    EXPECT_FALSE(parse_main_catalogue("{\"APPS\":\"" + std::string(2u << 20, 'a') + "\"}").has_value());
}

} // namespace
