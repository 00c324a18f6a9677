/*
 * Drives the computer players of a table with draws from rand(). Dealing the deck gives an order
 * of name indexes, seating fills a player's record from one index, and the leave test later reads
 * the threshold stored at seating. Stakes come from the current grade's chips and the bet limits.
 * The state between hurry-up ticks lives in the caller's records and bubble array, where 0 means
 * no bubble.
 */
#include "players/computer_players.h"

#include "state/grades.h"
#include "state/player_state.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

const char* const ex_szOtherName[kOtherNameCount] = {
    "Sophia", "Aiden",  "Emma",   "Aiden",  "Olivia", "Liam",   "Ava",    "Lucas",  "Mia",    "Noah",
    "Zoe",    "Mason",  "Lily",   "Ethan",  "Emily",  "Caden",  "Chloe",  "Caden",  "Logan",  "Avery",
    "Jack",   "Layla",  "Luke",   "Harper", "James",  "Ella",   "Jayce",  "Amelia", "Caleb",  "Riley",
    "Aria",   "Carter", "Hailey", "Ryan",   "Hannah", "Oliver", "Evelyn", "Daniel", "Adalyn", "Henry",
    "Ellie",  "Owen",   "Nora",   "Dylan",  "Grace",  "Isaac",  "Anna",   "Wyatt",  "Sarah",  "Andrew",
    "Leah",   "Josha",  "Kylie",  "Eli",    "Mila",   "Claire", "David",  "Samuel", "Evan",   "Gavin",
};

const std::int16_t ex_nOtherInfoPos[5][2] = {{194, -135}, {103, -179}, {0, -190}, {-103, -179}, {-194, -135}};

void deal_name_deck(std::int8_t deck[kOtherNameCount]) {
    std::int8_t left[kOtherNameCount];
    for (int i = 0; i < kOtherNameCount; ++i)
        left[i] = static_cast<std::int8_t>(i);
    for (int i = 0; i < kOtherNameCount; ++i) {
        const int remaining = kOtherNameCount - i;
        const int k = std::rand() % remaining;
        deck[i] = left[k];
        // Closes the gap, so the first remaining - 1 entries are again exactly the undealt
        // indexes. Every index is dealt once, but a name listed twice can still turn up twice.
        std::memmove(left + k, left + k + 1, static_cast<std::size_t>(remaining - k - 1));
    }
}

std::int64_t other_start_money(int grade, int r) {
    // Always a little less than the user needs for the next grade. Grades 0..4 fit 32 bits; grade 5 does not.
    static constexpr std::int32_t kStep[5] = {10000, 51000, 120000, 3500000, 13500000};
    if (grade >= 0 && grade < 5)
        return ex_nGradeMoney[grade] - kStep[grade] * (r + 1);
    // The 64-bit factor makes the product 64-bit: r = 8 gives 15300000000. A grade outside 0..5
    // lands here too.
    return std::int64_t{1700000000} * (r + 1);
}

void seat_other_player(OtherPlayer& player, std::int8_t nameIndex) {
    player.nameIndex = nameIndex;
    player.hurryWait = 0;
    player.money = other_start_money(current_grade(), std::rand() % 9);
    // Fixed at seating and not moved by later wins: a player seated with 400000 stays at 100000
    // and leaves at 99999.
    player.leaveThreshold = player.money / 4;
    const int index = std::clamp<int>(nameIndex, 0, kOtherNameCount - 1);
    std::strncpy(player.name, ex_szOtherName[index], kOtherNameSize - 1);
    // strncpy writes no terminator when the source fills the whole count, so the last byte is set
    // here.
    player.name[kOtherNameSize - 1] = '\0';
    player.defaultPicture = std::rand() % 5 == 0;
    player.seated = true;
}

bool other_must_leave(const OtherPlayer& player) {
    return player.money <= 2 * static_cast<std::int64_t>(ex_nMinBet) || player.money < player.leaveThreshold;
}

namespace {

// The rand() calls of a stake form are made from left to right, so every term is drawn in its own statement.
std::int64_t form_three(std::int64_t mb) {
    // The factor is 1 to 6 while the later ones may be 0, so this form stakes at least one chip of
    // index 3.
    const std::int64_t a = std::int64_t{current_chip(3)} * (std::rand() % 6 + 1);
    const std::int64_t b = std::int64_t{current_chip(2)} * (std::rand() % 5);
    const std::int64_t c = std::int64_t{current_chip(1)} * (std::rand() % 4);
    const std::int64_t d = mb * (std::rand() % 2);
    return a + b + c + d;
}

} // namespace

std::int32_t get_others_bettingMoney(std::int64_t money, OverCapStake overCap) {
    const std::int64_t cap = std::min<std::int64_t>(ex_nMaxBet, money);
    const std::int64_t mb = ex_nMinBet;
    std::int64_t stake = 0;
    switch (std::rand() % 5) {
        case 0:
            stake = mb * (std::rand() % 10 + 1);
            break;
        case 1: {
            const std::int64_t a = std::int64_t{current_chip(1)} * (std::rand() % 4 + 1);
            const std::int64_t b = mb * (std::rand() % 5);
            stake = a + b;
            break;
        }
        case 2: {
            const std::int64_t a = std::int64_t{current_chip(2)} * (std::rand() % 5 + 1);
            const std::int64_t b = std::int64_t{current_chip(1)} * (std::rand() % 4);
            const std::int64_t c = mb * (std::rand() % 2);
            stake = a + b + c;
            break;
        }
        case 3:
            stake = form_three(mb);
            break;
        default:
            // One draw in five comes here, and two in five of those stake the whole cap, 8% of all
            // stakes. Otherwise form_three makes its own four draws.
            stake = std::rand() % 5 < 2 ? cap : form_three(mb);
            break;
    }
    if (stake > cap)
        stake = overCap == OverCapStake::Cap ? cap : mb;
    return static_cast<std::int32_t>(stake);
}

// Columns follow seats 0, 1, 3, 4. Each remainder must stay below its modulus, or that seat would
// never show a bubble.
const HurryRule kHurryBetting = {{100, 120, 150, 110}, {6, 7, 5, 5}, {1, 1, 2, 0}};
const HurryRule kHurryUserTurn = {{100, 120, 150, 110}, {7, 5, 5, 6}, {1, 2, 0, 1}};

void setHurryup(OtherPlayer& player, std::int8_t& bubble) {
    // Restarts the wait as well, so the seat must pass its full wait again before another bubble.
    player.clearHurryWord();
    bubble = static_cast<std::int8_t>(std::rand() % 3 + 1);
}

void run_hurryup(OtherPlayer players[5], std::int8_t bubbles[5], const HurryRule& rule) {
    static constexpr int kSeats[4] = {0, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
        OtherPlayer& player = players[kSeats[k]];
        ++player.hurryWait;
        // The draw is made only past the wait: with a wait of 100, a seat starting from 0 first
        // draws on its 101st tick.
        if (player.hurryWait > rule.wait[k] && std::rand() % rule.modulus[k] == rule.remainder[k])
            setHurryup(player, bubbles[kSeats[k]]);
    }
    for (int seat : kSeats) {
        if (bubbles[seat] == 0)
            continue;
        // A bubble shown above is already counted in the same tick, so it goes away on the ninth
        // tick after the one that showed it.
        if (++players[seat].hurryBubble >= 10) {
            bubbles[seat] = 0;
            players[seat].clearHurryWord();
        }
    }
}
