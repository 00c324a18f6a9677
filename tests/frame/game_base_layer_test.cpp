/*
 * Puts tables built on the game base through the balance count-up, the grade captions, the bet
 * chip stacks and the way out of the screen. A test usually writes the ex_ globals first, shows a
 * ProbeTableLayer, and then steps frames by hand so that every timer tick lands at a known point.
 * A win travels from ex_lMyMoney and ex_lTmpMyMoney through setPlusMoney and m_nCountStep into the
 * money timer, which moves the label until the counted balance meets the real one. The stack tests
 * hold the sprite pointer themselves and check how the layer fills, replaces and clears it.
 */
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/money_counter.h"
#include "frame/popup_rules.h"
#include "frame_layer_fixture.h"
#include "state/grades.h"
#include "state/save_files.h"
#include "test_layers.h"

#include <functional>
#include <json/value.h>
#include <optional>

namespace {

using GameBaseLayerTest = FrameLayerTest;

// Looks the frame up in the shared cache, so a comparison with a sprite's frame is one of
// pointers: the sprite must use that very frame object, not one that looks alike.
eng::SpriteFrame* chipFrame(const std::string& name) {
    return eng::SpriteFrameCache::get().getSpriteFrameByName(name);
}

TEST_F(GameBaseLayerTest, TableStartsWaitingForTheClassPopupWithTheMiddleChipSelected) {
    // Raised before the table exists, so the zero expected below can only come from building and
    // showing it.
    ex_bCall = 1;
    ex_cInfo[kInfoChipRow] = 2;
    auto* layer = show(ProbeTableLayer::make());
    EXPECT_EQ(layer->m_cState, 1);
    EXPECT_EQ(layer->screenState(), 1);
    EXPECT_EQ(ex_bCall, 0);
    // The stored chip row must reach both the global offset and the rack, or the two would
    // disagree about the chip being bet.
    EXPECT_EQ(ex_cTmpChipOffset, 2);
    EXPECT_EQ(layer->m_chipRack.selected(), 2);
    EXPECT_FALSE(layer->m_winChipsA->isVisible());
    EXPECT_FALSE(layer->m_winLabel->isVisible());
    EXPECT_EQ(layer->m_gradeMoneyLabels[0]->getString(), "0");
    EXPECT_EQ(layer->m_gradeMoneyLabels[1]->getString(), "200K");
    Json::Value dump;
    layer->dumpScreen(dump);
    EXPECT_EQ(dump["selectedChip"].asInt(), 2);
    EXPECT_FALSE(dump["countingUp"].asBool());
    EXPECT_FALSE(dump["levelUp"].asBool());
}

TEST_F(GameBaseLayerTest, GradeCaptionsUnderTheBadgesFollowTheGrade) {
    struct Case {
        std::int8_t grade;
        const char* current;
        const char* next; // nullptr: the label is gone
    } cases[] = {{1, "200K", "1.5M"}, {3, "5M", "50M"}, {4, "50M", "300M"}, {5, "300M", nullptr}};
    // The grade is written before each table is built, so these captions are the ones set up with
    // the table and not the result of a later refresh.
    for (const Case& c : cases) {
        ex_cInfo[kInfoGrade] = c.grade;
        auto* layer = show(ProbeTableLayer::make());
        EXPECT_EQ(layer->m_gradeMoneyLabels[0]->getString(), c.current);
        if (c.next) {
            // Stops the test here if the label is absent, because the next line reads through the
            // pointer.
            ASSERT_NE(layer->m_gradeMoneyLabels[1], nullptr);
            EXPECT_EQ(layer->m_gradeMoneyLabels[1]->getString(), c.next);
        } else {
            EXPECT_EQ(layer->m_gradeMoneyLabels[1], nullptr);
        }
        layer->removeFromParent();
    }
    // A rise to the top grade at the table removes the next caption.
    ex_cInfo[kInfoGrade] = 4;
    auto* layer = show(ProbeTableLayer::make());
    ex_cInfo[kInfoGrade] = 5;
    // Rereads the grade on a living table. The pointer itself has to become null as well, since a
    // null entry is how the top grade's missing caption is recognised.
    layer->setLvlMoneyTxt();
    EXPECT_EQ(layer->m_gradeMoneyLabels[0]->getString(), "300M");
    EXPECT_EQ(layer->m_gradeMoneyLabels[1], nullptr);
}

// Credits a win the way every table does and returns each balance the label shows until the timer stops.
std::vector<std::string> countUp(const std::function<void()>& frame, ProbeTableLayer* layer, std::int64_t win,
                                 bool& chipSound) {
    // The old balance has to be copied before the win is added. With 50,000 and a win of 1,000 the
    // counter starts at 50,000 and heads for 51,000; in the other order there would be nothing
    // left to count.
    ex_lTmpMyMoney = ex_lMyMoney;
    ex_lMyMoney += win;
    layer->setPlusMoney(win);
    layer->m_nCountStep = moneyCountStep(win);
    std::vector<std::string> shown;
    chipSound = false;
    // The limit of 600 frames, ten seconds at three frames per 0.05 s tick, ends the loop even if
    // the timer never stops.
    for (int guard = 0; guard < 600 && layer->isMoneyTimerRunning(); ++guard) {
        const unsigned played = eng::Audio::get().effectsPlayed();
        frame();
        // Both conditions are needed: the last effect alone could be one played in an earlier
        // frame, and the count alone could have risen for another sound.
        if (eng::Audio::get().effectsPlayed() > played && eng::Audio::get().lastEffect() == "snd/chip_add.ogg")
            chipSound = true;
        // Several frames pass between two ticks, so a text is stored only when it differs from the
        // last one. The first entry is the old balance, which stays on the label while the pile
        // rises.
        const std::string text = layer->m_moneyLabel->getString();
        if (shown.empty() || shown.back() != text)
            shown.push_back(text);
    }
    return shown;
}

TEST_F(GameBaseLayerTest, WinOfAThousandRisesThenCountsUpInHundreds) {
    ex_lMyMoney = 50000;
    auto* layer = show(ProbeTableLayer::make());
    layer->view_user_ownmoney();
    bool chipSound = false;
    // Stepping frames is a fixture method, so the free helper receives it wrapped in a lambda.
    const std::vector<std::string> shown = countUp([this] { frames(1); }, layer, 1000, chipSound);
    EXPECT_EQ(shown, (std::vector<std::string>{"50,000", "50,100", "50,200", "50,300", "50,400", "50,500", "50,600",
                                               "50,700", "50,800", "50,900", "51,000"}));
    EXPECT_TRUE(chipSound);
    EXPECT_EQ(layer->m_winLabel->getString(), "+ 1,000");
    EXPECT_FALSE(layer->m_winLabel->isVisible());
    EXPECT_FALSE(layer->isMoneyTimerRunning());
}

TEST_F(GameBaseLayerTest, WinOfTenHundredFiveEndsOnTheExactBalance) {
    ex_lMyMoney = 50000;
    auto* layer = show(ProbeTableLayer::make());
    layer->view_user_ownmoney();
    bool chipSound = false;
    const std::vector<std::string> shown = countUp([this] { frames(1); }, layer, 1005, chipSound);
    // The step is 100, so ten steps reach 51,000 and one more lands on 51,005. With the starting
    // 50,000 that makes twelve texts, and index 10 is the last round one.
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown[10], "51,000");
    EXPECT_EQ(shown.back(), "51,005");
}

