/*
 * Plays the real slot machine scene through taps and checks what the player gets: where nodes lie
 * on the screen, which pictures are visible, where the reels rest and what the balance is. The
 * fixture confirms the class popup and holds its own clock, because the stops of a spin follow
 * from the second it starts in. A spin test therefore stakes lines, moves the clock with
 * arrange_stops, presses Spin and lets the scene run until the wanted state. Pictures are found by
 * node name, with shown_named for visible ones directly on the table and all_named for the whole
 * tree.
 */
#include "../support/table_scene_test.h"
#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/menu.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "frame/popup_rules.h"
#include "frame/slot_list_view.h"
#include "slot/rules/slot_reels.h"
#include "slot/scene/slotmachine_layer.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The real machine in a running scene, with a clock the test sets, opened at a bet unit of 1,000.
class SlotmachineScene : public TableSceneTest<SlotmachineLayer> {
protected:
    void prepare() override { ex_cInfo[kInfoChipRow] = 0; } // bet unit 1,000
    std::time_t clockNow() const override { return m_now; }
    void SetUp() override {
        TableSceneTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so this one has to
        // stop by itself before it uses table.
        if (HasFatalFailure())
            return;
        table->popupbtn_touched(kTagOk);
        frames(1);
        ASSERT_EQ(m().gameState, SLOT_STATE_BETTING);
    }
    // The clock moves to a second whose seed draws these stops.
    void arrange_stops(int a, int b, int c) {
        const SlotStops wanted{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c)};
        // Starts with the current second and only goes forward. The search has no upper limit, so
        // the stops must be ones that draw_stops can return.
        for (std::time_t t = m_now;; ++t) {
            std::srand(static_cast<unsigned>(t));
            if (draw_stops() == wanted) {
                m_now = t;
                return;
            }
        }
    }
    // Looks only at the table's direct children and at each node's own visible flag; a picture
    // nested deeper isn't counted.
    std::vector<eng::Node*> shown_named(const std::string& name) const {
        std::vector<eng::Node*> found;
        for (eng::Node* child : table->getChildren())
            if (child->getName() == name && child->isVisible())
                found.push_back(child);
        return found;
    }
    // Every node of the machine's tree with this name, shown or not.
    std::vector<const eng::Node*> all_named(const std::string& name) const {
        std::vector<const eng::Node*> found;
        // Held in a std::function so that the lambda can call itself. A parent is listed before
        // its children.
        std::function<void(const eng::Node*)> walk = [&](const eng::Node* node) {
            if (node->getName() == name)
                found.push_back(node);
            for (const eng::Node* child : node->getChildren())
                walk(child);
        };
        walk(table);
        return found;
    }
    // The live button showing this picture.
    const eng::Node* button(const std::string& picture) const {
        // A node that carries the name without being a MenuItem is passed over.
        for (const eng::Node* node : all_named(picture))
            if (dynamic_cast<const eng::MenuItem*>(node))
                return node;
        // This failure isn't fatal: returning the table gives the caller a node to measure, and
        // the test goes on to its other checks.
        ADD_FAILURE() << "no button " << picture;
        return table;
    }
    const SlotMachine& m() const { return table->rules().machine(); }

    std::time_t m_now = kClockStart;
};

// Places of the machine's buttons on the 480 x 800 design.
constexpr eng::Vec2 kBetPlus{82, 116};
constexpr eng::Vec2 kDouble{280, 88};
constexpr eng::Vec2 kSpin{390, 88};

// A node's picture on the screen, in design points.
eng::Rect screenBox(const eng::Node* node) {
    // Converting both corners, rather than adding the size to one, brings in the scale of the node
    // and its parents. Two corners describe the box only while the node isn't rotated.
    const eng::Vec2 low = node->convertToWorldSpace({0, 0});
    const eng::Size size = node->getContentSize();
    const eng::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    // The comparisons are strict, so boxes that merely share an edge don't overlap, such as one
    // ending at x = 100 and one starting there.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST_F(SlotmachineScene, ButtonsOfTheBottomRowStandApartOnTheScreen) {
    // The two auto pictures share one place; only one of them is ever shown.
    const std::vector<std::vector<const char*>> groups = {{"video/ButtonBet+.webp"},
                                                          {"video/ButtonBet-.webp"},
                                                          {"slot/AutoOn.webp", "slot/AutoOff.webp"},
                                                          {"slot/Double.webp"},
                                                          {"slot/Spin.webp"}};
    std::vector<std::pair<std::string, eng::Rect>> boxes;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const char* name : groups[g]) {
            const eng::Rect box = screenBox(button(name));
            EXPECT_GE(box.minX(), 0) << name;
            EXPECT_LE(box.maxX(), 480) << name;
            EXPECT_GE(box.minY(), 0) << name;
            // Here boxes holds only the earlier groups, as a group is added after its own checks.
            // The two auto pictures are thus compared with the other buttons but not with each
            // other.
            for (const auto& [other, otherBox] : boxes)
                EXPECT_FALSE(overlap(box, otherBox)) << name << " and " << other;
        }
        for (const char* name : groups[g])
            boxes.emplace_back(name, screenBox(button(name)));
    }
}

