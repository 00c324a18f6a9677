/*
 * Gives the shared player state its launch values, packs and unpacks the time stamp inside
 * ex_cTimeInfo, and cuts the shown piece out of the user id. The defaults stand twice, in the
 * definitions and in reset_player_state, and must stay equal for a reset to match a fresh launch.
 * Held stakes and career data live elsewhere, so the reset clears them through their own
 * functions.
 */
#include "state/player_state.h"

#include "state/career.h"
#include "state/money.h"

#include <algorithm>
#include <cstring>

std::int8_t ex_cInfo[8] = {0, 1, 0, 0, 1, 0, 0, 0};
std::int64_t ex_lMyMoney = 100000;
std::int64_t ex_lTmpMyMoney = 0;
std::int64_t ex_lCloudMoney = 0;
char ex_cTimeInfo[12] = {};
char ex_szUuid[38] = {};
std::int8_t ex_cLanguage = 1;
std::int8_t ex_cMsg[2] = {103, 0};
std::int32_t ex_nMinBet = 0;
std::int32_t ex_nMaxBet = 0;
std::int8_t ex_cTmpGradeOffset = 0;
std::int8_t ex_cTmpChipOffset = 0;
std::int8_t ex_cPopupType = 0;
std::int8_t ex_bFirst = 1;
std::int8_t ex_bCall = 0;
std::int8_t ex_bNextGame = 0;
std::int8_t ex_cCharge = 0;
std::int8_t ex_bFreeCharge = 0;
std::int8_t ex_cLogin = 0;
std::int8_t ex_cPushflag = 1;
std::int32_t ex_nRewardMoney = 0;
std::int32_t ex_nRewardAdMoney = 0;
std::int32_t ex_nYoutube = 0;
char ex_szChargeMoney[6][16] = {};
std::int8_t ex_bFireStop = 1;
std::int8_t g_bBonusgame = 0;
std::uint64_t g_nSeed = 0;

// The stamp sits unaligned at offset 4, little-endian.
std::int64_t time_info_stamp() {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        // Without the cast a byte of 0x80 or more could sign-extend and overwrite the higher bits.
        // Bytes 2C 01 followed by six zeros give 0x012C, 300.
        bits = (bits << 8) | static_cast<unsigned char>(ex_cTimeInfo[4 + i]);
    }
    return static_cast<std::int64_t>(bits);
}

void set_time_info_stamp(std::int64_t when) {
    // Unsigned, so a negative stamp shifts cleanly and reads back unchanged.
    auto bits = static_cast<std::uint64_t>(when);
    for (int i = 0; i < 8; ++i) {
        ex_cTimeInfo[4 + i] = static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
}

std::string uuid_shown_part() {
    constexpr std::size_t kShownLength = 12;
    const char* shown = ex_szUuid + kUuidShownOffset;
    // The bound is min(12, 38 - 24) = 12, so an unterminated id stays inside the array and an
    // all-zero one gives an empty string.
    return std::string(shown, strnlen(shown, std::min(kShownLength, sizeof ex_szUuid - kUuidShownOffset)));
}

void reset_player_state() {
    static const std::int8_t initialInfo[8] = {0, 1, 0, 0, 1, 0, 0, 0};
    std::memcpy(ex_cInfo, initialInfo, sizeof ex_cInfo);
    ex_lMyMoney = 100000;
    ex_lTmpMyMoney = 0;
    ex_lCloudMoney = 0;
    std::memset(ex_cTimeInfo, 0, sizeof ex_cTimeInfo);
    std::memset(ex_szUuid, 0, sizeof ex_szUuid);
    ex_cLanguage = 1;
    ex_cMsg[0] = 103;
    ex_cMsg[1] = 0;
    ex_nMinBet = 0;
    ex_nMaxBet = 0;
    ex_cTmpGradeOffset = 0;
    ex_cTmpChipOffset = 0;
    ex_cPopupType = 0;
    ex_bFirst = 1;
    ex_bCall = 0;
    ex_bNextGame = 0;
    ex_cCharge = 0;
    ex_bFreeCharge = 0;
    ex_cLogin = 0;
    ex_cPushflag = 1;
    ex_nRewardMoney = 0;
    ex_nRewardAdMoney = 0;
    ex_nYoutube = 0;
    std::memset(ex_szChargeMoney, 0, sizeof ex_szChargeMoney);
    ex_bFireStop = 1;
    g_bBonusgame = 0;
    g_nSeed = 0;
    // Stakes left from an earlier session would otherwise be added to the fresh balance by
    // saved_balance: 500 held would save 100500.
    stakes_dealt();
    reset_career();
}