TEST_F(GameBaseLayerTest, WinAboveThirtyTwoBitsCountsUpInTenthsToTheExactBalance) {
    // A 100,000,000 straight returning stake plus 35 times at the top grade.
    ex_lMyMoney = 1000000000;
    auto* layer = show(ProbeTableLayer::make());
    layer->view_user_ownmoney();
    bool chipSound = false;
    const std::vector<std::string> shown = countUp([this] { frames(1); }, layer, 3600000000LL, chipSound);
    EXPECT_EQ(layer->m_winLabel->getString(), "+ 3,600,000,000");
    EXPECT_EQ(shown, (std::vector<std::string>{"1,000,000,000", "1,360,000,000", "1,720,000,000", "2,080,000,000",
                                               "2,440,000,000", "2,800,000,000", "3,160,000,000", "3,520,000,000",
                                               "3,880,000,000", "4,240,000,000", "4,600,000,000"}));
    EXPECT_EQ(ex_lMyMoney, 4600000000LL);
    // When the count is over, the counted balance has caught up with the real one.
    EXPECT_EQ(ex_lTmpMyMoney, 4600000000LL);
}

TEST_F(GameBaseLayerTest, WinDisplayRisesAndFadesBeforeTheCount) {
    auto* layer = show(ProbeTableLayer::make());
    ex_lTmpMyMoney = ex_lMyMoney;
    ex_lMyMoney += 123456;
    layer->setPlusMoney(123456);
    layer->m_nCountStep = moneyCountStep(123456);
    // Resting height of the pile. The label rests one point lower, at top - 145, which is why it
    // is expected at startY + 11 when the pile is at startY + 12.
    const float startY = layer->top() - 144;
    EXPECT_EQ(layer->m_winLabel->getString(), "+ 123,456");
    // For this amount the x works out as 101.5 - 33 - 3 = 65.5 points to the right of cx.
    EXPECT_EQ(layer->m_winLabel->getPosition(), eng::Vec2(layer->cx() + 101.5f - 5.5f * 6 - 3, layer->top() - 145));
    EXPECT_TRUE(layer->m_winChipsA->isVisible());

    frames(3 * 19); // 19 ticks of 0.05 s: still
    EXPECT_FLOAT_EQ(layer->m_winChipsA->getPositionY(), startY);
    // Ticks 20, 21 and 22 each lift by 4 points, which gives 12. The pile loses 10 opacity on each
    // of them, 255 - 30 = 225; the label starts fading one tick later, 255 - 20 = 235.
    frames(3 * 3); // tick 22: 12 up, second frame
    EXPECT_FLOAT_EQ(layer->m_winChipsB->getPositionY(), startY + 12);
    EXPECT_FLOAT_EQ(layer->m_winLabel->getPositionY(), startY + 11);
    EXPECT_TRUE(layer->m_winChipsB->isVisible());
    EXPECT_FALSE(layer->m_winChipsA->isVisible());
    EXPECT_EQ(layer->m_winChipsB->getOpacity(), 225);
    EXPECT_EQ(layer->m_winLabel->getOpacity(), 235);
    frames(3 * 7); // tick 29: gone
    EXPECT_FALSE(layer->m_winChipsA->isVisible());
    EXPECT_FALSE(layer->m_winChipsB->isVisible());
    EXPECT_FALSE(layer->m_winLabel->isVisible());
}

