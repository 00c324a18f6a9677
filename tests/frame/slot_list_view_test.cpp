/*
 * Checks the list view that shows a reel, in a running scene, by the symbols that end up in its
 * window. The fixture builds the strip and its stop positions; a test then places the reel with
 * setNumberPos or spins it with setSlotNumber, steps frames, and compares the visible cells and
 * the number of stop callbacks.
 */
#include "frame/slot_list_view.h"

#include "engine/director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kSymbols = 17;
constexpr float kSymbolHeight = 74;
// Slightly less than three cells (222), so the third symbol is cut off by 4 points at the bottom.
constexpr float kWindowHeight = 218;

// The slot machine's reel in a running scene: 34 cells tagged with their symbol index, the strip twice.
class SlotListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::get().runWithScene(scene);
        reel = SlotListView::create(kSymbols);
        reel->setContentSize({100, kWindowHeight});
        // The second copy lets the reel jump by one strip length, 17 * 74 = 1258, without a
        // visible change.
        for (int i = 0; i < 2 * kSymbols; ++i) {
            eng::Node* cell = eng::Node::create();
            cell->setContentSize({100, kSymbolHeight});
            cell->setTag(i % kSymbols);
            reel->pushBackItem(cell);
        }
        reel->setWheelSpeed(18);
        reel->setRefreshBottomPos(-2298);
        // Symbol 0 would fall on the wrap threshold itself, so it rests one strip length higher,
        // at -1040, where the second copy's symbol 0 tops the window.
        reel->setStopPos(0, -2298 + kSymbolHeight * kSymbols);
        for (int k = 1; k < kSymbols; ++k)
            reel->setStopPos(static_cast<char>(k), -2298 + kSymbolHeight * static_cast<float>(k));
        reel->setStopCallback([this](SlotListView* stopped) {
            EXPECT_EQ(stopped, reel);
            ++stops;
        });
        scene->addChild(reel);
    }
    void TearDown() override { eng::Director::get().reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::get().mainLoopStep(1.0f / 60);
    }

    // The symbols whose cell starts inside the window, top to bottom.
    std::vector<int> shownSymbols() const {
        std::vector<std::pair<float, int>> shown;
        const float innerY = reel->getInnerContainerPosition().y;
        for (std::size_t i = 0; i < reel->getItemCount(); ++i) {
            const eng::Node* cell = reel->getItem(i);
            const float cellTop = innerY + cell->getPositionY() + kSymbolHeight / 2;
            // A resting reel has cell tops at 218, 144, 70 and -4, of which the first three count.
            // The half point absorbs float rounding. Tops are stored negated so that an ascending
            // sort runs from top to bottom.
            if (cellTop > 0.5f && cellTop <= kWindowHeight + 0.5f)
                shown.push_back({-cellTop, cell->getTag()});
        }
        std::sort(shown.begin(), shown.end());
        std::vector<int> symbols;
        for (const auto& s : shown)
            symbols.push_back(s.second);
        return symbols;
    }

    eng::Scene* scene = nullptr;
    SlotListView* reel = nullptr;
    int stops = 0;
};

TEST_F(SlotListViewTest, NumberPositionShowsThatSymbolAndTheNextTwo) {
    for (int k = 0; k < kSymbols; ++k) {
        reel->setNumberPos(static_cast<char>(k));
        EXPECT_EQ(shownSymbols(), (std::vector<int>{k, (k + 1) % kSymbols, (k + 2) % kSymbols})) << "index " << k;
    }
    frames(5);
    EXPECT_EQ(stops, 0);
}

TEST_F(SlotListViewTest, StopCallbackFiresOncePerSpinAndTheReelRestsOnTheTarget) {
    reel->setNumberPos(3);
    reel->setSlotNumber(11);
    frames(600);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(reel->motion().mode(), ReelMotion::Idle);
    EXPECT_EQ(shownSymbols().front(), 11);

    reel->setSlotNumber(0);
    frames(600);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(shownSymbols().front(), 0);
}

TEST_F(SlotListViewTest, PlacingDuringASpinCancelsItsCallback) {
    reel->setSlotNumber(6);
    // About 0.67 s, while the spin is still under way; a stop before the placement would be
    // counted too.
    frames(40);
    reel->setNumberPos(9);
    frames(600);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(shownSymbols().front(), 9);
}

TEST_F(SlotListViewTest, CallbackMayTakeTheReelOffTheScreen) {
    reel->setStopCallback([this](SlotListView* stopped) {
        ++stops;
        // This may drop the last reference while the reel is still in its own update, so the view
        // has to outlive its callback. The checks below use the scene, not the reel pointer.
        stopped->removeFromParent();
    });
    reel->setSlotNumber(2);
    frames(600);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(SlotListViewTest, DownwardScrollWrapsLikeTheSpin) {
    reel->setNumberPos(1); // -2224
    // -2324 lies below the threshold of -2298, so one strip length is added, giving -1066; the
    // next 10 points need no wrap.
    reel->scrollBy(-100);
    EXPECT_FLOAT_EQ(reel->getInnerContainerPosition().y, -2324 + 1258);
    reel->scrollBy(-10);
    EXPECT_FLOAT_EQ(reel->getInnerContainerPosition().y, -1076);
}

} // namespace
