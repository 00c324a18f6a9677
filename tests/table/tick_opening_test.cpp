/*
 * Checks what open_tick() decides at the start of a table's tick, before the rules run. Each row
 * sets the global call, popup and charge values, runs one opening, and compares the result, the
 * requests made to the view and the values left behind. The rows fix the precedence: leaving, then
 * a call, then an open popup, then a charge.
 */
#include "mock_table_view.h"
#include "state/player_state.h"
#include "table/table_tick.h"

#include <gtest/gtest.h>

namespace {

using ::testing::NiceMock;
using ::testing::Return;

constexpr int kClassSelect = 1;

struct Opening {
    const char* name;
    bool leaving;
    // A call is used up even when the menu is disabled and no popup opens; only leaving keeps it.
    std::int8_t call;
    bool menuEnabled;
    std::int8_t popup;
    // Only the value 1 is taken as a charge; 2 is left as it is and the tick goes on.
    std::int8_t charge;
    TickOpening expected;
    bool opensClassSelect;
    bool refreshesBalance;
    std::int8_t callAfter;
    std::int8_t chargeAfter;
};

class TickOpeningTest : public ::testing::TestWithParam<Opening> {
protected:
    void SetUp() override { reset_player_state(); }
    void TearDown() override { reset_player_state(); }
    // A nice mock lets unlisted calls pass, while the two expectations below still fail on a wrong
    // count.
    NiceMock<MockTableView> view;
};

TEST_P(TickOpeningTest, TakesTheCallAndTheChargeInTheirOrder) {
    const Opening& c = GetParam();
    ex_bCall = c.call;
    ex_cPopupType = c.popup;
    ex_cCharge = c.charge;
    // Without this the mock would answer false, as if the menu were always disabled.
    ON_CALL(view, isTopMenuEnabled()).WillByDefault(Return(c.menuEnabled));
    EXPECT_CALL(view, openPopup(kClassSelect, true)).Times(c.opensClassSelect ? 1 : 0);
    EXPECT_CALL(view, refreshBalance()).Times(c.refreshesBalance ? 1 : 0);

    EXPECT_EQ(open_tick(c.leaving, view, kClassSelect), c.expected);
    EXPECT_EQ(ex_bCall, c.callAfter);
    // A charge of 1 that meets a call or an open popup stays 1, so a later tick can still take it.
    EXPECT_EQ(ex_cCharge, c.chargeAfter);
}

// name, leaving, call, menu, popup, charge -> opening, class popup, balance, call after, charge after
INSTANTIATE_TEST_SUITE_P(
    Ticks, TickOpeningTest,
    ::testing::Values(Opening{"Leaving", true, 1, true, 0, 1, TickOpening::Skipped, false, false, 1, 1},
                      Opening{"CallWithTheMenuEnabled", false, 1, true, 0, 1, TickOpening::Skipped, true, false, 0, 1},
                      Opening{"CallWithTheMenuDisabled", false, 1, false, 0, 0, TickOpening::Skipped, false, false, 0,
                              0},
                      Opening{"PopupOpen", false, 0, true, 2, 1, TickOpening::Skipped, false, false, 0, 1},
                      Opening{"Charge", false, 0, true, 0, 1, TickOpening::Charged, false, true, 0, 0},
                      Opening{"OtherChargeValue", false, 0, true, 0, 2, TickOpening::Ticks, false, false, 0, 2},
                      Opening{"Quiet", false, 0, true, 0, 0, TickOpening::Ticks, false, false, 0, 0}),
    [](const ::testing::TestParamInfo<Opening>& info) { return info.param.name; });

} // namespace