// The pile sits left of the label from its first character, "+", for short and long amounts alike; a short
// amount leaves the pile in its usual place, and the label's right end never moves.
TEST_F(GameBaseLayerTest, WinPileNeverCoversTheWinLabel) {
    auto* layer = show(ProbeTableLayer::make());
    // Empty for the first amount, which has no earlier label to be compared with.
    std::optional<float> labelRight;
    // Runs from two digits to ten on the same layer, so each call also has to undo the placing
    // done for the amount before it.
    for (std::int64_t win : {10LL, 500LL, 50000LL, 123456LL, 100000000LL, 3600000000LL}) {
        layer->setPlusMoney(win);
        const eng::Rect label = layer->m_winLabel->getBoundingBox();
        for (eng::Sprite* pile : {layer->m_winChipsA, layer->m_winChipsB}) {
            const eng::Rect box = pile->getBoundingBox();
            EXPECT_LT(box.maxX(), label.minX()) << win;
            EXPECT_GE(box.minX(), layer->left()) << win;
            EXPECT_FLOAT_EQ(pile->getPositionY(), layer->top() - 144) << win;
        }
        if (win == 500) {
            EXPECT_FLOAT_EQ(layer->m_winChipsA->getPositionX(), layer->cx() + 35.5f);
        }
        if (labelRight) {
            // Compares with the previous amount's right edge and allows 6 points of difference
            // between neighbouring texts.
            EXPECT_NEAR(label.maxX(), *labelRight, 6) << win;
        }
        labelRight = label.maxX();
    }
}

