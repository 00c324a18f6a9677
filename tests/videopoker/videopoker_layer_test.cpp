/*
 * Runs the real video poker table in a scene, plays it through taps, the Back key and the popup
 * handlers, and compares the machine's state with what the table's child nodes show. A test starts
 * on the class popup, and most call open_machine() first, then bet, then tap Deal and wait for the
 * holding state. The fixture finds nodes by picture name, tag and z-order, so renaming a picture
 * or changing a tag in the layer breaks the lookups. Money and the open popup are globals shared
 * with the game. A test that needs given cards rearranges deck 0 before it taps Deal.
 */
#include "../support/table_scene_test.h"
#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "card_notation.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "frame/coach_marks.h"
#include "frame/popup_rules.h"
#include "state/coach_setting.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"
#include "videopoker/rules/hold_advice.h"
#include "videopoker/scene/videopoker_layer.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float cx = 240, cy = 400; // the design area's centre

// Scene positions are sums of floats, so each axis is compared with a tolerance of 0.01 instead of
// exactly.
bool near(eng::Vec2 a, eng::Vec2 b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
}

// The real machine in a running scene.
class VideoPokerScene : public TableSceneTest<VideoPokerLayer> {
protected:
    // A reference into the layer's own rules: writing to its deck changes the game being played.
    VideoPokerMachine& m() { return table->rules().machine(); }
    // Calls the popup's handler directly instead of tapping its button. A failing ASSERT returns
    // only from this helper, so the calling test carries on after it.
    void open_machine() {
        table->popupbtn_touched(kTagOk);
        frames(2);
        ASSERT_EQ(m().gameState, VP_STATE_BETTING);
    }
    // Bet+ to the level, then the given extra hands.
    void bet(int level, std::vector<int> hands) {
        for (int i = 0; i < level; ++i)
            tap({cx - 158, 116});
        for (int hand : hands)
            tap(table->extraHandPlace(hand));
    }
    // Children of the machine showing a picture.
    std::vector<eng::Sprite*> shown(const std::string& picture) const {
        // Looks at direct children of the table only. The pointers are borrowed from the scene and
        // are read at once, not kept.
        std::vector<eng::Sprite*> found;
        for (eng::Node* child : table->getChildren())
            if (child->getName() == picture && child->isVisible())
                if (auto* sprite = dynamic_cast<eng::Sprite*>(child))
                    found.push_back(sprite);
        return found;
    }
    // The minimum shown in the class popup's limits frame.
    std::string popup_minimum() const {
        // The frame is recognised by its picture, and the amount must be its first child. When the
        // popup is not up the result is empty, so a comparison with an amount fails cleanly.
        for (eng::Node* child : table->getChildren())
            if (child->getName() == "class/MaxBet.webp" && !child->getChildren().empty())
                if (auto* label = dynamic_cast<eng::Label*>(child->getChildren().front()))
                    return label->getString();
        return "";
    }
    // A card's tag is 10 * hand + position, with hand 0 the main one: position 2 of extra hand 3
    // has tag 32. The tag alone is not enough, so the z-order must be 2 and the three Ani pictures
    // are passed over. Hidden cards are returned too, which lets a test check that a hand not
    // bought stays invisible.
    eng::Sprite* card(int hand, int pos) const {
        for (eng::Node* child : table->getChildren())
            if (child->getTag() == 10 * hand + pos && child->getLocalZOrder() == 2 && !child->getName().empty() &&
                child->getName() != "video/Ani0.webp" && child->getName() != "video/Ani1.webp" &&
                child->getName() != "video/Ani2.webp")
                if (auto* sprite = dynamic_cast<eng::Sprite*>(child))
                    return sprite;
        return nullptr;
    }
};

TEST_F(VideoPokerScene, OpensOnTheClassPopupWithTheMachineDisabled) {
    EXPECT_EQ(front(), "VideoPokerLayer");
    EXPECT_EQ(m().gameState, VP_STATE_CLASS_SELECT);
    EXPECT_EQ(ex_cPopupType, kPopupClassSelect);
    EXPECT_EQ(shown("video/Machine.webp").size(), 1u);
    EXPECT_TRUE(near(shown("video/Machine.webp")[0]->getPosition(), {cx, cy - 62.5f}));
    open_machine();
    EXPECT_EQ(ex_cPopupType, 0);
    EXPECT_EQ(shown("video/VideoPoker.webp").size(), 1u) << "the sign while betting";
    EXPECT_TRUE(shown("video/PorkerRanking.webp").empty());
}

