/*
 * Plays the real blackjack table in a running scene and checks what it draws, what it pays and
 * which screen follows. A typical test opens the table, writes known ranks into the shoe, stakes
 * 5,000 with a tap on the circle, presses Deal and waits for a state or a button. The shoe must be
 * arranged after the table opens and before Deal. Taps use design coordinates, 480 wide and 800
 * high, while the checks read both the rules' table and the scene's child nodes, found by picture
 * name, tag or position.
 */
#include "blackjack_layer_fixture.h"

#include "blackjack/rules/hand_count.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/coach_marks.h"
#include "frame/popup_rules.h"
#include "state/coach_setting.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr float cx = 240, cy = 400; // the design area's centre

// A face is named by a suit letter, two more characters and ".webp", eight in all. "back.webp" has
// nine, so the back of the hole card is not counted as a face.
bool is_card_face(const eng::Node* node) {
    const std::string& name = node->getName();
    return name.size() == 8 && std::string("CDHS").find(name[0]) != std::string::npos && name.ends_with(".webp");
}

bool near(eng::Vec2 a, eng::Vec2 b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: 0 to 96 and 96 to
// 192 pass as neighbours.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

class BlackjackTableScene : public BlackjackLayerTest {
protected:
    std::vector<eng::Node*> children_named(const std::string& name) const {
        std::vector<eng::Node*> found;
        for (eng::Node* child : table->getChildren())
            if (child->getName() == name)
                found.push_back(child);
        return found;
    }
    std::vector<eng::Node*> card_faces() const {
        std::vector<eng::Node*> found;
        for (eng::Node* child : table->getChildren())
            if (is_card_face(child))
                found.push_back(child);
        return found;
    }
    // The tests look up 200 to 202 for the user's first hand and 500 and 501 for the dealer's up
    // and hole card. Null means that no such face is on the table, so callers assert before they
    // use the result.
    eng::Node* card_tagged(int tag) const {
        for (eng::Node* card : card_faces())
            if (card->getTag() == tag)
                return card;
        return nullptr;
    }
    // Arranges the next deal: two cards per seat, the dealer's up and hole card, then the cards of play.
    void arrange(const std::vector<std::string>& seats, const std::string& dealer,
                 const std::vector<std::string>& play = {}) {
        std::vector<std::string> ranks;
        // The shoe holds the deal in rounds: one card for each seat, one for the dealer, then the
        // same again. With "T7" for seat 0 and "T6" for the dealer, T is at offsets 0 and 5, 7 at
        // offset 6 and 6 at offset 11.
        for (int round = 0; round < 2; ++round) {
            for (int s = 0; s < kSeatCount; ++s)
                ranks.push_back(seats[s].substr(round, 1));
            ranks.push_back(dealer.substr(round, 1));
        }
        ranks.insert(ranks.end(), play.begin(), play.end());
        // A rank's code is its position here: A is 0, 2 is 1, T is 9 and K is 12.
        static const std::string kRanks = "A23456789TJQK";
        for (std::size_t i = 0; i < ranks.size(); ++i)
            t().shoe[t().shoePos + i] = static_cast<std::int8_t>(kRanks.find(ranks[i][0]));
        // The hands are taken from the shoe again, so this has to follow the writes; otherwise
        // they would keep the ranks drawn before.
        table->rules().card_first_get_12();
    }
    // The user's stake by a tap on the circle (chip 2 of row 1 at grade 0: 5,000), then Deal.
    void stake_and_deal() {
        // The tap takes the stake at once, but Deal stays disabled until the chips land, hence the
        // wait before it is pressed.
        tap({cx, cy - 120});
        ASSERT_TRUE(until([&] { return t().look.buttons[BTN_DEAL].enabled; }, 1));
        tap({360, 38});
        ASSERT_TRUE(until([&] { return t().gameState >= BJ_STATE_INSURANCE; }, 15));
    }
    // Whether `a` is drawn over `b`: a higher z, or the same z and added later.
    bool drawn_over(const eng::Node* a, const eng::Node* b) const {
        // Both nodes must be children of the table: with equal z their places in its child list
        // decide, and a node not found there would compare as the last one.
        if (a->getLocalZOrder() != b->getLocalZOrder())
            return a->getLocalZOrder() > b->getLocalZOrder();
        const std::vector<eng::Node*>& children = table->getChildren();
        return std::find(children.begin(), children.end(), a) > std::find(children.begin(), children.end(), b);
    }
    // Hidden labels are passed over, so a count left in a label that no longer shows is not found.
    eng::Label* label_showing(const std::string& text) const {
        for (eng::Node* child : table->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child);
                label && label->isVisible() && label->getString() == text)
                return label;
        return nullptr;
    }
    // An active button can still be disabled, as Deal is while chips fly, so both are needed
    // before a tap can count.
    bool offered(int tag) { return t().look.buttons[tag].mode == ButtonMode::Active && t().look.buttons[tag].enabled; }
};