TEST_F(GameBaseLayerTest, LeavingDuringTheCountUpStopsItAndRunsTheGradeCheck) {
    // 150,000 plus 100,000 makes 250,000, past the 200K that leads to grade 1, so a grade check
    // has something to find.
    ex_lMyMoney = 150000;
    auto* layer = show(ProbeTableLayer::make());
    ex_lTmpMyMoney = ex_lMyMoney;
    ex_lMyMoney += 100000;
    layer->setPlusMoney(100000);
    layer->m_nCountStep = moneyCountStep(100000);
    // 1.6 s is about 32 ticks: 29 for the pile and roughly three of the ten counting steps. The
    // assertion makes sure that leaving really interrupts a count.
    seconds(1.6f);
    ASSERT_TRUE(layer->isMoneyTimerRunning());
    layer->pre_replaceScene();
    EXPECT_FALSE(layer->isMoneyTimerRunning());
    EXPECT_EQ(current_grade(), 1);
    // The fourth byte of the saved file holds the grade, so the rise is on disk as well as in
    // memory before the next screen comes.
    EXPECT_EQ(fileBytes("lumaro.dat")[3], 1);
}

// Leaving starts at pre_replaceScene; the next screen follows later. In between the table hears nothing: no
// touch on any of its buttons or listeners and no key.
TEST_F(GameBaseLayerTest, OnceLeavingStartsTheTableTakesNoTouchOrKey) {
    auto* layer = show(ProbeTableLayer::make());
    int touches = 0, keys = 0;
    auto* child = eng::Node::create();
    child->setContentSize({480, 800});
    layer->addChild(child, 60);
    auto touch = std::make_shared<eng::TouchListener>();
    // The comma expression counts the touch and then returns true, which claims it.
    touch->onBegan = [&](const eng::Touch&) { return ++touches, true; };
    auto key = std::make_shared<eng::KeyListener>();
    key->onKeyPressed = [&](int) { ++keys; };
    eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
    // One listener hangs on a child and the other on the table itself, so silence has to cover the
    // whole tree below the table and not just its own listeners.
    events.addTouchListener(touch, child, -5);
    events.addKeyListener(key, layer);
    const eng::Vec2 shop{layer->cx() + 35.5f, layer->top() - 104};
    tap(shop);
    ASSERT_EQ(ex_cPopupType, kPopupShop) << "the shop button of the top bar answers before leaving";
    // Closes the shop again, so that a popup type other than none after leaving could only come
    // from the later tap.
    layer->popup_disable();
    events.dispatchKey(eng::KeyBack, true);
    // One tap has both opened the shop and reached the child, which proves that the listeners work
    // before silence is expected of them.
    ASSERT_EQ(touches, 1);
    ASSERT_EQ(keys, 1);

    layer->pre_replaceScene();
    EXPECT_TRUE(layer->isLeaving());
    tap({240, 400});
    tap(shop);
    events.dispatchKey(eng::KeyBack, true);
    // The same tap is repeated after a pause, because the table must stay deaf for the whole wait
    // and not just in the frame where leaving starts.
    seconds(0.4f);
    tap({240, 400});
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(ex_cPopupType, kPopupNone) << "the top bar opens nothing any more";
}

struct StackCase {
    long long amount;
    const char* base;                                    // nullptr: no stack
    std::vector<std::pair<const char*, float>> children; // frame and height inside the base
};

// GoogleTest finds this through the argument's namespace and prints the amount when a case fails;
// without it the struct would be shown as raw bytes.
void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.amount;
}

class ChipStacks : public FrameLayerTest, public testing::WithParamInterface<StackCase> {};

TEST_P(ChipStacks, HoldOneChipPicturePerChipStackedFivePointsApart) {
    const StackCase& c = GetParam();
    auto* layer = show(ProbeTableLayer::make());
    eng::Sprite* slot = nullptr;
    // The return value tells whether the slot ended up empty. The slot is passed by reference, so
    // the call can put the new sprite into it.
    const bool empty = layer->reset_betChip_Money(slot, c.amount, 7, 200, 300);
    EXPECT_EQ(empty, c.base == nullptr);
    if (!c.base) {
        EXPECT_EQ(slot, nullptr);
        return;
    }
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getParent(), layer);
    EXPECT_EQ(slot->getLocalZOrder(), 7);
    EXPECT_EQ(slot->getPosition(), eng::Vec2(200, 300));
    EXPECT_FLOAT_EQ(slot->getScale(), 0.6f);
    EXPECT_EQ(slot->getSpriteFrame(), chipFrame(c.base));
    ASSERT_EQ(slot->getChildren().size(), c.children.size());
    for (std::size_t i = 0; i < c.children.size(); ++i) {
        // Children are held as plain nodes; the cast relies on a stack having nothing but chip
        // sprites under its base.
        auto* chip = static_cast<eng::Sprite*>(slot->getChildren()[i]);
        EXPECT_EQ(chip->getSpriteFrame(), chipFrame(c.children[i].first)) << "chip " << i;
        EXPECT_EQ(chip->getPosition(), eng::Vec2(14.5f, c.children[i].second)) << "chip " << i;
    }
}

