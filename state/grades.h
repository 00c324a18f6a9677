#pragma once

#include <cstdint>

// Grades 0-5 (D, C, B, A, S, SS), the bet limits and the chip sets they give.

inline constexpr int kGradeCount = 6;
inline constexpr int kTopGrade = 5;
inline constexpr int kChipRows = 3;
inline constexpr int kChipsPerRow = 5;

// Entry i is the smallest balance of grade i + 1.
extern const std::int32_t ex_nGradeMoney[5];
// Chip values: entry grade x 15 + row x 5 + position, each row ascending.
extern const std::int32_t ex_nChipInfo[kGradeCount * kChipRows * kChipsPerRow];

const char* grade_letter(int grade);  // "D" ... "SS"; "D" for a grade out of range
const char* grade_caption(int grade); // "0", "200K", "1.5M", "5M", "50M", "300M"

// The grade a balance gives: the number of thresholds not greater than it.
int grade_for_balance(std::int64_t balance);

// The grade and chip row of ex_cInfo, clamped to the table so they can index ex_nChipInfo safely.
int current_grade();
int current_chip_row();
// Chip n (0-4) of the current grade and chip row.
std::int32_t current_chip(int n);

// ex_nMinBet = first chip of row 0, ex_nMaxBet = last chip of row 2 of the current grade.
void set_minmax_bet();

// The general grade check: stores the grade the balance gives in ex_cInfo[3].
//   1  the grade rose: "lumaro.dat" written, the host told (doGradeChange)
//   0  grade 0 before and after: nothing written
//  -1  unchanged (nothing written) or fell (written silently)
std::int16_t check_level();

// Tells the host the current grade ("(B)V").
void doGradeChange();

// The grade the table level-up check would give: higher than the current grade only when the balance reaches
// the next threshold; a table never lowers the grade, and grade 5 stays.
int table_levelup_grade();
// The table level-up check after a settled hand (the caller has already left for the out-of-chips screen when
// the balance is below its smallest chip): remembers the grade in ex_cTmpGradeOffset; on a rise stores the new
// grade, writes "lumaro.dat" and returns true. The caller then starts the celebration, plays "snd/levelup.ogg"
// and calls doGradeChange() at the point its table's sequence names.
bool table_levelup_check();

// Chip-row affordability of the class popup: the balance must reach the row's first chip, or its third chip
// at the slot machine and video poker (thirdChipTest).
std::int32_t chip_row_test_value(int row, bool thirdChipTest);
bool chip_row_affordable(int row, bool thirdChipTest);
// When the class popup opens: ex_cTmpChipOffset = the row now; the row is lowered (never raised) to the highest
// affordable one. Returns the row in force. Writes nothing; the popup's OK or Close decides.
int lower_chip_row_for_popup(bool thirdChipTest);