TEST_F(BlackjackTableScene, OpensBehindTheClassPopupThenSeatsFourPlayers) {
    EXPECT_EQ(ex_cPopupType, kPopupTypeClassSelect);
    EXPECT_EQ(table->screenState(), BJ_STATE_CLASS_SELECT);
    open_table();
    // One panel for each seat but the user's: five seats, four panels.
    EXPECT_EQ(children_named("blackjack_table/Info.webp").size(), 4u);
    for (eng::Node* panel : children_named("blackjack_table/Info.webp"))
        EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(table->isTopMenuEnabled());
}

TEST_F(BlackjackTableScene, SeatZeroHasRoomForTwoHandsOnly) {
    const std::vector<eng::Node*> places = children_named("blackjack_table/PointBox.webp");
    // Five seats with three hands each would make 15 places; without seat 0's third there are 14.
    EXPECT_EQ(places.size(), 14u);
    for (eng::Node* place : places)
        EXPECT_FALSE(near(place->getPosition(), {cx + 196, cy + 14 + 108})) << "no third hand for seat 0";
    // Seat 4 mirrors seat 0 on the other side and does have a third place, 108 above its first.
    // This shows that the check above looks at the right height.
    bool seatFourThird = false;
    for (eng::Node* place : places)
        seatFourThird = seatFourThird || near(place->getPosition(), {cx - 196, cy + 14 + 108});
    EXPECT_TRUE(seatFourThird);
}

TEST_F(BlackjackTableScene, AStakeCountsOnceItsChipsLandOnTheCircle) {
    open_table();
    tap({cx, cy - 120});
    // The bet is booked with the tap, while the stack on the circle and the buttons follow when
    // the chips land, within the quarter second below.
    EXPECT_EQ(t().bet[kUserSeat][0], 5000);
    EXPECT_FALSE(t().look.buttons[BTN_DEAL].enabled) << "while the chips fly";
    seconds(0.25f);
    EXPECT_TRUE(offered(BTN_DEAL));
    EXPECT_TRUE(offered(BTN_REBET));
    EXPECT_EQ(t().look.stacks[kUserSeat][0][0], 5000);
}

TEST_F(BlackjackTableScene, TheFirstDealLandsTwelveCardsAtTheirPlaces) {
    open_table();
    arrange({"T7", "T8", "95", "T9", "97"}, "T6");
    stake_and_deal();
    // Two cards for each of the five seats and two for the dealer. The hole card's face counts
    // too, although it is hidden under its back.
    EXPECT_EQ(card_faces().size(), 12u);
    // The user's hand 0 lies at (cx, cy - 46): its two cards 6 either side, 26 below, at 0.6.
    eng::Node* first = card_tagged(200);
    eng::Node* second = card_tagged(201);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(near(first->getPosition(), {cx - 6, cy - 72}));
    EXPECT_TRUE(near(second->getPosition(), {cx + 6, cy - 72}));
    EXPECT_FLOAT_EQ(first->getScale(), 0.6f);
    eng::Node* up = card_tagged(500);
    eng::Node* hole = card_tagged(501);
    ASSERT_TRUE(up && hole);
    EXPECT_TRUE(near(up->getPosition(), {cx - 8, cy + 102}));
    EXPECT_TRUE(near(hole->getPosition(), {cx + 8, cy + 102}));
    EXPECT_FALSE(hole->isVisible()) << "the hole card lies face down";
    ASSERT_EQ(children_named("back.webp").size(), 1u);
    EXPECT_TRUE(children_named("back.webp")[0]->isVisible());
    EXPECT_EQ(t().shoePos, 12);
}

