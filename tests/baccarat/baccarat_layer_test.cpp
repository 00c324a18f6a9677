/*
 * Drives a baccarat table in a running scene with taps, popup answers and a key press, then checks
 * both the rules' state and the nodes on screen. A test that plays a coup follows one order:
 * open_table reaches betting, arrange fixes the cards, a tap places a bet, and Deal is pressed
 * once its button is enabled. Nodes are found among the table's direct children by name and
 * visibility, so renaming a picture or nesting a node deeper breaks the lookups. The history board
 * tests measure the tab from the picture's own pixels instead of relying on fixed coordinates.
 */
#include "baccarat_layer_fixture.h"

#include "baccarat/rules/baccarat_touch.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "frame/comma_number.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class BaccaratTableScene : public BaccaratLayerTest {
protected:
    // A card face is recognised by its name alone: eight characters, the first one of C, D, H or
    // S. Hidden children are left out, and the result keeps the table's child order, which need
    // not be left to right.
    std::vector<eng::Node*> card_faces() const {
        std::vector<eng::Node*> found;
        for (eng::Node* child : table->getChildren()) {
            const std::string& name = child->getName();
            if (name.size() == 8 && std::string("CDHS").find(name[0]) != std::string::npos && child->isVisible())
                found.push_back(child);
        }
        return found;
    }
    // Call it after open_table and before Deal. Each rank becomes its index in kRanks, so "A" is
    // stored as 0, "T" as 9 and "K" as 12; a rank must therefore be one of those thirteen
    // characters. The order is player, banker, player, banker, then the third cards.
    void arrange(const std::vector<std::string>& ranks) {
        static const std::string kRanks = "A23456789TJQK";
        for (std::size_t i = 0; i < ranks.size(); ++i)
            t().shoe[t().shoePos + i] = static_cast<std::int8_t>(kRanks.find(ranks[i][0]));
        // Comes after the shoe is rewritten, so that the six cards it takes are the arranged ones.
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
    // Another bet has to wait until betting is open again after the previous one.
    until([&] { return t().bettingOpen; }, 2);
    tap({400, 400}); // Banker: refused after a Player bet, nothing hidden or placed
    EXPECT_EQ(t().bet[kBacUserSeat][ZONE_BANKER], 0);
    until([&] { return t().bettingOpen; }, 2);
    tap({240, 400});
    EXPECT_GT(t().bet[kBacUserSeat][ZONE_TIE], 0);
}

// A player's third card moves the first two 16 points left before it lands; banker cards never move.
TEST_F(BaccaratTableScene, APlayerThirdCardMovesThePlayersCardsLeft) {
    open_table();
    // The player's third card, a 2, makes 4 into the total of 6 checked at the end; the K is left
    // undealt.
    arrange({"2", "3", "2", "4", "2", "K"}); // player 4 draws, banker 7 stands
    tap({121, 330});
    ASSERT_TRUE(until([&] { return t().look.buttons[BAC_BTN_DEAL].enabled; }, 2));
    table->rules().cb_gamebtn_touched(BAC_BTN_DEAL);
    ASSERT_TRUE(until([&] { return t().gameState == BAC_STATE_RESULT; }, 15));
    frames(30);
    std::vector<float> player, banker;
    for (eng::Node* card : card_faces())
        (card->getPositionX() < 240 ? player : banker).push_back(card->getPositionX() - 240);
    std::sort(player.begin(), player.end());
    std::sort(banker.begin(), banker.end());
    // The first two cards now stand at -80 and -64, moved from -64 and -48, and the third has
    // taken the freed place at -48.
    EXPECT_EQ(player, (std::vector<float>{-80, -64, -48}));
    EXPECT_EQ(banker, (std::vector<float>{48, 64}));
    Json::Value dump;
    table->dumpScreen(dump);
    EXPECT_EQ(dump["baccarat"]["playerCards"].size(), 3u);
    EXPECT_EQ(dump["baccarat"]["bankerCards"].size(), 2u);
    EXPECT_EQ(dump["baccarat"]["playerTotal"].asInt(), 6);
}

