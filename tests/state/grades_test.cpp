/*
 * Checks how a balance decides the grade, and how the grade in turn decides bet limits, chip rows
 * and captions. The tests set the global settings and balance directly, call one function, then
 * compare its result with the globals, the settings file and the host calls. The general check can
 * raise or lower a grade and reports rises to the host, while the table check only raises and
 * leaves the report to the table. Tests that touch no files go without the fixture and reset the
 * player state themselves.
 */
#include "save_dir_fixture.h"
#include "state/grades.h"

#include <set>

namespace {

class Grades : public SaveDirTest {
protected:
    void SetUp() override {
        // The base set-up must come first, since it chooses the directory that infoRead works in.
        // Without that read a later infoWrite would refuse to write.
        SaveDirTest::SetUp();
        infoRead(); // builds the path; the empty directory has no file yet
    }
    bool infoWritten() const { return std::filesystem::exists(file("lumaro.dat")); }
    std::vector<HostCall> gradeReports() const { return host->callsNamed("doGradeChange"); }
};

TEST_F(Grades, GeneralCheckResultsWritesAndHostReports) {
    struct Case {
        int oldGrade;
        std::int64_t balance;
        int result;
        int newGrade;
        bool written;
    };
    // A result of 1 is a rise and 0 means grade 0 stays. Minus one stands for both a fall and an
    // unchanged higher grade, so the result alone does not tell whether the file was written.
    const Case cases[] = {
        {0, 199999, 0, 0, false},        // stays at grade 0
        {0, 0, 0, 0, false},             // no chips at all
        {0, 200000, 1, 1, true},         // exactly the first threshold
        {1, 199999, -1, 0, true},        // falls to grade 0 silently
        {1, 1500000, 1, 2, true},        //
        {2, 2000000, -1, 2, false},      // unchanged grade writes nothing
        {3, 1500000, -1, 2, true},       // falls
        {0, 300000000, 1, 5, true},      // straight to the top
        {5, 4000000000LL, -1, 5, false}, // far above the top threshold
        {4, 299999999, -1, 4, false},    //
        {4, 300000000, 1, 5, true},      //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grade " << c.oldGrade << " balance " << c.balance);
        // A fresh file state and a fresh recorder make the checks below speak of this case alone.
        std::filesystem::remove(file("lumaro.dat"));
        host = std::make_shared<RecordingBackend>();
        set_host_backend(host);
        ex_cInfo[kInfoGrade] = static_cast<std::int8_t>(c.oldGrade);
        ex_lMyMoney = c.balance;

        EXPECT_EQ(check_level(), c.result);
        EXPECT_EQ(ex_cInfo[kInfoGrade], c.newGrade);
        EXPECT_EQ(infoWritten(), c.written);
        if (c.written) {
            EXPECT_EQ(bytesOf("lumaro.dat")[kInfoGrade], c.newGrade);
        }
        std::vector<HostCall> expected;
        if (c.result == 1) {
            expected.push_back({"doGradeChange", "(B)V", {HostValue(static_cast<long long>(c.newGrade))}});
        }
        EXPECT_EQ(gradeReports(), expected);
    }
}

TEST_F(Grades, RiseStandsWhenTheHostLacksTheGradeMethod) {
    host->missing = {"doGradeChange"};
    // The reset player has grade 0, so 1500000 lifts the grade by two steps. The missing host
    // method neither undoes the rise nor stops the save.
    ex_lMyMoney = 1500000;
    EXPECT_EQ(check_level(), 1);
    EXPECT_EQ(bytesOf("lumaro.dat")[kInfoGrade], 2);
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(Grades, TableLevelUpCheckOnlyRaises) {
    struct Case {
        int grade;
        std::int64_t balance;
        bool rises;
        int newGrade;
    };
    // The last case has a balance far below grade 3 and still keeps it, where the general check
    // would lower it. In the third, 60000000 passes 50000000 but not 300000000, so the grade jumps
    // from 0 to 4 at once.
    const Case cases[] = {
        {0, 199999, false, 0},   {0, 200000, true, 1},        {0, 60000000, true, 4}, // D straight to S
        {1, 150000, false, 1},   {1, 1499999, false, 1},      {2, 5000000, true, 3},  {4, 299999999, false, 4},
        {4, 300000000, true, 5}, {5, 9000000000LL, false, 5}, {3, 100, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grade " << c.grade << " balance " << c.balance);
        std::filesystem::remove(file("lumaro.dat"));
        host = std::make_shared<RecordingBackend>();
        set_host_backend(host);
        ex_cInfo[kInfoGrade] = static_cast<std::int8_t>(c.grade);
        // Nine is no grade, so finding the old grade here afterwards proves it was stored, also in
        // the cases without a rise.
        ex_cTmpGradeOffset = 9;
        ex_lMyMoney = c.balance;

        // This call must come before the check: it only works out the grade. Had it stored the new
        // one, the check that follows would find nothing to raise.
        EXPECT_EQ(table_levelup_grade(), c.newGrade);
        EXPECT_EQ(table_levelup_check(), c.rises);
        EXPECT_EQ(ex_cTmpGradeOffset, c.grade) << "the old grade is remembered for the celebration";
        EXPECT_EQ(ex_cInfo[kInfoGrade], c.newGrade);
        EXPECT_EQ(infoWritten(), c.rises);
        EXPECT_TRUE(gradeReports().empty()) << "the table tells the host at its own point";
    }
}

TEST(GradeTables, LimitsFollowTheGrade) {
    const std::int32_t expected[kGradeCount][2] = {{100, 100000},   {500, 500000},     {1000, 1000000},
                                                   {5000, 5000000}, {10000, 10000000}, {50000, 100000000}};
    for (int grade = 0; grade < kGradeCount; ++grade) {
        SCOPED_TRACE(grade);
        ex_cInfo[kInfoGrade] = static_cast<std::int8_t>(grade);
        set_minmax_bet();
        EXPECT_EQ(ex_nMinBet, expected[grade][0]);
        EXPECT_EQ(ex_nMaxBet, expected[grade][1]);
    }
    // No fixture cleans up here, so the changed grade is put back by hand before other tests run.
    reset_player_state();
}

TEST(GradeTables, ChipRowsAscendThroughTheTwelveDenominations) {
    const std::set<std::int32_t> denominations = {100,    500,    1000,    5000,    10000,    50000,
                                                  100000, 500000, 1000000, 5000000, 10000000, 100000000};
    for (int grade = 0; grade < kGradeCount; ++grade) {
        for (int row = 0; row < kChipRows; ++row) {
            // Each grade takes 15 values and each row 5. Grade 5, row 2 starts at 5 * 15 + 2 * 5 =
            // 85, so entries 88 and 89 checked below are its last two chips.
            const std::int32_t* chips = ex_nChipInfo + grade * 15 + row * 5;
            for (int i = 0; i < kChipsPerRow; ++i) {
                EXPECT_EQ(denominations.count(chips[i]), 1u) << grade << "/" << row << "/" << i;
                if (i > 0) {
                    EXPECT_LT(chips[i - 1], chips[i]);
                }
            }
        }
    }
    // The top row of the top grade skips 50000000.
    EXPECT_EQ(ex_nChipInfo[88], 10000000);
    EXPECT_EQ(ex_nChipInfo[89], 100000000);
}

TEST(GradeTables, LettersAndCaptions) {
    const char* letters[] = {"D", "C", "B", "A", "S", "SS"};
    const char* captions[] = {"0", "200K", "1.5M", "5M", "50M", "300M"};
    for (int grade = 0; grade < kGradeCount; ++grade) {
        EXPECT_STREQ(grade_letter(grade), letters[grade]);
        EXPECT_STREQ(grade_caption(grade), captions[grade]);
    }
    // The loop ends at grade 5, so 6 and -1 lie just outside on either side; both fall back to the
    // lowest letter.
    EXPECT_STREQ(grade_letter(6), "D");
    EXPECT_STREQ(grade_letter(-1), "D");
}

TEST(ChipRows, ClassPopupLowersTheRowToTheHighestAffordable) {
    struct Case {
        int grade, row;
        std::int64_t balance;
        bool thirdChip;
        int newRow;
    };
    // The row goes down until its test chip is no dearer than the balance, or row 0 is reached.
    // With 9999 at grade 3, row 2 and then row 1 at 10000 are too dear, so it drops two rows.
    const Case cases[] = {
        {0, 2, 600, false, 1},    // row 2 starts at 1000, row 1 at 500
        {0, 0, 2000, false, 0},   // never raised
        {0, 2, 1000, false, 2},   // exactly the first chip of row 2
        {0, 1, 499, false, 0},    //
        {0, 2, 50, false, 0},     // nothing affordable: the lowest row
        {0, 2, 5000, true, 1},    // third chips: row 2 needs 10000, row 1 5000
        {0, 1, 4999, true, 0},    //
        {5, 2, 499999, false, 1}, // SS: row 2 starts at 500000, row 1 at 100000
        {3, 2, 9999, false, 0},   // A: row 1 starts at 10000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grade " << c.grade << " row " << c.row << " balance " << c.balance);
        reset_player_state();
        ex_cInfo[kInfoGrade] = static_cast<std::int8_t>(c.grade);
        ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(c.row);
        ex_lMyMoney = c.balance;
        EXPECT_EQ(lower_chip_row_for_popup(c.thirdChip), c.newRow);
        EXPECT_EQ(ex_cInfo[kInfoChipRow], c.newRow);
        // The row from before the call is remembered even when nothing was lowered.
        EXPECT_EQ(ex_cTmpChipOffset, c.row);
    }
    reset_player_state();
}

TEST(ChipRows, AffordabilityUsesFirstOrThirdChip) {
    ex_cInfo[kInfoGrade] = 1;
    // A balance equal to the chip is enough: 5000 just covers the first chip of row 2 and the
    // third chip of row 0.
    ex_lMyMoney = 5000;
    EXPECT_TRUE(chip_row_affordable(2, false)); // row 2 of C starts at 5000
    EXPECT_FALSE(chip_row_affordable(2, true)); // its third chip is 50000
    EXPECT_TRUE(chip_row_affordable(0, true));  // row 0's third chip is 5000
    EXPECT_EQ(chip_row_test_value(1, true), 10000);
    reset_player_state();
}

TEST(ChipRows, CurrentChipReadsTheGradeAndRow) {
    ex_cInfo[kInfoGrade] = 2;
    ex_cInfo[kInfoChipRow] = 1;
    const std::int32_t expected[] = {5000, 10000, 50000, 100000, 500000};
    for (int n = 0; n < kChipsPerRow; ++n) {
        EXPECT_EQ(current_chip(n), expected[n]);
    }
    reset_player_state();
}

} // namespace