TEST_F(VideoPokerScene, CardsLieAtTheirPlacesAndExtraHandsAtHalfSize) {
    open_machine();
    bet(1, {1, 2, 3, 4});
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(card(0, i), nullptr);
        // The main cards stand 82 apart, from x 76 for the first to x 404 for the last.
        EXPECT_TRUE(near(card(0, i)->getPosition(), {cx - 164 + 82.0f * i, cy - 72})) << i;
        EXPECT_FLOAT_EQ(card(0, i)->getScaleX(), 1.f);
    }
    // First cards of hands 1 to 4: upper left, upper right, lower left, lower right. The others
    // follow 33 apart, so the last card of hand 2 is at x 283 + 132 = 415.
    const eng::Vec2 first[4] = {{cx - 175, cy + 65}, {cx + 43, cy + 65}, {cx - 175, cy + 10}, {cx + 43, cy + 10}};
    for (int hand = 1; hand <= 4; ++hand) {
        for (int i = 0; i < 5; ++i) {
            eng::Sprite* c = card(hand, i);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(near(c->getPosition(), first[hand - 1] + eng::Vec2{33.0f * i, 0})) << hand << " " << i;
            EXPECT_FLOAT_EQ(c->getScaleX(), 0.5f);
            EXPECT_TRUE(c->isVisible()) << "a bought hand shows its backs";
            EXPECT_EQ(c->getName(), "back.webp");
        }
    }
    EXPECT_EQ(shown("video/MoreDeal2.webp").size(), 4u) << "the bought-hand frames";
}

// A touched point and the position of the main card it should hit, -1 for none.
struct TouchCase {
    eng::Vec2 at;
    int card;
};

TEST_F(VideoPokerScene, CardTouchRectanglesMatchTheMainCards) {
    // A card's area reaches 30 to each side and 42 up and down from its centre, edges included.
    // Card 0 is centred on cx - 164, so cx - 194 and cx - 134 hit while cx - 133 falls in the gap
    // before card 1, which starts at cx - 112. The last two points are on card 2's centre line, so
    // only their height makes them miss.
    const TouchCase cases[] = {
        {{cx - 194, cy - 114}, 0}, {{cx - 134, cy - 30}, 0},  {{cx - 133, cy - 72}, -1}, {{cx - 112, cy - 72}, 1},
        {{cx + 194, cy - 72}, 4},  {{cx + 195, cy - 72}, -1}, {{cx, cy - 115}, -1},      {{cx, cy - 29}, -1},
    };
    for (const TouchCase& c : cases)
        EXPECT_EQ(table->mainCardAt(c.at), c.card) << c.at.x << "," << c.at.y;
    // The same edge check for the extra hands: 85 across still hits, 86 does not. A miss gives 0
    // here, not -1, because extra hands count from 1.
    EXPECT_EQ(table->extraHandAt({cx - 109 - 85, cy + 64 + 25}), 1);
    EXPECT_EQ(table->extraHandAt({cx + 109 + 86, cy + 9}), 0);
}