TEST_F(BlackjackTableScene, ACardLeavesFromUnderTheShoeFrontAndTheNextShowsOnceItHasPassed) {
    open_table();
    arrange({"T7", "T8", "T9", "T9", "97"}, "7T");
    tap({cx, cy - 120});
    ASSERT_TRUE(until([&] { return t().look.buttons[BTN_DEAL].enabled; }, 1));
    tap({360, 38});
    // The card at the shoe mouth and its rocking copy, then the flying card.
    ASSERT_TRUE(until([&] { return children_named("blackjack_table/CardShoe3.webp").size() == 3; }, 5));
    // Children come in the order they were added, so the two cards of the shoe, there from the
    // start, precede the flying one.
    const std::vector<eng::Node*> cards = children_named("blackjack_table/CardShoe3.webp");
    eng::Node* mouth = cards[0];
    eng::Node* flying = cards[2];
    eng::Node* shoeFront = children_named("blackjack_table/CardShoe2.webp")[0];
    EXPECT_TRUE(drawn_over(shoeFront, flying));
    EXPECT_FALSE(mouth->isVisible()) << "the card at the mouth is the one flying";
    // The shoe position moves on by one during the flight. The mouth is looked at one frame later,
    // when the scene has caught up with the rules.
    const int before = t().shoePos;
    ASSERT_TRUE(until([&] { return t().shoePos == before + 1; }, 1));
    frames(1);
    EXPECT_TRUE(mouth->isVisible()) << "the next card shows once the flying one has passed the mouth";
}

// A dealer's card turns by 45 degrees on its way: in the first deal over its whole 0.3 s flight, in play in
// 0.2 s while it still flies.
TEST_F(BlackjackTableScene, TheDealersCardsTurnOverTheirFlightInTheFirstDealAndFasterInPlay) {
    open_table();
    struct {
        bool firstDeal;
        // At an even speed a quarter of a second of a 0.3 s turn gives 45 * 0.25 / 0.3 = 37.5
        // degrees. In play the turn takes 0.2 s and is already complete at 45.
        float turnedAfterQuarterSecond;
    } cases[] = {{true, 45 * 0.25f / 0.3f}, {false, 45}};
    for (const auto& c : cases) {
        // The cards at the shoe share the flying card's picture, so the new node is found as the
        // one that was not there before the call.
        const std::vector<eng::Node*> before = children_named("blackjack_table/CardShoe3.webp");
        table->flyCard({0, 5, kDealerSeat, 0, 0, c.firstDeal});
        eng::Node* flying = nullptr;
        for (eng::Node* node : children_named("blackjack_table/CardShoe3.webp"))
            if (std::find(before.begin(), before.end(), node) == before.end())
                flying = node;
        ASSERT_NE(flying, nullptr);
        frames(12 + 15); // the 0.2 s swing out of the shoe, then a quarter of a second
        EXPECT_NEAR(flying->getRotation(), c.turnedAfterQuarterSecond, 2.0f) << "first deal " << c.firstDeal;
        // Stopped and removed before the next case, so the landing steps never run for a card that
        // the rules did not deal.
        flying->stopAllActions();
        flying->removeFromParent(); // it never lands
    }
}

TEST_F(BlackjackTableScene, HandCountsShowInsideTheirCardPlacesAboveTheCards) {
    open_table();
    // The five totals differ (17, 18, 14, 19 and 16), so a label's text alone tells which seat it
    // belongs to.
    arrange({"T7", "T8", "95", "T9", "97"}, "T6");
    stake_and_deal();
    struct Count {
        const char* text;
        eng::Vec2 place; // the hand-0 card place of the seat
    };
    // Seats run from right to left: seat 0 is at cx + 196, the user in the middle and seat 4 at cx
    // - 196.
    const Count counts[] = {{"17", {cx + 196, cy + 14}},
                            {"18", {cx + 103, cy - 30}},
                            {"14", {cx, cy - 46}},
                            {"19", {cx - 103, cy - 30}},
                            {"16", {cx - 196, cy + 14}}};
    for (const Count& count : counts) {
        eng::Label* label = label_showing(count.text);
        ASSERT_NE(label, nullptr) << count.text;
        EXPECT_TRUE(near(label->getPosition(), count.place)) << count.text;
        // The count's centre is tested against the faces of the whole table, so a neighbour's card
        // over it fails as well.
        for (eng::Node* card : card_faces())
            EXPECT_FALSE(card->getBoundingBox().contains(label->getPosition()))
                << count.text << " is covered by " << card->getName();
    }
}

