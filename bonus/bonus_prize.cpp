/*
 * Draws a bonus prize from two random numbers, one for the wheel sector and one for the chip
 * amount, and names the pictures and text that show it. draw_bonus_prize supplies the numbers and
 * bonus_prize_from does the arithmetic, so the same draws and grade give the same prize.
 */
#include "bonus/bonus_prize.h"

#include "state/game_clock.h"

#include <algorithm>
#include <cstdlib>

const std::int32_t kBonusMultipliers[kBonusSectorCount] = {2, 5, 10, 3, 2, 5, 2, 3};
const std::int32_t kBonusChips[kBonusChipCount] = {500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000, 5000000};

namespace {

constexpr int kTopGrade = 5;
// Top grade 5 plus 3 is 8, the last chip index; raising either constant needs a longer chip table.
constexpr int kChipSpread = 4; // a grade draws from its own chip and the three above it
constexpr int kSectorCentre = 22;

// A draw's remainder, never negative.
int remainderOf(int draw, int n) {
    // In C++ the remainder of a negative number is negative or zero: -3 with n = 8 gives -3, then
    // 5.
    return ((draw % n) + n) % n;
}

int sectorOf(int sector) {
    return std::clamp(sector, 0, kBonusSectorCount - 1);
}

} // namespace

int bonus_target_angle(int sector) {
    return sectorOf(sector) * kBonusSectorDegrees + kSectorCentre;
}

BonusPrize bonus_prize_from(int grade, int sectorDraw, int chipDraw) {
    BonusPrize p;
    p.sector = remainderOf(sectorDraw, kBonusSectorCount);
    p.targetAngle = bonus_target_angle(p.sector);
    p.chipIndex = std::clamp(grade, 0, kTopGrade) + remainderOf(chipDraw, kChipSpread);
    // Grade 2 with draws 10 and 7 gives sector 2 and chip 5: 100000 x 10 = 1000000. The largest
    // prize, 50000000, fits 32 bits.
    p.prize = kBonusChips[p.chipIndex] * kBonusMultipliers[p.sector];
    return p;
}

BonusPrize draw_bonus_prize(int grade) {
    std::srand(static_cast<unsigned>(game_time()));
    const int sectorDraw = std::rand();
    const int chipDraw = std::rand();
    return bonus_prize_from(grade, sectorDraw, chipDraw);
}

std::string bonus_prize_label(std::int32_t prize) {
    return std::to_string(prize);
}

std::string bonus_multiplier_picture(int sector) {
    return "bonusgame/Multiple" + std::to_string(kBonusMultipliers[sectorOf(sector)]) + ".webp";
}

std::string bonus_chip_picture(int chipIndex) {
    return "bonusgame/ChipNum" + std::to_string(kBonusChips[std::clamp(chipIndex, 0, kBonusChipCount - 1)]) + ".webp";
}
