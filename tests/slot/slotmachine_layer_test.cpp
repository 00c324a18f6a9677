#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "bonus/slot_list_view.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/menu.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "frame/popup_rules.h"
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

class StandInScreen : public eng::Layer, public ScreenInfo {
public:
    explicit StandInScreen(std::string name) : m_name(std::move(name)) {}
    const char* screenName() const override { return m_name.c_str(); }

private:
    std::string m_name;
};

// The real machine in a running scene: fresh player state and save files, the generated resources, a clock
// the test sets, and stand-ins for the screens it leaves to.
class SlotmachineScene : public ::testing::Test {
protected:
    void SetUp() override {
        reset_player_state();
        stakes_dealt();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-slotlayer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        set_writable_directory(m_dir.string() + "/");
        infoRead();
        moneyInfoRead();
        ex_cInfo[kInfoChipRow] = 0; // bet unit 1,000
        set_game_clock({[this] { return m_now; }, {}});
        set_minmax_bet();
        const char* resources = std::getenv("LUMARO_RESOURCES");
        ASSERT_NE(resources, nullptr) << "LUMARO_RESOURCES names the generated resources";
        eng::FileSystem::get().setResourceRoot(resources);
        ASSERT_TRUE(eng::SpriteFrameCache::get().addSpriteFramesWithFile("gfx/chip.plist"));
        for (auto [screen, name] : {std::pair{Screen::Select, "SelectLayer"}, std::pair{Screen::Allin, "AllinLayer"}})
            register_screen(screen, [name] {
                eng::Scene* scene = eng::Scene::create();
                scene->addChild(new StandInScreen(name));
                return scene;
            });
        eng::Scene* scene = SlotmachineLayer::createScene();
        machine = static_cast<SlotmachineLayer*>(scene->getChildren().front());
        eng::Director::get().runWithScene(scene);
        frames(1);
        machine->popupbtn_touched(kTagOk);
        frames(1);
        ASSERT_EQ(m().gameState, SLOT_STATE_BETTING);
    }

    void TearDown() override {
        eng::Director::get().reset();
        unregister_all_screens();
        eng::SpriteFrameCache::get().removeAll();
        eng::TextureCache::get().removeAll();
        eng::FontLibrary::get().closeAll();
        set_game_clock({});
        stakes_dealt();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
        reset_player_state();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::get().mainLoopStep(1.0f / 60);
    }
    bool until(const std::function<bool()>& reached, float limit = 30) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (reached())
                return true;
            frames(1);
        }
        return reached();
    }
    void tap(eng::Vec2 at) {
        eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
        events.dispatchTouch(eng::TouchPhase::Began, at);
        frames(1);
        events.dispatchTouch(eng::TouchPhase::Ended, at);
        frames(1);
    }
    void backKey() {
        eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
        eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, false);
        frames(1);
    }
    // The clock moves to a second whose seed draws these stops.
    void arrange_stops(int a, int b, int c) {
        const SlotStops wanted{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c)};
        for (std::time_t t = m_now;; ++t) {
            std::srand(static_cast<unsigned>(t));
            if (draw_stops() == wanted) {
                m_now = t;
                return;
            }
        }
    }
    std::vector<eng::Node*> shown_named(const std::string& name) const {
        std::vector<eng::Node*> found;
        for (eng::Node* child : machine->getChildren())
            if (child->getName() == name && child->isVisible())
                found.push_back(child);
        return found;
    }
    // Every node of the machine's tree with this name, shown or not.
    std::vector<const eng::Node*> all_named(const std::string& name) const {
        std::vector<const eng::Node*> found;
        std::function<void(const eng::Node*)> walk = [&](const eng::Node* node) {
            if (node->getName() == name)
                found.push_back(node);
            for (const eng::Node* child : node->getChildren())
                walk(child);
        };
        walk(machine);
        return found;
    }
    // The live button showing this picture.
    const eng::Node* button(const std::string& picture) const {
        for (const eng::Node* node : all_named(picture))
            if (dynamic_cast<const eng::MenuItem*>(node))
                return node;
        ADD_FAILURE() << "no button " << picture;
        return machine;
    }
    std::string front() const {
        const ScreenInfo* info = running_screen_info();
        return info ? info->screenName() : "";
    }
    const SlotMachine& m() const { return machine->rules().machine(); }

    SlotmachineLayer* machine = nullptr;
    std::filesystem::path m_dir;
    std::time_t m_now = 1798020000;
};