TEST_F(BlackjackTableScene, BlackjackSignsAndMarkersShowInFrontOfTheCards) {
    open_table();
    arrange({"T7", "AK", "95", "T9", "97"}, "TA"); // seat 1 and the dealer hold blackjacks
    stake_and_deal();
    ASSERT_TRUE(until([&] { return t().blackjack[kDealerSeat] != 0; }, 5));
    frames(1);
    // Each holder has both sign pictures and shows one at a time. Which one is up at this frame is
    // not fixed, so visible signs are gathered over both names.
    std::vector<eng::Node*> signs;
    for (const char* name : {"blackjack_table/BlackJack1.webp", "blackjack_table/BlackJack2.webp"})
        for (eng::Node* sign : children_named(name))
            if (sign->isVisible())
                signs.push_back(sign);
    ASSERT_EQ(signs.size(), 2u) << "one sign of the dealer's pair and one of seat 1's";
    // The markers need not be visible here: their drawing order can be checked while they are
    // hidden.
    for (const char* marker : {"blackjack_table/Stand.webp", "blackjack_table/Bust.webp", "blackjack_table/Hit.webp",
                               "blackjack_table/Double.webp", "blackjack_table/Split.webp"})
        signs.push_back(children_named(marker).at(0));
    ASSERT_FALSE(card_faces().empty());
    for (eng::Node* sign : signs)
        for (eng::Node* card : card_faces())
            EXPECT_TRUE(drawn_over(sign, card)) << sign->getName() << " under " << card->getName();
}

TEST_F(BlackjackTableScene, TheCircleGuideBlinksInFrontOfTheUsersStake) {
    open_table();
    tap({cx, cy - 120});
    ASSERT_TRUE(until([&] { return t().look.buttons[BTN_DEAL].enabled; }, 1));
    eng::Node* guide = children_named("blackjack_table/Guide1.webp").at(0);
    // The guide blinks, so this makes sure that it is compared while it shows.
    ASSERT_TRUE(guide->isVisible());
    std::vector<eng::Node*> stacks;
    // With no name to search for, the stack is recognised by its place on the circle. The
    // assertion after the loop keeps the test from passing with nothing to compare.
    for (eng::Node* child : table->getChildren())
        if (near(child->getPosition(), {cx, cy - 120}) && child->getName().empty()) // chip pictures are unnamed
            stacks.push_back(child);
    ASSERT_FALSE(stacks.empty()) << "the user's stake lies on the circle";
    for (eng::Node* stack : stacks)
        EXPECT_TRUE(drawn_over(guide, stack));
}

TEST_F(BlackjackTableScene, ResultPicturesOfNeighbouringSeatsNeitherOverlapNorLeaveTheScreen) {
    // The result pictures are in place from the moment the scene opens, so no game is played and
    // no popup confirmed.
    for (const char* name : {"blackjack_table/Win1.webp", "blackjack_table/Lose.webp", "blackjack_table/Push.webp"}) {
        const std::vector<eng::Node*> results = children_named(name);
        ASSERT_EQ(results.size(), 5u) << name;
        for (std::size_t i = 0; i < results.size(); ++i) {
            const eng::Rect box = results[i]->getBoundingBox();
            EXPECT_GE(box.minX(), 0) << name;
            EXPECT_LE(box.maxX(), 2 * cx) << name;
            // Starting at i + 1 compares each pair once and never a box with itself. Pictures of
            // different kinds may overlap, as they are not compared.
            for (std::size_t j = i + 1; j < results.size(); ++j)
                EXPECT_FALSE(overlap(box, results[j]->getBoundingBox())) << name << " of seats " << i << " and " << j;
        }
    }
}