TEST_F(VideoPokerScene, HoldingShowsTheHeldCardOnEveryBoughtHandAndTouchesOutsideDoNothing) {
    open_machine();
    bet(1, {1, 3});
    tap({cx + 121, 88}); // Deal
    // The state alone is not enough: the taps below also need the controls to be taking touches.
    ASSERT_TRUE(until([&] { return m().gameState == VP_STATE_HOLDING && m().look.controls.touches; }, 5));
    tap({cx, cy + 150}); // on the machine, away from the cards
    for (bool held : m().hold)
        EXPECT_FALSE(held);
    tap(table->mainCardPlace(2));
    ASSERT_TRUE(m().hold[2]);
    frames(1);
    // The deal is not arranged in this test, so the expected face is read from the main card
    // instead of being a fixed name.
    const std::string face = card(0, 2)->getName();
    EXPECT_NE(face, "back.webp");
    for (int hand : {1, 3}) {
        EXPECT_EQ(card(hand, 2)->getName(), face) << hand;
        EXPECT_FLOAT_EQ(card(hand, 2)->getScaleX(), 0.5f);
        EXPECT_EQ(card(hand, 1)->getName(), "back.webp");
    }
    EXPECT_FALSE(card(2, 2)->isVisible()) << "a hand not bought shows nothing";
    EXPECT_EQ(shown("video/HoldBig.webp").size(), 1u);
    EXPECT_EQ(shown("video/PorkerRanking.webp").size(), 1u) << "the pay table while playing";
    // This point is at cy - 136, below the card's own touch area, which ends at cy - 114, so it is
    // the button that releases the hold.
    tap(table->mainCardPlace(2) + eng::Vec2{0, -64}); // its hold button
    EXPECT_FALSE(m().hold[2]);
    EXPECT_EQ(card(1, 2)->getName(), "back.webp");
}

// The HELD tag and the rank lights lie over the cards; each card's top corner index (its upper quarter) stays
// clear, and a rank light covers at most the lower half of its hand's cards.
TEST_F(VideoPokerScene, HeldTagsAndRankLightsLeaveTheCardsCornerIndicesClear) {
    open_machine();
    bet(1, {1, 2, 3, 4});
    // Unlike shown(), this takes hidden nodes as well: no card is held yet, but all five tags must
    // be there to be measured. Boxes come back in child order, and the checks below rely on that
    // order matching the card positions and hand numbers.
    auto pictures = [&](const std::string& name) {
        std::vector<eng::Rect> boxes;
        for (eng::Node* child : table->getChildren())
            if (child->getName() == name)
                boxes.push_back(child->getBoundingBox());
        return boxes;
    };
    // Strict comparisons: boxes that merely share an edge do not overlap.
    auto overlaps = [](const eng::Rect& a, const eng::Rect& b) {
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
    };
    const std::vector<eng::Rect> tags = pictures("video/HoldBig.webp");
    ASSERT_EQ(tags.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const eng::Rect box = card(0, i)->getBoundingBox();
        EXPECT_TRUE(overlaps(tags[i], box)) << "the tag lies on card " << i;
        // Y grows upwards, so the tag's top must stay at or under three quarters of the card's
        // height.
        EXPECT_LE(tags[i].maxY(), box.maxY() - box.size.height / 4) << i;
    }
    const std::vector<eng::Rect> mainLight = pictures("video/Rank000.webp");
    const std::vector<eng::Rect> extraLights = pictures("video/Rank100.webp");
    ASSERT_EQ(mainLight.size(), 1u);
    ASSERT_EQ(extraLights.size(), 4u);
    for (int hand = 0; hand <= 4; ++hand) {
        const eng::Rect light = hand == 0 ? mainLight[0] : extraLights[static_cast<std::size_t>(hand - 1)];
        for (int i = 0; i < 5; ++i) {
            const eng::Rect box = card(hand, i)->getBoundingBox();
            // A light is limited only over cards it touches; one that misses a card passes.
            if (overlaps(light, box)) {
                EXPECT_LE(light.maxY(), box.minY() + box.size.height / 2) << hand << " " << i;
            }
        }
    }
}