// Places of the machine's buttons on the 480 x 800 design.
constexpr eng::Vec2 kBetPlus{82, 116};
constexpr eng::Vec2 kDouble{280, 88};
constexpr eng::Vec2 kSpin{390, 88};

// A node's picture on the screen, in design points.
eng::Rect screenBox(const eng::Node* node) {
    const eng::Vec2 low = node->convertToWorldSpace({0, 0});
    const eng::Size size = node->getContentSize();
    const eng::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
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
            for (const auto& [other, otherBox] : boxes)
                EXPECT_FALSE(overlap(box, otherBox)) << name << " and " << other;
        }
        for (const char* name : groups[g])
            boxes.emplace_back(name, screenBox(button(name)));
    }
}

TEST_F(SlotmachineScene, PayTableEntriesLieInsideTheirFrame) {
    constexpr float kFrame = 6; // the pay table's gold edge, in points
    const std::vector<const eng::Node*> table = all_named("slot/Made.webp");
    ASSERT_EQ(table.size(), 1u);
    const eng::Rect frame = screenBox(table.front());
    for (int n = 1; n <= kSymbolCount; ++n) {
        const std::string name = "slot/Made" + std::to_string(n) + ".webp";
        const std::vector<const eng::Node*> entry = all_named(name);
        ASSERT_EQ(entry.size(), 1u) << name;
        const eng::Rect box = screenBox(entry.front());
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
            for (int r = 0; r < kReelCount; ++r)
                if (m().reelStopped[r] && std::find(order.begin(), order.end(), r) == order.end())
                    order.push_back(r);
            return m().gameState == SLOT_STATE_RESULT;
        },
        10));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    const int stops[kReelCount] = {5, 9, 13};
    for (int r = 0; r < kReelCount; ++r) {
        const SlotListView* reel = machine->reel(r);
        EXPECT_EQ(reel->motion().mode(), ReelMotion::Idle);
        EXPECT_FLOAT_EQ(reel->getInnerContainerPosition().y, reel->motion().stopPos(stops[r])) << "reel " << r;
    }
}

TEST_F(SlotmachineScene, DoubledMarkersShowOnExactlyTheDoubledLines) {
    for (int i = 0; i < 3; ++i)
        tap(kBetPlus);
    tap(kDouble);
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
    ASSERT_TRUE(until([&] { return m().gameState == SLOT_STATE_RESULT && m().tick >= 2; }, 10));
    EXPECT_EQ(shown_named("slot/LineMade1.webp").size(), 1u);
    EXPECT_EQ(shown_named("slot/LineMade2.webp").size(), 0u);
    EXPECT_EQ(shown_named("slot/LineMade3.webp").size(), 0u);
    EXPECT_TRUE(shown_named("slot/Made1.webp").empty()) << "the crown's entry blinks";
    EXPECT_EQ(ex_lMyMoney, 100000 - 5000 + 30000);
}

TEST_F(SlotmachineScene, LeavingRefundsTheStakesAndTakesNoMoreInput) {
    tap(kBetPlus);
    tap(kBetPlus);
    ASSERT_EQ(ex_lMyMoney, 98000);
    backKey();
    ASSERT_EQ(ex_cPopupType, kPopupLeaveTable);
    machine->popupbtn_touched(kTagYes);
    EXPECT_EQ(ex_lMyMoney, 100000);
    tap(kBetPlus);
    EXPECT_EQ(ex_lMyMoney, 100000);
    ASSERT_TRUE(until([&] { return front() == "SelectLayer"; }, 1));
}

} // namespace
