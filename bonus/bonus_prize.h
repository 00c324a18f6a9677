#pragma once

#include <cstdint>
#include <string>

// The free-chip prize of the bonus wheel: a multiplier sector of the wheel and a chip amount of the reel.

inline constexpr int kBonusSectorCount = 8;
inline constexpr int kBonusChipCount = 9;
inline constexpr int kBonusSectorDegrees = 45;

// Multiplier of each wheel sector: 0 x2, 1 x5, 2 x10, 3 x3, 4 x2, 5 x5, 6 x2, 7 x3.
extern const std::int32_t kBonusMultipliers[kBonusSectorCount];
// The reel's chip amounts, index 0-8.
extern const std::int32_t kBonusChips[kBonusChipCount];

struct BonusPrize {
    int sector = 0;      // 0-7, the sector that wins
    int targetAngle = 0; // sector x 45 + 22: the wheel's rotation when it stops (plus half a degree)
    int chipIndex = 0;   // grade + 0..3
    std::int32_t prize = 0;
};

// The wheel's rotation at which sector s (0-7) sits under the pointer: s x 45 + 22 degrees.
int bonus_target_angle(int sector);

// Reseeds the C library generator from the clock, then draws the sector (first rand) and the chip (second
// rand). A grade outside 0-5 counts as the nearest one.
BonusPrize draw_bonus_prize(int grade);
// The prize from the two draws, without touching the generator.
BonusPrize bonus_prize_from(int grade, int sectorDraw, int chipDraw);

// The Get button's text: the plain number, no separators.
std::string bonus_prize_label(std::int32_t prize);
// "bonusgame/Multiple2.webp" ... for the sector's multiplier.
std::string bonus_multiplier_picture(int sector);
// "bonusgame/ChipNum500.webp" ... for chip index 0-8.
std::string bonus_chip_picture(int chipIndex);
