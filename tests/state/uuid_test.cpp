/*
 * Pins the game clock to chosen times and checks the id that M_Create_UUID builds from it, first
 * against a known answer, then field by field, then through the stored copy in ex_szUuid. The
 * clock, g_nSeed and ex_szUuid are shared globals, so tests put back what they replace.
 */
#include "save_dir_fixture.h"
#include "state/game_clock.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

class UserId : public SaveDirTest {
protected:
    void TearDown() override {
        set_game_clock({});
        SaveDirTest::TearDown();
    }

    static std::string idAt(std::time_t seconds, long microseconds) {
        set_game_clock({[seconds] { return seconds; },
                        [seconds, microseconds] {
                            return timeval{seconds, microseconds};
                        }});
        // The fill makes the check at index 36 prove that the terminator was written, not left
        // over from earlier memory.
        char buffer[40];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_TRUE(M_Create_UUID(buffer));
        EXPECT_EQ(buffer[36], '\0');
        return std::string(buffer);
    }
};

// Holds for 0-9 and upper-case A-F only: 'a' would give 42.
int hexValue(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

TEST(UserIdKnownAnswer, FieldsFollowTheClockAndTheGenerator) {
    set_game_clock({[] { return std::time_t{1700000000}; }, [] { return timeval{1700000000, 123456}; }});
    char buffer[37];
    M_Create_UUID(buffer);
    set_game_clock({});
    EXPECT_STREQ(buffer, "04C29680-833B-11EE-AF2E-2F6F03048758");
    // One generator step from the seconds as seed gives about 3.6e14, so the state must be kept in
    // more than 32 bits.
    EXPECT_EQ(g_nSeed, 1700000000ull * 214013 + 2531011) << "the generator is left after the clock-sequence step";
}

TEST_F(UserId, LayoutVersionVariantAndNodeBitHoldForManyClocks) {
    const std::time_t starts[] = {0, 1, 946684800, 1700000000, 1700000001, 2000000000, 4102444800};
    for (std::time_t seconds : starts) {
        for (long microseconds : {0L, 1L, 999999L}) {
            std::string id = idAt(seconds, microseconds);
            SCOPED_TRACE(id);
            ASSERT_EQ(id.size(), 36u);
            for (std::size_t i = 0; i < id.size(); ++i) {
                if (i == 8 || i == 13 || i == 18 || i == 23) {
                    EXPECT_EQ(id[i], '-');
                } else {
                    EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) &&
                                !std::islower(static_cast<unsigned char>(id[i])));
                }
            }
            EXPECT_EQ(id[14], '1');
            EXPECT_NE(std::string("89AB").find(id[19]), std::string::npos);
            // Index 25 is the low digit of the node's first byte. Its lowest bit, the multicast
            // bit, marks a node that is no real network address: 2F ends in F = 15, odd.
            EXPECT_EQ(hexValue(id[25]) % 2, 1);
        }
    }
}

TEST_F(UserId, TimeFieldCountsTenthsOfMicrosecondsSince1582) {
    // One microsecond later moves only the low time field, by ten.
    std::string a = idAt(1700000000, 5);
    std::string b = idAt(1700000000, 6);
    EXPECT_EQ(std::stoul(b.substr(0, 8), nullptr, 16) - std::stoul(a.substr(0, 8), nullptr, 16), 10u);
    // The clock sequence and node match because both calls start the generator from the same
    // second.
    EXPECT_EQ(a.substr(8), b.substr(8));
}

TEST_F(UserId, UuidWriteStoresANewIdAndTheShownPartIsItsNode) {
    set_game_clock({[] { return std::time_t{1700000000}; }, [] { return timeval{1700000000, 123456}; }});
    ASSERT_FALSE(uuidInforead());
    ASSERT_TRUE(uuidInfoWrite());
    EXPECT_STREQ(ex_szUuid, "04C29680-833B-11EE-AF2E-2F6F03048758");
    EXPECT_STREQ(ex_szUuid + kUuidShownOffset, "2F6F03048758");
    EXPECT_EQ(uuid_shown_part(), "2F6F03048758");
}

// The shown part never reaches past the id, whatever the memory holds.
TEST(UserIdShownPart, IsAtMostTwelveCharactersOfTheArray) {
    struct Case {
        const char* what;
        std::string memory; // the 38 bytes of ex_szUuid
        const char* shown;
    };
    // The shown part starts at offset 24: the full array leaves 14 characters there, cut to 12,
    // and the 28-character id leaves 4.
    const Case cases[] = {
        {"no terminator anywhere", std::string(38, 'X'), "XXXXXXXXXXXX"},
        {"a short id", std::string("0123ABCD-0000-1000-8000-0000") + std::string(10, '\0'), "0000"},
        {"nothing", std::string(38, '\0'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies 38 bytes, so a case's string must be at least that long.
        std::memcpy(ex_szUuid, c.memory.data(), sizeof ex_szUuid);
        EXPECT_EQ(uuid_shown_part(), c.shown);
    }
    reset_player_state();
}

} // namespace
