/*
 * Derives grades from the balance, and chips and bet limits from the grade and chip row held in
 * ex_cInfo. Table lookups go through clamped indices, so a bad stored grade or row still finds a
 * chip. check_level may raise or lower the grade, while the table_levelup functions only raise it.
 */
#include "state/grades.h"

#include "host/host_calls.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <algorithm>

const std::int32_t ex_nGradeMoney[5] = {200000, 1500000, 5000000, 50000000, 300000000};

const std::int32_t ex_nChipInfo[kGradeCount * kChipRows * kChipsPerRow] = {
    // D
    100, 500, 1000, 5000, 10000, 500, 1000, 5000, 10000, 50000, 1000, 5000, 10000, 50000, 100000,
    // C
    500, 1000, 5000, 10000, 50000, 1000, 5000, 10000, 50000, 100000, 5000, 10000, 50000, 100000, 500000,
    // B
    1000, 5000, 10000, 50000, 100000, 5000, 10000, 50000, 100000, 500000, 10000, 50000, 100000, 500000, 1000000,
    // A
    5000, 10000, 50000, 100000, 500000, 10000, 50000, 100000, 500000, 1000000, 50000, 100000, 500000, 1000000, 5000000,
    // S
    10000, 50000, 100000, 500000, 1000000, 50000, 100000, 500000, 1000000, 5000000, 100000, 500000, 1000000, 5000000,
    10000000,
    // SS: the top row has no 50000000 chip
    50000, 100000, 500000, 1000000, 5000000, 100000, 500000, 1000000, 5000000, 10000000, 500000, 1000000, 5000000,
    10000000, 100000000};

namespace {

constexpr const char* kLetters[kGradeCount] = {"D", "C", "B", "A", "S", "SS"};
constexpr const char* kCaptions[kGradeCount] = {"0", "200K", "1.5M", "5M", "50M", "300M"};

int clampGrade(int grade) {
    return std::clamp(grade, 0, kTopGrade);
}

std::int32_t chipAt(int grade, int row, int position) {
    // Grade 1, row 2, position 0 gives 15 + 10 + 0 = 25, the 5000 that opens row 2 of grade C.
    return ex_nChipInfo[clampGrade(grade) * 15 + std::clamp(row, 0, kChipRows - 1) * 5 +
                        std::clamp(position, 0, kChipsPerRow - 1)];
}

} // namespace

const char* grade_letter(int grade) {
    // A grade too high falls back to D here, unlike clampGrade, which would give the top grade.
    return grade >= 0 && grade < kGradeCount ? kLetters[grade] : kLetters[0];
}

const char* grade_caption(int grade) {
    return grade >= 0 && grade < kGradeCount ? kCaptions[grade] : kCaptions[0];
}

int grade_for_balance(std::int64_t balance) {
    int grade = 0;
    for (std::int32_t threshold : ex_nGradeMoney) {
        // A balance equal to a threshold counts: 1500000 passes the first two and gives grade 2.
        if (balance >= threshold) {
            ++grade;
        }
    }
    return grade;
}

int current_grade() {
    return clampGrade(ex_cInfo[kInfoGrade]);
}

int current_chip_row() {
    return std::clamp<int>(ex_cInfo[kInfoChipRow], 0, kChipRows - 1);
}

std::int32_t current_chip(int n) {
    return chipAt(current_grade(), current_chip_row(), n);
}

void set_minmax_bet() {
    // Grade 0 gives 100 and 100000.
    ex_nMinBet = chipAt(current_grade(), 0, 0);
    ex_nMaxBet = chipAt(current_grade(), 2, 4);
}

std::int16_t check_level() {
    int oldGrade = ex_cInfo[kInfoGrade];
    int newGrade = grade_for_balance(ex_lMyMoney);
    // Stored before infoWrite, so the file receives the new grade.
    ex_cInfo[kInfoGrade] = static_cast<std::int8_t>(newGrade);
    if (newGrade == 0) {
        if (oldGrade == 0) {
            return 0;
        }
        infoWrite();
        return -1;
    }
    if (newGrade == oldGrade) {
        return -1;
    }
    // The grade is saved before the host is told of a rise.
    infoWrite();
    if (newGrade < oldGrade) {
        return -1;
    }
    doGradeChange();
    return 1;
}

void doGradeChange() {
    doGradeChange(ex_cInfo[kInfoGrade]);
}

int table_levelup_grade() {
    int grade = current_grade();
    // The top grade is tested first, because ex_nGradeMoney has no entry 5. The entry at the
    // current grade is the next threshold.
    if (grade >= kTopGrade || ex_lMyMoney < ex_nGradeMoney[grade]) {
        return grade;
    }
    // Several grades can be gained at once: grade 0 with 6000000 goes to grade 3.
    return grade_for_balance(ex_lMyMoney);
}

bool table_levelup_check() {
    // The old grade is remembered even when there is no rise.
    ex_cTmpGradeOffset = static_cast<std::int8_t>(current_grade());
    int newGrade = table_levelup_grade();
    if (newGrade <= ex_cTmpGradeOffset) {
        return false;
    }
    ex_cInfo[kInfoGrade] = static_cast<std::int8_t>(newGrade);
    infoWrite();
    return true;
}

std::int32_t chip_row_test_value(int row, bool thirdChipTest) {
    // In row 1 of grade C the first chip is 1000 and the third 10000.
    return chipAt(current_grade(), row, thirdChipTest ? 2 : 0);
}

bool chip_row_affordable(int row, bool thirdChipTest) {
    return ex_lMyMoney >= chip_row_test_value(row, thirdChipTest);
}

int lower_chip_row_for_popup(bool thirdChipTest) {
    int row = current_chip_row();
    ex_cTmpChipOffset = static_cast<std::int8_t>(row);
    // Row 0 is accepted without a test, so it stays in force even if its chip is too dear. At
    // grade D with 7000 and the third-chip test, row 2 needs 10000 and fails, and row 1 needs 5000
    // and is kept.
    while (row > 0 && !chip_row_affordable(row, thirdChipTest)) {
        --row;
    }
    ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(row);
    return row;
}