TEST_F(BlackjackTableScene, BlackjackSignsStayWholeOnTheScreenBelowTheirHands) {
    for (const char* name : {"blackjack_table/BlackJack1.webp", "blackjack_table/BlackJack2.webp"}) {
        const std::vector<eng::Node*> signs = children_named(name);
        ASSERT_EQ(signs.size(), 6u) << "five seats and the dealer";
        for (eng::Node* sign : signs) {
            const eng::Rect box = sign->getBoundingBox();
            EXPECT_GE(box.minX(), 0) << name << " at x " << sign->getPositionX();
            EXPECT_LE(box.maxX(), 2 * cx) << name << " at x " << sign->getPositionX();
        }
        // Seats 0 and 4 hold their hands at y cy + 14; their signs lie 40 below.
        int outer = 0;
        // The outer signs are found by height, 400 + 14 - 40 = 374. Exactly two must match, one
        // for seat 0 and one for seat 4.
        for (eng::Node* sign : signs)
            outer += std::fabs(sign->getPositionY() - (cy + 14 - 40)) < 0.01f ? 1 : 0;
        EXPECT_EQ(outer, 2) << name;
    }
}

TEST_F(BlackjackTableScene, AHitCardFansTheHandAndTheStandButtonEndsTheTurn) {
    open_table();
    // The user's 5 and 2 make 7, so a hit cannot bust. The 4 is the first card of play and reaches
    // the user because the hands played before the user's take no card.
    arrange({"T7", "T8", "52", "T9", "97"}, "T7", {"4", "K"});
    stake_and_deal();
    ASSERT_TRUE(until([&] { return offered(BTN_HIT); }, 10));
    tap({415, 38});
    ASSERT_TRUE(until([&] { return t().curCards == 3; }, 3));
    seconds(0.2f);
    // Cards lie 12 apart around the middle of the hand. Two sit at -6 and +6, three at -12, 0 and
    // +12, so the third card pushes the first two 6 to the left; the 0.2 s above gives them time
    // to slide.
    EXPECT_TRUE(near(card_tagged(200)->getPosition(), {cx - 12, cy - 72}));
    EXPECT_TRUE(near(card_tagged(201)->getPosition(), {cx, cy - 72}));
    EXPECT_TRUE(near(card_tagged(202)->getPosition(), {cx + 12, cy - 72}));
    ASSERT_TRUE(until([&] { return offered(BTN_STAND); }, 3));
    tap({295, 38}); // 11 against the dealer's 17
    ASSERT_TRUE(until([&] { return t().gameState == BJ_STATE_BETTING; }, 30));
    // The stake left the balance when it was put down, so a loss takes nothing more.
    EXPECT_EQ(ex_lMyMoney, 100000 - 5000);
}

// Visible coach marks on the table, by kind.
template <typename Mark> std::vector<Mark*> shown_marks(eng::Node* table) {
    std::vector<Mark*> found;
    // Marks are told apart by type, not name, and hidden ones are skipped. An empty result
    // therefore means that none shows, even if the node is still a child of the table.
    for (eng::Node* child : table->getChildren())
        if (auto* mark = dynamic_cast<Mark*>(child); mark && mark->isVisible())
            found.push_back(mark);
    return found;
}

// The coach is off again after each test, whatever it asserted.
struct CoachOffAfter {
    // A failed ASSERT returns from the test at once, and a destructor still runs then. Without it
    // the global setting would stay on for later tests.
    ~CoachOffAfter() { set_coach_on(false); }
};

