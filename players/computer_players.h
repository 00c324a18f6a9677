#pragma once

#include <cstdint>

// The computer players of the card tables: who sits down, with how much money, when they leave, how they
// choose a stake and how they urge a slow user on. The user's seat (2) has a record too, never used.

inline constexpr int kOtherNameCount = 60;
inline constexpr int kOtherNameSize = 8; // the longest name has 6 letters

// First names by name index; "Aiden" and "Caden" appear twice.
extern const char* const ex_szOtherName[kOtherNameCount];
// Each seat's panel, as (x, y) offsets from the centre of the visible area.
extern const std::int16_t ex_nOtherInfoPos[5][2];

struct OtherPlayer {
    std::int8_t nameIndex = 0;
    std::int64_t money = 0;          // what the player owns off the table
    std::int64_t leaveThreshold = 0; // the money it sat down with, divided by 4
    char name[kOtherNameSize] = {};
    bool defaultPicture = false; // "npc/Default.webp" instead of its own face
    bool seated = false;
    // The hurry-up word: both counters are cleared together.
    std::int16_t hurryWait = 0;
    std::int16_t hurryBubble = 0;

    void clearHurryWord() {
        hurryWait = 0;
        hurryBubble = 0;
    }
};

// Deals the name deck once per table visit: for i = 0..59 one rand() picks, among the names not dealt yet,
// the next entry of the deck.
void deal_name_deck(std::int8_t deck[kOtherNameCount]);

// The money a new player brings at the user's grade, from one draw r = rand() % 9.
std::int64_t other_start_money(int grade, int r);

// Seats a new player (draws: rand() % 9 for the money, rand() % 5 for the picture).
void seat_other_player(OtherPlayer& player, std::int8_t nameIndex);

// A player with at most twice the minimum bet, or below a quarter of its starting money, leaves.
bool other_must_leave(const OtherPlayer& player);

// What a table does with a stake above the cap: blackjack stakes the cap, baccarat the minimum bet.
enum class OverCapStake { Cap, MinimumBet };
// A player's stake for this game, drawn from the forms of the current grade's chips (left to right draws).
std::int32_t get_others_bettingMoney(std::int64_t money, OverCapStake overCap);

// One hurry-up table: for seats 0, 1, 3, 4 in this order, the wait a seat must pass and the draw that shows
// its bubble (rand() % modulus == remainder).
struct HurryRule {
    std::int16_t wait[4];
    int modulus[4];
    int remainder[4];
};
extern const HurryRule kHurryBetting;
extern const HurryRule kHurryUserTurn;

// Shows a seat's bubble: its word cleared, a new picture 1..3 drawn.
void setHurryup(OtherPlayer& player, std::int8_t& bubble);
// One tick of the hurry-up: every computer seat's wait grows, a seat past its wait may show a bubble, then
// every bubble shown counts up and goes away after 10 ticks, clearing its seat's word.
void run_hurryup(OtherPlayer players[5], std::int8_t bubbles[5], const HurryRule& rule);