// The lost stakes fly from the zones past the coup's cards to the dealer; the cards stay in front of them.
TEST_F(BaccaratTableScene, SettledChipsFlyUnderTheCards) {
    open_table();
    // The natural ends the drawing, so four cards stay on the table and the last two ranks go
    // unused.
    arrange({"2", "9", "3", "K", "K", "K"}); // player 5, banker a natural 9
    tap({121, 330});
    ASSERT_TRUE(until([&] { return t().look.buttons[BAC_BTN_DEAL].enabled; }, 2));
    table->rules().cb_gamebtn_touched(BAC_BTN_DEAL);
    ASSERT_TRUE(until([&] { return t().gameState == BAC_STATE_RESULT; }, 15));
    // A node counts as flying when it was visible in the previous frame too and has moved since.
    // One that has just appeared has no earlier position and is skipped for that frame.
    std::map<eng::Node*, eng::Vec2> before;
    int flying = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        std::map<eng::Node*, eng::Vec2> now;
        for (eng::Node* child : table->getChildren())
            if (child->isVisible())
                now[child] = child->getPosition();
        const std::vector<eng::Node*> cards = card_faces();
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
    // Without this the test would also pass if no chip had moved at all.
    EXPECT_GT(flying, 0);
}

// The open history board covers the seats, their bet plates with them; closed, the plates are back.
TEST_F(BaccaratTableScene, TheOpenHistoryBoardHidesTheSeatsBetPlates) {
    open_table();
    auto plates_shown = [&] {
        int shown = 0;
        for (eng::Node* child : table->getChildren())
            if (child->getName() == "baccarat/Bet.webp" && child->isVisible())
                ++shown;
        return shown;
    };
    ASSERT_EQ(plates_shown(), static_cast<int>(std::size(kBacComputerSeats)));
    tap({10, 200});
    ASSERT_TRUE(until([&] { return t().historyOpen && !t().historyMoving; }, 1));
    frames(2);
    EXPECT_EQ(plates_shown(), 0);
    // The tab travels with the board, so the closing tap lies 60 points higher than the opening
    // one.
    tap({10, 260});
    ASSERT_TRUE(until([&] { return t().historyCollapsed && !t().historyMoving; }, 1));
    frames(2);
    EXPECT_EQ(plates_shown(), static_cast<int>(std::size(kBacComputerSeats)));
}