TEST_F(BlackjackTableScene, TheCoachFramesTheAdvisedButtonOnlyDuringTheUsersTurn) {
    const CoachOffAfter reset;
    open_table();
    arrange({"T7", "T8", "T6", "T9", "97"}, "T7", {"3"});
    stake_and_deal();
    ASSERT_TRUE(until([&] { return offered(BTN_HIT); }, 10));
    EXPECT_TRUE(shown_marks<CoachFrame>(table).empty()) << "off";
    EXPECT_TRUE(shown_marks<CoachCaption>(table).empty()) << "off";

    // Switched on in the middle of the turn: the marks must appear with the next frame, without
    // waiting for a new offer.
    set_coach_on(true);
    frames(1);
    ASSERT_EQ(shown_marks<CoachFrame>(table).size(), 1u);
    EXPECT_TRUE(near(shown_marks<CoachFrame>(table)[0]->getPosition(), {415, 38})) << "16 against a ten hits";
    ASSERT_EQ(shown_marks<CoachCaption>(table).size(), 1u);
    EXPECT_EQ(shown_marks<CoachCaption>(table)[0]->text(), "COACH: HIT");
    Json::Value dump;
    // The dump must give the same advice as the frame and caption on screen.
    table->dumpScreen(dump);
    EXPECT_EQ(dump["coach"]["play"].asString(), "hit");

    tap({415, 38}); // 19 now: stand is the advice
    ASSERT_TRUE(until([&] { return offered(BTN_STAND); }, 3));
    frames(1);
    ASSERT_EQ(shown_marks<CoachFrame>(table).size(), 1u);
    EXPECT_TRUE(near(shown_marks<CoachFrame>(table)[0]->getPosition(), {295, 38}));
    EXPECT_EQ(shown_marks<CoachCaption>(table)[0]->text(), "COACH: STAND");

    set_coach_on(false);
    frames(1);
    EXPECT_TRUE(shown_marks<CoachFrame>(table).empty()) << "switched off during the turn";
    // The coach is on again before Stand is tapped, so the marks missing afterwards are due to the
    // end of the turn and not to the switch.
    set_coach_on(true);
    tap({295, 38});
    frames(1);
    EXPECT_TRUE(shown_marks<CoachFrame>(table).empty()) << "the turn is over";
    EXPECT_TRUE(shown_marks<CoachCaption>(table).empty());
}

TEST_F(BlackjackTableScene, TheCoachAnswersTheInsuranceQuestionNo) {
    const CoachOffAfter reset;
    set_coach_on(true);
    open_table();
    // An ace as the dealer's up card brings up the insurance question.
    arrange({"T7", "T8", "T9", "T9", "97"}, "A7");
    stake_and_deal();
    ASSERT_TRUE(until([&] { return ex_cPopupType == kPopupTypeInsurance; }, 10));
    frames(1);
    ASSERT_EQ(shown_marks<CoachFrame>(table).size(), 1u);
    EXPECT_TRUE(near(shown_marks<CoachFrame>(table)[0]->getPosition(), {cx - 80, cy - 120})) << "on No";
    ASSERT_EQ(shown_marks<CoachCaption>(table).size(), 1u);
    EXPECT_EQ(shown_marks<CoachCaption>(table)[0]->text(), "COACH: NO - INSURANCE NEVER PAYS HERE");
    table->popupbtn_touched(kPopupNo);
    frames(1);
    EXPECT_TRUE(shown_marks<CoachCaption>(table).empty()) << "gone with the question";
}

TEST_F(BlackjackTableScene, AWinIsPaidWhenItsChipsArriveAndTheNextGameOpens) {
    open_table();
    arrange({"T7", "T8", "T9", "T9", "97"}, "T7");
    stake_and_deal();
    ASSERT_TRUE(until([&] { return offered(BTN_STAND); }, 15));
    tap({295, 38});
    ASSERT_TRUE(until([&] { return t().gameState == BJ_STATE_SETTLEMENT; }, 15));
    // The 5,000 stake is still out of the 100,000. 19 beats 17, and the chips that arrive bring
    // back the stake and as much again: 95,000 + 10,000 = 105,000.
    EXPECT_EQ(ex_lMyMoney, 95000);
    ASSERT_TRUE(until([&] { return ex_lMyMoney == 105000; }, 6));
    EXPECT_EQ(t().gameState, BJ_STATE_SETTLEMENT) << "the payout lands before the game ends";
    ASSERT_TRUE(until([&] { return t().gameState == BJ_STATE_BETTING; }, 10));
    // The table is cleared by the time betting opens, so the next deal starts without old cards.
    EXPECT_TRUE(card_faces().empty());
}