TEST_F(VideoPokerScene, ACardTurnsInTwoHalvesOfAThirdOfASecond) {
    open_machine();
    bet(1, {});
    tap({cx + 121, 88});
    // The picture changes halfway through a turn, about 0.17 seconds in. The samples at 0.1 and
    // 0.2 seconds lie on either side of that, and the second card has not yet turned at the later
    // one.
    seconds(0.1f);
    eng::Sprite* first = card(0, 0);
    EXPECT_LT(first->getScaleX(), 1.f);
    EXPECT_EQ(first->getName(), "back.webp") << "the back narrows first";
    seconds(0.1f);
    EXPECT_NE(first->getName(), "back.webp") << "then the face widens";
    EXPECT_EQ(card(0, 1)->getName(), "back.webp");
    ASSERT_TRUE(until([&] { return m().gameState == VP_STATE_HOLDING; }, 3));
    // The tick counter starts again with the holding state; the tolerance allows for one tick
    // having passed.
    EXPECT_NEAR(table->rules().machine().tick, 0, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(card(0, i)->getScaleX(), 1.f);
}

// Four to a straight flush beats the pair of nines dealt with it: the coach frames the four diamonds and shows
// both figures, the best hold's and the player's, as the player changes the holds.
TEST_F(VideoPokerScene, TheCoachFramesTheBestHoldAndPricesThePlayers) {
    // The coach setting outlives the test, so a destructor switches it off even when a failing
    // ASSERT returns early.
    struct CoachOffAfter {
        ~CoachOffAfter() { set_coach_on(false); }
    } reset;
    set_coach_on(true);
    open_machine();
    bet(1, {});
    shared_draw_odds(); // built while the player bets
    const std::vector<signed char> hand = cards_from_text("9d Tc Td Jd Qd");
    std::int8_t* deck = m().deck[0];
    // Swapping keeps the deck a permutation of the 52 cards. The wanted cards must be distinct and
    // present: then a later swap never moves a card already placed at the front.
    for (int i = 0; i < 5; ++i)
        std::swap(*std::find(deck, deck + 52, hand[static_cast<std::size_t>(i)]), deck[i]);
    // Positions come in child order and are compared as a list, so the frames must run from left
    // to right.
    auto frames_shown = [&] {
        std::vector<eng::Vec2> at;
        for (eng::Node* child : table->getChildren())
            if (dynamic_cast<CoachFrame*>(child) && child->isVisible())
                at.push_back(child->getPosition());
        return at;
    };
    auto caption = [&]() -> std::string {
        for (eng::Node* child : table->getChildren())
            if (auto* c = dynamic_cast<CoachCaption*>(child); c && c->isVisible())
                return c->text();
        return "";
    };
    tap({cx + 121, 88}); // Deal
    frames(1);
    EXPECT_TRUE(frames_shown().empty()) << "nothing while the cards turn up";
    ASSERT_TRUE(until([&] { return m().gameState == VP_STATE_HOLDING && m().look.controls.touches; }, 5));
    frames(1);
    // The expected figures come from the same advice code as the display, so this test checks what
    // is shown, not the odds themselves. Only the best hold is pinned independently, by its text.
    const HoldAdvice advice(shared_draw_odds(), m().deck[0]);
    ASSERT_EQ(hold_text(m().deck[0], advice.best_mask()), "9D -- TD JD QD");
    const std::vector<eng::Vec2> expected = {table->mainCardPlace(0), table->mainCardPlace(2), table->mainCardPlace(3),
                                             table->mainCardPlace(4)};
    EXPECT_EQ(frames_shown(), expected);
    char text[64];
    // Mask 0 is the player's choice before a card is held.
    std::snprintf(text, sizeof text, "COACH: BEST HOLD %.3f   YOURS %.3f", advice.best_return(), advice.return_of(0));
    EXPECT_EQ(caption(), text);
    tap(table->mainCardPlace(1));
    tap(table->mainCardPlace(2));
    frames(1);
    // Bit i of a mask stands for position i, so 0b00110 holds positions 1 and 2, the two tens.
    std::snprintf(text, sizeof text, "COACH: BEST HOLD %.3f   YOURS %.3f", advice.best_return(),
                  advice.return_of(0b00110));
    EXPECT_EQ(caption(), text) << "the pair of tens held";
    Json::Value dump;
    table->dumpScreen(dump);
    // The dump lists the advised holds, not the player's: positions 1 and 2 are held at this
    // moment, yet position 1 must read false.
    const bool best[5] = {true, false, true, true, true};
    ASSERT_EQ(dump["coach"]["holds"].size(), 5u);
    for (Json::ArrayIndex i = 0; i < 5; ++i)
        EXPECT_EQ(dump["coach"]["holds"][i].asBool(), best[i]) << i;
    EXPECT_DOUBLE_EQ(dump["coach"]["expectedReturn"].asDouble(), advice.best_return());
    EXPECT_DOUBLE_EQ(dump["coach"]["chosenReturn"].asDouble(), advice.return_of(0b00110));
    tap({cx + 121, 88}); // Change
    frames(1);
    EXPECT_TRUE(frames_shown().empty()) << "the draw ends the advice";
    EXPECT_EQ(caption(), "");
}

// The machine's smallest stake is a row's third chip: the class popup gives the first row's as the minimum.
TEST_F(VideoPokerScene, TheClassPopupShowsTheThirdChipOfTheFirstRowAsTheMinimum) {
    ASSERT_EQ(ex_cPopupType, kPopupClassSelect);
    EXPECT_EQ(popup_minimum(), "1,000");
}

TEST_F(VideoPokerScene, AWinThatReachesTheNextGradeCelebratesThenOffersTheClassPopup) {
    open_machine();
    // Set after opening and before betting. The stake brings 195,000 down to 190,000 and the
    // 10,000 paid for two pair makes exactly 200,000, so the test also shows that reaching the
    // limit is enough.
    ex_lMyMoney = 195000;
    bet(1, {});
    // Two pair dealt: held whole, it doubles the 5,000 stake to 200,000, grade C.
    const std::vector<signed char> hand = cards_from_text("9c 9d 4h 4s Ac");
    std::int8_t* deck = m().deck[0];
    for (int i = 0; i < 5; ++i)
        std::swap(*std::find(deck, deck + 52, hand[static_cast<std::size_t>(i)]), deck[i]);
    tap({cx + 121, 88}); // Deal
    ASSERT_TRUE(until([&] { return m().gameState == VP_STATE_HOLDING && m().look.controls.touches; }, 5));
    for (int i = 0; i < 5; ++i)
        tap(table->mainCardPlace(i));
    // Deal, Change and Ok share this one place on the screen; the machine's state decides what a
    // tap there does.
    tap({cx + 121, 88}); // Change: all held, settled at once
    ASSERT_EQ(m().gameState, VP_STATE_RESULT);
    // The result state begins before Ok can be pressed, so the test waits for the button itself.
    ASSERT_TRUE(until([&] { return m().look.controls.game[VP_BTN_OK].mode == Control::Live; }, 5));
    tap({cx + 121, 88}); // Ok
    ASSERT_TRUE(until([&] { return m().gameState == VP_STATE_LEVELUP; }, 5));
    EXPECT_EQ(ex_lMyMoney, 200000);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 1);
    Json::Value dump;
    table->dumpScreen(dump);
    EXPECT_TRUE(dump["levelUp"].asBool());
    table->lvlbtn_touched();
    EXPECT_EQ(m().gameState, VP_STATE_CLASS_SELECT);
    EXPECT_EQ(ex_cPopupType, kPopupClassSelect);
    EXPECT_EQ(popup_minimum(), "5,000") << "the third chip of grade C's first row";
    table->popupbtn_touched(kTagOk);
    frames(2);
    EXPECT_EQ(m().gameState, VP_STATE_BETTING);
    EXPECT_EQ(table->rules().bet_sum(), 0);
    // The chip table holds 15 chips for each grade, in rows of 5. Grade 1 starts at index 15, so
    // with chip row 1 the third chip is at 15 + 5 + 2 = 22.
    EXPECT_EQ(table->rules().bet_unit(), ex_nChipInfo[15 + 5 * ex_cInfo[kInfoChipRow] + 2])
        << "the third chip of the new grade's row";
}

TEST_F(VideoPokerScene, LeavingDuringBettingRefundsAndOpensTheSelectScreenLater) {
    open_machine();
    // Taken before the first bet, so the refund must cover the main bet and the extra hand
    // together.
    const long long before = ex_lMyMoney;
    bet(2, {2});
    // Without this check the refund test would pass even if the taps had bet nothing.
    ASSERT_LT(ex_lMyMoney, before);
    eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
    eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, false);
    frames(1);
    ASSERT_EQ(ex_cPopupType, kPopupLeaveTable);
    table->popupbtn_touched(kTagYes);
    EXPECT_EQ(ex_lMyMoney, before);
    tap({cx - 158, 116}); // no input once leaving has started
    EXPECT_EQ(ex_lMyMoney, before);
    // The screen changes between 0.3 and 0.5 seconds after the answer, so the table is still in
    // front at the first look.
    seconds(0.3f);
    EXPECT_EQ(front(), "VideoPokerLayer");
    seconds(0.2f);
    EXPECT_EQ(front(), "SelectLayer");
}

} // namespace
