/*
 * Checks the shared answers to a table's popups and the sound between games. The helpers act on
 * global player state and on a view, so the fixture resets that state around each test and
 * installs a host that records calls. A mock view then shows what the helper asked of the table,
 * and the host shows whether an ad was requested.
 */
#include "../support/recording_host.h"
#include "mock_table_view.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "table/table_popups.h"
#include "table/table_tick.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ::testing::NiceMock;
using ::testing::StrictMock;

// Passed in as arguments, so the helper does not depend on one table's button numbers.
enum LeaveButton { kOther = 2, kYes = 4, kNo = 5 }; // the leave popup's buttons at some table

class TablePopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_player_state();
        host = std::make_shared<RecordingHost>();
        set_host_backend(host);
    }
    void TearDown() override {
        set_host_backend(nullptr);
        reset_player_state();
    }
    std::shared_ptr<RecordingHost> host;
};

struct LeaveAnswer {
    const char* name;
    int button;
    // With enough money, 3 brings the ad and 2 does not.
    std::int8_t reviewCounter;
    // Tested at the first chip value and one below it: equal still brings the ad, one less does
    // not.
    std::int64_t money;
    bool leaves;
    bool closes;
    int fullAds;
};

class LeavePopupTest : public TablePopupsTest, public ::testing::WithParamInterface<LeaveAnswer> {};

TEST_P(LeavePopupTest, YesLeavesAfterTheAdItIsOwedAndNoStays) {
    const LeaveAnswer& c = GetParam();
    ex_cInfo[kInfoReviewCounter] = c.reviewCounter;
    ex_lMyMoney = c.money;
    // A strict mock fails on any call not expected, so this also proves that the helper never
    // calls leaveTable() itself; it only returns whether to leave.
    StrictMock<MockTableView> view;
    EXPECT_CALL(view, closePopup()).Times(c.closes ? 1 : 0);
    EXPECT_EQ(answer_leave_popup(view, c.button, kYes, kNo), c.leaves);
    EXPECT_EQ(host->count("doFullAdOn"), c.fullAds);
}

// name, button, review counter, balance -> leaves, closes, full-screen ads
INSTANTIATE_TEST_SUITE_P(Answers, LeavePopupTest,
                         ::testing::Values(LeaveAnswer{"YesAfterThreeReviews", kYes, 3, ex_nChipInfo[0], true, true, 1},
                                           LeaveAnswer{"YesAfterTwoReviews", kYes, 2, ex_nChipInfo[0], true, true, 0},
                                           LeaveAnswer{"YesBelowTheSmallestChip", kYes, 3, ex_nChipInfo[0] - 1, true,
                                                       true, 0},
                                           LeaveAnswer{"No", kNo, 3, ex_nChipInfo[0], false, true, 0},
                                           LeaveAnswer{"AnotherButton", kOther, 3, ex_nChipInfo[0], false, false, 0}),
                         [](const ::testing::TestParamInfo<LeaveAnswer>& info) { return info.param.name; });

TEST_F(TablePopupsTest, ClosingTheClassSelectKeepsTheRowItOpenedOn) {
    // The popup opened on row 1 and the player moved to 3; closing must write 1 back and move the
    // mark.
    ex_cTmpChipOffset = 1;
    ex_cInfo[kInfoChipRow] = 3; // chosen in the popup
    StrictMock<MockTableView> view;
    EXPECT_CALL(view, moveChipMark());
    keep_chip_row(view);
    EXPECT_EQ(ex_cInfo[kInfoChipRow], 1);
}

TEST_F(TablePopupsTest, TakingTheChoiceIsWhereTheNextPopupOpens) {
    ex_cInfo[kInfoChipRow] = 2;
    ex_cInfo[kInfoGrade] = 4;
    // Copies the other way from keep_chip_row(): the chosen row and grade become the remembered
    // ones.
    take_class_choice();
    EXPECT_EQ(ex_cTmpChipOffset, 2);
    EXPECT_EQ(ex_cTmpGradeOffset, 4);
}

TEST_F(TablePopupsTest, TheNextGameSoundsFromTheSecondGameOn) {
    NiceMock<MockTableView> view;
    // Zero means no game has been played yet, so the first call stays silent and only sets the
    // flag.
    ex_bNextGame = 0;
    EXPECT_CALL(view, playSound(::testing::_)).Times(0);
    sound_next_game(view);
    EXPECT_EQ(ex_bNextGame, 1);
    ::testing::Mock::VerifyAndClearExpectations(&view);
    // The earlier expectation is already verified and cleared, so this one covers the second call
    // alone: exactly one sound, compared by its text.
    EXPECT_CALL(view, playSound(::testing::StrEq("snd/next_game.ogg")));
    sound_next_game(view);
    EXPECT_EQ(ex_bNextGame, 1);
}

} // namespace