// The history board's tab as the player sees it: the opaque part of the board's picture above its full-width
// body, in table points where the board stands now.
class BaccaratHistoryTab : public BaccaratTableScene {
protected:
    eng::Sprite* board() const {
        for (eng::Node* child : table->getChildren())
            if (child->getName() == "baccarat/History.webp")
                return static_cast<eng::Sprite*>(child);
        return nullptr;
    }
    static bool opaque(const eng::Texture* texture, int x, int y) { return texture->pixelAt(x, y).a > 0; }
    // The board's picture pixel under a table point, or {-1, -1} outside it.
    static std::pair<int, int> pixel_under(const eng::Sprite* sprite, eng::Vec2 at) {
        const eng::Rect box = sprite->getBoundingBox();
        const eng::Texture* texture = sprite->getTexture();
        const int x = static_cast<int>((at.x - box.minX()) / box.size.width * texture->getPixelsWide());
        const int y = static_cast<int>((box.maxY() - at.y) / box.size.height * texture->getPixelsHigh());
        if (x < 0 || y < 0 || x >= texture->getPixelsWide() || y >= texture->getPixelsHigh())
            return {-1, -1};
        return {x, y};
    }
    // Rows are scanned from the top until one is opaque across the whole width; that row starts
    // the body. The tab is the bounding box of the opaque pixels above it, converted to table
    // points.
    eng::Rect tab() const {
        const eng::Sprite* sprite = board();
        const eng::Texture* texture = sprite->getTexture();
        const int w = texture->getPixelsWide();
        int bodyTop = 0;
        for (bool full = false; !full && bodyTop < texture->getPixelsHigh(); ++bodyTop) {
            full = true;
            for (int x = 0; x < w && full; ++x)
                full = opaque(texture, x, bodyTop);
        }
        // The loop steps once more after finding the full row: if row 20 is the first full one, it
        // ends with 21.
        --bodyTop;
        int x0 = w, x1 = -1, y0 = bodyTop, y1 = -1;
        for (int y = 0; y < bodyTop; ++y)
            for (int x = 0; x < w; ++x)
                if (opaque(texture, x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        const eng::Rect box = sprite->getBoundingBox();
        // One scale serves both axes, so the board must be drawn without distortion.
        const float scale = box.size.width / static_cast<float>(w);
        // x1 and y1 are the last opaque pixels themselves, hence the + 1: columns 10 to 29 make a
        // width of 20.
        return {box.minX() + static_cast<float>(x0) * scale, box.maxY() - static_cast<float>(y1 + 1) * scale,
                static_cast<float>(x1 + 1 - x0) * scale, static_cast<float>(y1 + 1 - y0) * scale};
    }
    eng::Vec2 middle(const eng::Rect& r) const { return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}; }
    void settle() {
        ASSERT_TRUE(until([&] { return !t().historyMoving; }, 1));
        frames(2);
    }
};

// The collapsed board lies right under the seat panels: its tab leaves the user's balance on the "You"
// panel uncovered, however long the amount.
TEST_F(BaccaratHistoryTab, NeverCoversTheUsersMoneyOnTheYouPanel) {
    for (long long money : {100000LL, 999999999999LL}) {
        ex_lMyMoney = money;
        // Gives the panel a frame to show the new amount before its label is searched for by that
        // text.
        frames(1);
        const std::string shown = commaNumber(money);
        const eng::Label* label = nullptr;
        for (eng::Node* child : table->getChildren())
            if (child->getName() == "blackjack_table/Info.webp" && child->isVisible())
                for (eng::Node* inner : child->getChildren())
                    if (auto* l = dynamic_cast<eng::Label*>(inner); l && l->getString() == shown)
                        label = l;
        ASSERT_NE(label, nullptr) << shown;
        const eng::Rect local = label->getBoundingBox();
        // The label's box is in its parent's coordinates, so the parent does the conversion.
        const eng::Vec2 from = label->getParent()->convertToWorldSpace({local.minX(), local.minY()});
        const eng::Vec2 to = label->getParent()->convertToWorldSpace({local.maxX(), local.maxY()});
        const eng::Texture* texture = board()->getTexture();
        int covered = 0;
        // Samples the label's whole box every half point, including the gaps between digits, which
        // is stricter than testing the digits alone.
        for (float y = from.y; y <= to.y; y += 0.5f)
            for (float x = from.x; x <= to.x; x += 0.5f)
                if (const auto [px, py] = pixel_under(board(), {x, y}); px >= 0 && opaque(texture, px, py))
                    ++covered;
        EXPECT_EQ(covered, 0) << shown;
    }
}

// A tap on the tab where it is drawn moves the board, open or collapsed, and the tab's arrow points the way
// the board will go.
TEST_F(BaccaratHistoryTab, ATapWhereItIsDrawnMovesTheBoardAndItsArrowPointsThatWay) {
    open_table();
    const eng::Node* arrow = nullptr;
    for (eng::Node* child : board()->getChildren())
        if (child->getName() == "baccarat/HistoryArrow.webp")
            arrow = child;
    ASSERT_NE(arrow, nullptr);
    // The arrow's picture points up: its top row is its narrowest.
    const auto* arrowTexture = static_cast<const eng::Sprite*>(arrow)->getTexture();
    auto inked = [&](int y) {
        int n = 0;
        for (int x = 0; x < arrowTexture->getPixelsWide(); ++x)
            n += opaque(arrowTexture, x, y) ? 1 : 0;
        return n;
    };
    // Compares rows one in from the top and bottom edges; the rotation checks below rely on the
    // picture pointing up.
    ASSERT_LT(inked(1), inked(arrowTexture->getPixelsHigh() - 2));

    // The order matters: the board starts collapsed, so the first tap opens it and the second
    // closes it.
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "opening" : "closing");
        EXPECT_FLOAT_EQ(arrow->getRotation(), open ? 0 : 180);
        // Measured anew in each round, because the board has moved since the last one.
        const eng::Rect drawn = tab();
        const eng::Rect around = arrow->getBoundingBox();
        const eng::Vec2 low = board()->convertToWorldSpace({around.minX(), around.minY()});
        const eng::Vec2 high = board()->convertToWorldSpace({around.maxX(), around.maxY()});
        // Sideways the arrow must lie wholly within the tab; vertically an overlap is enough.
        EXPECT_TRUE(std::min(low.y, high.y) < drawn.maxY() && std::max(low.y, high.y) > drawn.minY() &&
                    std::min(low.x, high.x) >= drawn.minX() && std::max(low.x, high.x) <= drawn.maxX())
            << "the arrow lies on the tab";
        tap(middle(drawn));
        settle();
        EXPECT_EQ(t().historyOpen, open);
    }
}

TEST_F(BaccaratTableScene, LeavingDuringBettingRefundsAndGoesToTheSelectScreen) {
    open_table();
    tap({240, 400});
    // The stake leaves the balance when the bet is placed; if it did not, the refund check below
    // would prove nothing.
    ASSERT_LT(ex_lMyMoney, 100000);
    eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
    frames(2);
    ASSERT_EQ(ex_cPopupType, kBacPopupLeaveTable);
    table->popupbtn_touched(kBacPopupYes);
    // Checked before another frame runs: the refund is part of answering the popup, not of the
    // scene change that follows.
    EXPECT_EQ(ex_lMyMoney, 100000);
    ASSERT_TRUE(until([&] { return front() == "SelectLayer"; }, 2));
}

} // namespace