TEST_F(BlackjackTableScene, TheInsuranceQuestionLiftsTheDealersCardsAboveIt) {
    open_table();
    arrange({"T7", "T8", "T9", "T9", "97"}, "A7");
    stake_and_deal();
    ASSERT_TRUE(until([&] { return ex_cPopupType == kPopupTypeInsurance; }, 2));
    eng::Node* up = card_tagged(500);
    eng::Node* back = children_named("back.webp")[0];
    // The cards move from cy + 102 to cy + 10 and keep their 8 to either side. The hole card is
    // checked by its back, since its face is hidden.
    EXPECT_TRUE(near(up->getPosition(), {cx - 8, cy + 10}));
    EXPECT_TRUE(near(back->getPosition(), {cx + 8, cy + 10}));
    EXPECT_GT(up->getLocalZOrder(), 52);
    EXPECT_GT(back->getLocalZOrder(), 52);
    // The rules stand still while the question is open: two seconds pass and the tick stays the
    // same.
    const int tick = t().tick;
    seconds(2);
    EXPECT_EQ(t().tick, tick);
    table->popupbtn_touched(kPopupNo);
    EXPECT_EQ(ex_cPopupType, 0);
    EXPECT_TRUE(near(up->getPosition(), {cx - 8, cy + 102}));
    // Lowering the z again matters as much as the move back, or the cards would stay in front of
    // things drawn above the table.
    EXPECT_LT(up->getLocalZOrder(), 50);
}

TEST_F(BlackjackTableScene, LeavingWhileBettingReturnsTheStakeAndGoesToSelect) {
    open_table();
    tap({cx, cy - 120});
    seconds(0.3f);
    ASSERT_EQ(ex_lMyMoney, 95000);
    backKey();
    ASSERT_EQ(ex_cPopupType, kPopupTypeLeaveTable);
    table->popupbtn_touched(kPopupYes);
    // The stake is back as soon as Yes is answered, before the screen changes about half a second
    // later.
    EXPECT_EQ(ex_lMyMoney, 100000);
    seconds(0.5f);
    EXPECT_EQ(front(), "SelectLayer");
}

// Between Yes on the leave question and the next screen the table is still drawn, but it takes nothing more:
// a chip tapped onto the circle then would leave the balance for good.
TEST_F(BlackjackTableScene, NothingIsStakedOrOpenedOnceLeavingStarts) {
    open_table();
    tap({cx, cy - 120});
    seconds(0.3f);
    backKey();
    ASSERT_EQ(ex_cPopupType, kPopupTypeLeaveTable);
    table->popupbtn_touched(kPopupYes);
    ASSERT_EQ(ex_lMyMoney, 100000);
    // Each input here would have an effect on an open table: another chip, a new stake, the leave
    // question or the shop. The checks below cover them one by one, before the screen changes.
    tap({cx - 180, 110}); // the rack's first chip
    tap({cx, cy - 120});  // the betting circle
    backKey();
    tap({cx + 35.5f, 800 - 104}); // the top bar's shop
    EXPECT_EQ(t().bet[kUserSeat][0], 0);
    EXPECT_EQ(table->selectedChip(), 2);
    EXPECT_EQ(ex_cPopupType, kPopupNone);
    EXPECT_EQ(ex_lMyMoney, 100000);
    seconds(0.5f);
    EXPECT_EQ(front(), "SelectLayer");
    EXPECT_EQ(ex_lMyMoney, 100000);
    std::ifstream file(m_dir / "lumaroMoney.dat", std::ios::binary);
    // The balance on disk is read as eight raw bytes and must agree with the one in memory. If the
    // file is missing, saved keeps its -1 and the check fails.
    std::int64_t saved = -1;
    file.read(reinterpret_cast<char*>(&saved), sizeof saved);
    EXPECT_EQ(saved, 100000);
}

// Leaving while the first deal's cards are in the air: they still land and turn over with their faces during
// the moment before the next screen, so the card sheet may go only with the table.
TEST_F(BlackjackTableScene, CardsStillFlyingWhenLeavingKeepTheirFaces) {
    open_table();
    tap({cx, cy - 120});
    ASSERT_TRUE(until([&] { return t().look.buttons[BTN_DEAL].enabled; }, 1));
    tap({360, 38});
    // From eight cards on, some have landed while others of the twelve are still to come, so
    // leaving now catches cards in the air.
    ASSERT_TRUE(until([&] { return t().gameState == BJ_STATE_DEALING && t().cardSpriteIndex >= 8; }, 15));
    // Cleared just before leaving, so that a picture missing earlier cannot fail the test.
    eng::AssetLog::get().clear();
    backKey();
    ASSERT_EQ(ex_cPopupType, kPopupTypeLeaveTable);
    table->popupbtn_touched(kPopupYes);
    seconds(0.35f);
    // At 0.35 s the table is still the front scene; after another 0.2 s it is gone. Cards land in
    // between, when their pictures are still needed.
    EXPECT_EQ(front(), "BlackjackLayer");
    seconds(0.2f);
    EXPECT_EQ(front(), "SelectLayer");
    // Comparing with an empty list prints the names of the missing pictures on failure.
    EXPECT_EQ(eng::AssetLog::get().missing(), std::vector<std::string>{});
}

