/*
 * Runs the baccarat layer in a live scene and checks what a player would see: where touches land,
 * where cards and chips move, what covers what, and where leaving leads. Input goes in as taps,
 * keys or button calls; the tests then let frames pass until the table reaches a state, and read
 * both the rules' table and the layer's child nodes. Cards and bet plates are recognised by node
 * name and visibility, so renaming their pictures affects these tests.
 */
#include "baccarat_layer_fixture.h"

#include "baccarat/rules/baccarat_touch.h"
#include "engine/sprite.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

class BaccaratTableScene : public BaccaratLayerTest {
protected:
    // Finds the face-up cards among the layer's direct children by name: eight characters, the
    // first a suit letter C, D, H or S. The length is compared before name[0] is read, and hidden
    // nodes are left out.
    std::vector<eng::Node*> card_faces() const {
        std::vector<eng::Node*> found;
        for (eng::Node* child : table->getChildren()) {
            const std::string& name = child->getName();
            if (name.size() == 8 && std::string("CDHS").find(name[0]) != std::string::npos && child->isVisible())
                found.push_back(child);
        }
        return found;
    }
    // A rank's place in kRanks is its card code, so "A" gives 0, "2" gives 1 and "K" gives 12. The
    // index into the shoe is not wrapped, so this needs a position with enough cards after it, as
    // on a newly opened table. The codes are fetched again at the end so that the coup uses them.
    void arrange(const std::vector<std::string>& ranks) {
        static const std::string kRanks = "A23456789TJQK";
        for (std::size_t i = 0; i < ranks.size(); ++i)
            t().shoe[t().shoePos + i] = static_cast<std::int8_t>(kRanks.find(ranks[i][0]));
        table->rules().card_first_get_6();
    }
};

TEST_F(BaccaratTableScene, OpensOnTheClassPopupAndFindsItsPlayers) {
    EXPECT_EQ(t().gameState, BAC_STATE_CLASS_SELECT);
    EXPECT_EQ(ex_cPopupType, kBacPopupClassSelect);
    open_table();
    for (int s : kBacComputerSeats)
        EXPECT_TRUE(t().look.panelShown[s]);
    EXPECT_TRUE(t().bettingOpen);
}

// The zones answer a touch that begins and ends in them; (100, 330) lies beside the Player zone's narrow
// part, (121, 330) on its edge.
TEST_F(BaccaratTableScene, TouchesBetOnTheZoneUnderTheFinger) {
    open_table();
    tap({100, 330});
    EXPECT_EQ(table->rules().user_bets(), 0);
    tap({121, 330});
    EXPECT_GT(t().bet[kBacUserSeat][ZONE_PLAYER], 0);
    // Betting must be open again before the next tap; otherwise the Banker bet could be refused
    // for that reason and the check would prove nothing.
    until([&] { return t().bettingOpen; }, 2);
    tap({400, 400}); // Banker: refused after a Player bet, nothing hidden or placed
    EXPECT_EQ(t().bet[kBacUserSeat][ZONE_BANKER], 0);
    until([&] { return t().bettingOpen; }, 2);
    // Tie is still accepted beside the Player bet, unlike Banker.
    tap({240, 400});
    EXPECT_GT(t().bet[kBacUserSeat][ZONE_TIE], 0);
}

// A player's third card moves the first two 16 points left before it lands; banker cards never move.
TEST_F(BaccaratTableScene, APlayerThirdCardMovesThePlayersCardsLeft) {
    open_table();
    arrange({"2", "3", "2", "4", "2", "K"}); // player 4 draws, banker 7 stands
    tap({121, 330});
    ASSERT_TRUE(until([&] { return t().look.buttons[BAC_BTN_DEAL].enabled; }, 2));
    table->rules().cb_gamebtn_touched(BAC_BTN_DEAL);
    ASSERT_TRUE(until([&] { return t().gameState == BAC_STATE_RESULT; }, 15));
    // Gives the last movements time to finish, since the positions below are compared exactly.
    frames(30);
    std::vector<float> player, banker;
    // The table's middle is x 240: cards left of it are the player's, the others the banker's, and
    // the distances are kept relative to it.
    for (eng::Node* card : card_faces())
        (card->getPositionX() < 240 ? player : banker).push_back(card->getPositionX() - 240);
    // Children come in no order of position, so both rows are sorted before the comparison.
    std::sort(player.begin(), player.end());
    std::sort(banker.begin(), banker.end());
    // The first two cards went from -64 and -48 to -80 and -64, and the third took the free place
    // at -48. The banker's two stay at the mirrored places 48 and 64.
    EXPECT_EQ(player, (std::vector<float>{-80, -64, -48}));
    EXPECT_EQ(banker, (std::vector<float>{48, 64}));
    Json::Value dump;
    table->dumpScreen(dump);
    EXPECT_EQ(dump["baccarat"]["playerCards"].size(), 3u);
    EXPECT_EQ(dump["baccarat"]["bankerCards"].size(), 2u);
    // The player's three cards are all twos: 2 + 2 + 2 = 6.
    EXPECT_EQ(dump["baccarat"]["playerTotal"].asInt(), 6);
}