// 2,500 splits into 1K, 1K and 500: the first chip is the base sprite and the other two are its
// children at heights 21 and 26. 1,500,000 becomes 1M with one 500K on top, 100 is a base alone,
// and 5 is too small for any chip.
INSTANTIATE_TEST_SUITE_P(Amounts, ChipStacks,
                         testing::Values(StackCase{100, "Small100.webp", {}},
                                         StackCase{2500, "Small1K.webp", {{"Small1K.webp", 21}, {"Small500.webp", 26}}},
                                         StackCase{1500000, "Small1M.webp", {{"Small500K.webp", 21}}},
                                         StackCase{5, nullptr, {}}),
                         [](const testing::TestParamInfo<StackCase>& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign would have to be spelled out; 2500 becomes "2500Chips".
                             const long long a = info.param.amount;
                             return (a < 0 ? "Minus" + std::to_string(-a) : std::to_string(a)) + "Chips";
                         });

TEST_F(GameBaseLayerTest, NewStackReplacesTheOldOneAndAnAmountBelowTenEmptiesTheSlot) {
    auto* layer = show(ProbeTableLayer::make());
    eng::Sprite* slot = nullptr;
    layer->reset_betChip_Money(slot, 2500, 4, 100, 100);
    eng::Sprite* first = slot;
    // Keeps the first stack alive after the layer drops it. Its parent can then still be asked
    // for, and its address cannot be reused by the new sprite, which would spoil the comparison of
    // pointers. The release below balances it.
    first->retain();
    layer->reset_betChip_Money(slot, 1000, 4, 100, 100);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(slot, first);
    first->release();
    EXPECT_TRUE(layer->reset_betChip_Money(slot, 9, 4, 100, 100));
    EXPECT_EQ(slot, nullptr);
}

TEST_F(GameBaseLayerTest, CopiedStackHasTheSameChipsAtTheNewPlace) {
    auto* layer = show(ProbeTableLayer::make());
    eng::Sprite* source = nullptr;
    eng::Sprite* target = nullptr;
    // The amount splits into 1M, two 100K, three 10K, four 1K and one 500, eleven chips in all:
    // the base and ten children.
    layer->reset_betChip_Money(source, 1234500, 6, 100, 100);
    layer->copy_betChip(source, target, 300, 400);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getPosition(), eng::Vec2(300, 400));
    // The copy gets a draw order of 4 and does not take over the 6 of its source.
    EXPECT_EQ(target->getLocalZOrder(), 4);
    EXPECT_FLOAT_EQ(target->getScale(), 0.6f);
    EXPECT_EQ(target->getSpriteFrame(), source->getSpriteFrame());
    ASSERT_EQ(target->getChildren().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        auto* copy = static_cast<eng::Sprite*>(target->getChildren()[i]);
        auto* original = static_cast<eng::Sprite*>(source->getChildren()[i]);
        EXPECT_EQ(copy->getSpriteFrame(), original->getSpriteFrame());
        // The first child sits at 16 + 5 = 21 and the tenth at 16 + 50 = 66, the same spacing as
        // in a stack built from an amount.
        EXPECT_EQ(copy->getPosition(), eng::Vec2(14.5f, 16 + 5.0f * static_cast<float>(i + 1)));
    }

    eng::Sprite* nothing = nullptr;
    // Copying from an empty slot empties the target too, so an old stack cannot stay behind under
    // a new, empty bet.
    layer->copy_betChip(nothing, target, 0, 0);
    EXPECT_EQ(target, nullptr);
}

} // namespace