TEST_F(SlotmachineScene, PayTableEntriesLieInsideTheirFrame) {
    constexpr float kFrame = 6; // the pay table's gold edge, in points
    // This local name hides the fixture's table; all_named still walks the fixture's one.
    const std::vector<const eng::Node*> table = all_named("slot/Made.webp");
    ASSERT_EQ(table.size(), 1u);
    const eng::Rect frame = screenBox(table.front());
    for (int n = 1; n <= kSymbolCount; ++n) {
        const std::string name = "slot/Made" + std::to_string(n) + ".webp";
        const std::vector<const eng::Node*> entry = all_named(name);
        ASSERT_EQ(entry.size(), 1u) << name;
        const eng::Rect box = screenBox(entry.front());
        // The edge counts on all four sides: in a frame from x = 20 to 460, an entry has to lie
        // between 26 and 454.
        EXPECT_GE(box.minX(), frame.minX() + kFrame) << name;
        EXPECT_LE(box.maxX(), frame.maxX() - kFrame) << name;
        EXPECT_GE(box.minY(), frame.minY() + kFrame) << name;
        EXPECT_LE(box.maxY(), frame.maxY() - kFrame) << name;
    }
}

TEST_F(SlotmachineScene, ReelsStopInOrderOnTheDrawnStops) {
    tap(kBetPlus);
    ASSERT_EQ(m().lines, 1);
    arrange_stops(5, 9, 13);
    tap(kSpin);
    ASSERT_EQ(m().gameState, SLOT_STATE_STARTING);
    std::vector<int> order;
    ASSERT_TRUE(until(
        [&] {
            // A reel is recorded at the first check that finds it stopped. Two reels stopping
            // between the same two checks would be listed by index.
            for (int r = 0; r < kReelCount; ++r)
                if (m().reelStopped[r] && std::find(order.begin(), order.end(), r) == order.end())
                    order.push_back(r);
            return m().gameState == SLOT_STATE_RESULT;
        },
        10));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    const int stops[kReelCount] = {5, 9, 13};
    for (int r = 0; r < kReelCount; ++r) {
        const SlotListView* reel = table->reel(r);
        EXPECT_EQ(reel->motion().mode(), ReelMotion::Idle);
        // The strip has to rest where its own motion places the drawn stop, so the picture agrees
        // with the draw and not just with the order.
        EXPECT_FLOAT_EQ(reel->getInnerContainerPosition().y, reel->motion().stopPos(stops[r])) << "reel " << r;
    }
}

TEST_F(SlotmachineScene, DoubledMarkersShowOnExactlyTheDoubledLines) {
    for (int i = 0; i < 3; ++i)
        tap(kBetPlus);
    tap(kDouble);
    // This line is staked after Double and stays single, so 3 x 4 = 12 doubled markers are
    // expected below, not 16.
    tap(kBetPlus);
    ASSERT_EQ(m().lines, 4);
    // Four markers per line: lines 1 to 3 in the row colour, line 4 in its own.
    EXPECT_EQ(shown_named("slot/BetPoinOn2.webp").size(), 12u);
    EXPECT_EQ(shown_named("slot/BetPoinOn1.webp").size(), 4u);
    EXPECT_EQ(shown_named("slot/BetPoinOn3.webp").size(), 0u);
    EXPECT_EQ(shown_named("slot/BetPoinOn5.webp").size(), 12u);
    EXPECT_EQ(shown_named("slot/BetPoinOn4.webp").size(), 0u);
}

TEST_F(SlotmachineScene, AWinningDiagonalLightsItsOwnWinLine) {
    for (int i = 0; i < 5; ++i)
        tap(kBetPlus);
    arrange_stops(1, 0, 16); // crowns from the top left down to the bottom right: line 4
    tap(kSpin);
    // Reaching the result state isn't enough: the pictures are checked once its tick has come to
    // 2.
    ASSERT_TRUE(until([&] { return m().gameState == SLOT_STATE_RESULT && m().tick >= 2; }, 10));
    EXPECT_EQ(shown_named("slot/LineMade1.webp").size(), 1u);
    EXPECT_EQ(shown_named("slot/LineMade2.webp").size(), 0u);
    EXPECT_EQ(shown_named("slot/LineMade3.webp").size(), 0u);
    EXPECT_TRUE(shown_named("slot/Made1.webp").empty()) << "the crown's entry blinks";
    // 100,000 less five stakes of 1,000, plus 30,000 for the win, makes 125,000.
    EXPECT_EQ(ex_lMyMoney, 100000 - 5000 + 30000);
}

TEST_F(SlotmachineScene, LeavingRefundsTheStakesAndTakesNoMoreInput) {
    tap(kBetPlus);
    tap(kBetPlus);
    ASSERT_EQ(ex_lMyMoney, 98000);
    backKey();
    ASSERT_EQ(ex_cPopupType, kPopupLeaveTable);
    // Yes has to pay both stakes of 1,000 back at once, before the test waits for the next scene.
    table->popupbtn_touched(kTagYes);
    EXPECT_EQ(ex_lMyMoney, 100000);
    // Tapped before the wait for the select screen; a bet still accepted here would bring the
    // balance down to 99,000.
    tap(kBetPlus);
    EXPECT_EQ(ex_lMyMoney, 100000);
    ASSERT_TRUE(until([&] { return front() == "SelectLayer"; }, 1));
}

} // namespace