TEST_F(BlackjackTableScene, TheBackKeyOffersToLeaveWhileThePlayersAreSearchedFor) {
    // The popup is confirmed by hand because open_table would run on through the search to the
    // betting.
    table->popupbtn_touched(kPopupOk);
    ASSERT_EQ(t().gameState, BJ_STATE_SEARCH);
    // The top menu is still off during the search, which leaves the back key as the way out tested
    // here.
    ASSERT_FALSE(table->isTopMenuEnabled());
    backKey();
    ASSERT_EQ(ex_cPopupType, kPopupTypeLeaveTable);
    const int tick = t().tick;
    seconds(3);
    EXPECT_EQ(t().gameState, BJ_STATE_SEARCH) << "the search waits while the question is open";
    EXPECT_EQ(t().tick, tick);
    backKey(); // No is the first answer the back key finds
    EXPECT_EQ(ex_cPopupType, 0);
    // After No the search goes on from where it stopped and ends in betting as usual.
    ASSERT_TRUE(until([&] { return t().gameState == BJ_STATE_BETTING; }, 5));
    EXPECT_TRUE(table->isTopMenuEnabled());
}

TEST_F(BlackjackTableScene, LeavingDuringTheSearchGoesToSelectWithTheBalanceUntouched) {
    table->popupbtn_touched(kPopupOk);
    ASSERT_EQ(t().gameState, BJ_STATE_SEARCH);
    backKey();
    ASSERT_EQ(ex_cPopupType, kPopupTypeLeaveTable);
    table->popupbtn_touched(kPopupYes);
    seconds(0.5f);
    EXPECT_EQ(front(), "SelectLayer");
    // Nothing was staked yet, so there is nothing to give back and the balance must not grow
    // either.
    EXPECT_EQ(ex_lMyMoney, 100000);
}

TEST_F(BlackjackTableScene, RunningOutOfChipsLeavesForTheOutOfChipsScreen) {
    // Just enough for the 5,000 stake with 50 left over. The balance is written directly, so the
    // table is told to refresh before it opens.
    ex_lMyMoney = 5050;
    table->refreshBalance();
    open_table();
    arrange({"T7", "T8", "T5", "T9", "97"}, "T9");
    stake_and_deal();
    ASSERT_TRUE(until([&] { return offered(BTN_STAND); }, 15));
    tap({295, 38});
    // The user's 15 loses to the dealer's 19, which leaves 5,050 - 5,000 = 50, and the table goes
    // to this screen by itself instead of waiting for another stake.
    ASSERT_TRUE(until([&] { return front() == "AllinLayer"; }, 30));
    EXPECT_EQ(ex_lMyMoney, 50);
}

TEST_F(BlackjackTableScene, TheDumpCarriesTheTable) {
    open_table();
    arrange({"T7", "T8", "95", "T9", "97"}, "T6");
    stake_and_deal();
    Json::Value out;
    table->dumpScreen(out);
    const Json::Value& seats = out["blackjack"]["seats"];
    ASSERT_EQ(seats.size(), 5u);
    EXPECT_EQ(seats[kUserSeat]["hands"][0]["bet"].asInt(), 5000);
    // 9 and 5 make 14.
    EXPECT_EQ(seats[kUserSeat]["hands"][0]["total"].asInt(), 14);
    // The face-down hole card is part of the dump, although the screen hides it.
    EXPECT_EQ(out["blackjack"]["dealerCards"].size(), 2u);
    // 300 cards left after the 12 dealt: the shoe starts with 312, six decks of 52.
    EXPECT_EQ(out["blackjack"]["remaining"].asInt(), 300);
}

} // namespace
