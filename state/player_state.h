#pragma once

#include <cstdint>
#include <string>

// The process-wide player state. Plain values owned by the frame thread: every screen reads and writes them
// directly. Host callbacks that change them are carried over to the frame thread first (host/host_callbacks.h).
// A "byte" is a signed 8-bit value.

// Player settings and counters, saved in "lumaro.dat":
//   [0] kept in the file, never changed    [1] sound switch (1 on)     [2] review-request play counter
//   [3] grade 0-5                          [4] chip row 0-2            [5] out-of-chips visit counter
//   [6] set by the title screen            [7] kept in the file, unused
extern std::int8_t ex_cInfo[8];
inline constexpr int kInfoSound = 1;
inline constexpr int kInfoReviewCounter = 2;
inline constexpr int kInfoGrade = 3;
inline constexpr int kInfoChipRow = 4;
inline constexpr int kInfoAllinVisits = 5;
inline constexpr int kInfoTitleSeen = 6;

extern std::int64_t ex_lMyMoney;    // the chip balance, saved in "lumaroMoney.dat"
extern std::int64_t ex_lTmpMyMoney; // the balance as last shown; the money counter counts up from it
extern std::int64_t ex_lCloudMoney; // a balance restored from the cloud save, offered by the title screen

// Daily-bonus date and title-bonus time stamp, saved in "lumaroTime.dat":
//   bytes 0-3  month and day as four ASCII digits ("0315"), no terminator
//   bytes 4-11 signed 64-bit seconds since 1970 when the title bonus was taken, unaligned; 0 = available
extern char ex_cTimeInfo[12];
std::int64_t time_info_stamp();              // bytes 4-11 of ex_cTimeInfo
void set_time_info_stamp(std::int64_t when); // writes bytes 4-11

// The user id: 36 characters and a terminator, saved with two zero bytes in "lumaroUuid.dat". The last twelve
// characters (from kUuidShownOffset) are the part shown to the player and sent to the host.
extern char ex_szUuid[38];
inline constexpr int kUuidShownOffset = 24;
// The shown part of the id: at most its twelve characters from kUuidShownOffset, never read past the array.
std::string uuid_shown_part();

extern std::int8_t ex_cLanguage; // display language 0-15, 1 = English (host/languages.h)
extern std::int8_t ex_cMsg[2];   // last message taken from the host queue: kind, value (host/messages.h)

extern std::int32_t ex_nMinBet; // current table limits, from the grade (state/grades.h)
extern std::int32_t ex_nMaxBet;
extern std::int8_t ex_cTmpGradeOffset; // grade and chip row the current chip rack was built for
extern std::int8_t ex_cTmpChipOffset;

extern std::int8_t ex_cPopupType;      // popup now open, 0 when none
extern std::int8_t ex_bFirst;          // 1 until the first title screen after launch
extern std::int8_t ex_bCall;           // 1 when the app returned from the background; a table takes it
extern std::int8_t ex_bNextGame;       // 0 until the first hand at a table
extern std::int8_t ex_cCharge;         // 1 when a purchase was credited; the screen in front clears it
extern std::int8_t ex_bFreeCharge;     // set when the out-of-chips screen granted free chips
extern std::int8_t ex_cLogin;          // sign-in state reported through the message queue
extern std::int8_t ex_cPushflag;       // push-notification flag from the host
extern std::int32_t ex_nRewardMoney;   // last reward reported by the host
extern std::int32_t ex_nRewardAdMoney; // last rewarded-video credit reported by the host
extern std::int32_t ex_nYoutube;       // title-screen creations in this process
extern char ex_szChargeMoney[6][16];   // shop price captions, zero-terminated, at most 15 characters each
extern std::int8_t ex_bFireStop;       // 1 stops the level-up firework loop
extern std::int8_t g_bBonusgame;       // mode of the bonus wheel scene

extern std::uint64_t g_nSeed; // state of the user-id generator (state/save_files.h)

// Puts every variable above back to its initial value, as when the library loads: for tests and tools that run
// several sessions in one process. The game itself never resets them.
void reset_player_state();