// The lost stakes fly from the zones past the coup's cards to the dealer; the cards stay in front of them.
TEST_F(BaccaratTableScene, SettledChipsFlyUnderTheCards) {
    open_table();
    arrange({"2", "9", "3", "K", "K", "K"}); // player 5, banker a natural 9
    tap({121, 330});
    ASSERT_TRUE(until([&] { return t().look.buttons[BAC_BTN_DEAL].enabled; }, 2));
    table->rules().cb_gamebtn_touched(BAC_BTN_DEAL);
    ASSERT_TRUE(until([&] { return t().gameState == BAC_STATE_RESULT; }, 15));
    // Positions from the previous frame; a node that is visible in both frames at different places
    // counts as flying.
    std::map<eng::Node*, eng::Vec2> before;
    int flying = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        std::map<eng::Node*, eng::Vec2> now;
        for (eng::Node* child : table->getChildren())
            if (child->isVisible())
                now[child] = child->getPosition();
        const std::vector<eng::Node*> cards = card_faces();
        // The natural 9 stops all drawing, so two cards a side stay on the table for the whole
        // time watched.
        ASSERT_EQ(cards.size(), 4u);
        for (const auto& [node, at] : now) {
            const auto was = before.find(node);
            if (was == before.end() || was->second == at || std::find(cards.begin(), cards.end(), node) != cards.end())
                continue;
            ++flying;
            for (eng::Node* card : cards)
                EXPECT_LT(node->getLocalZOrder(), card->getLocalZOrder());
        }
        before = std::move(now);
        frames(1);
    }
    // Without a single moving node the order check in the loop would never have run.
    EXPECT_GT(flying, 0);
}

// The open history board covers the seats, their bet plates with them; closed, the plates are back.
TEST_F(BaccaratTableScene, TheOpenHistoryBoardHidesTheSeatsBetPlates) {
    open_table();
    // Counts the visible plates anew at each call, so the same lambda serves before, during and
    // after the board is open.
    auto plates_shown = [&] {
        int shown = 0;
        for (eng::Node* child : table->getChildren())
            if (child->getName() == "baccarat/Bet.webp" && child->isVisible())
                ++shown;
        return shown;
    };
    ASSERT_EQ(plates_shown(), static_cast<int>(std::size(kBacComputerSeats)));
    tap({10, 200});
    // Waits for the slide to end as well as for the open flag, because the plates are judged with
    // the board at rest.
    ASSERT_TRUE(until([&] { return t().historyOpen && !t().historyMoving; }, 1));
    frames(2);
    EXPECT_EQ(plates_shown(), 0);
    tap({10, 260});
    ASSERT_TRUE(until([&] { return t().historyCollapsed && !t().historyMoving; }, 1));
    frames(2);
    EXPECT_EQ(plates_shown(), static_cast<int>(std::size(kBacComputerSeats)));
}

TEST_F(BaccaratTableScene, LeavingDuringBettingRefundsAndGoesToTheSelectScreen) {
    open_table();
    tap({240, 400});
    // Makes sure the tap took money; otherwise the full balance below would not show a refund.
    ASSERT_LT(ex_lMyMoney, 100000);
    eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
    frames(2);
    ASSERT_EQ(ex_cPopupType, kBacPopupLeaveTable);
    table->popupbtn_touched(kBacPopupYes);
    // The refund is there as soon as the popup is answered, before the scene has changed.
    EXPECT_EQ(ex_lMyMoney, 100000);
    ASSERT_TRUE(until([&] { return front() == "SelectLayer"; }, 2));
}

} // namespace
