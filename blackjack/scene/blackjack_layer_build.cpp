/*
 * Creates the table's sprites, labels, buttons and looping guides once, mostly hidden, so that
 * later code only has to show, move or relabel them. Positions come from the screen's edges and
 * centre or from m_places, and the z values decide what covers what. Touches on the chips and the
 * user's circle share one handler, while the seven table buttons go to another by tag. The
 * dealer's pictures are the exception to building once: rebuildDealer() replaces them.
 */
#include "blackjack/scene/blackjack_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/seat_panel.h"

#include <algorithm>
#include <cstdio>

namespace {

// One table button; its index in kButtons is its tag, which is what the rules receive when it is
// pressed.
struct ButtonPlace {
    const char* picture;
    float x; // from the left edge
};
// Rebet and Double both stand at x 70, and Doublex2 and Split at 190 and 185, so the two groups
// share one row and cannot be shown together without overlapping. Reordering the entries changes
// which tag a picture sends.
constexpr ButtonPlace kButtons[kTableButtonCount] = {
    {"baccarat/ButtonRebet.webp", 70},         {"blackjack_table/ButtonDoublex2.webp", 190},
    {"blackjack_table/ButtonDeal.webp", 360},  {"blackjack_table/ButtonDouble.webp", 70},
    {"blackjack_table/ButtonSplit.webp", 185}, {"blackjack_table/ButtonStand.webp", 295},
    {"blackjack_table/ButtonHit.webp", 415},
};

// Entry m becomes m_markers[m], so the order must match the marker numbering.
constexpr const char* kMarkerPictures[kMarkerCount] = {
    "blackjack_table/Stand.webp",  "blackjack_table/Bust.webp",  "blackjack_table/Hit.webp",
    "blackjack_table/Double.webp", "blackjack_table/Split.webp",
};

// The middle of the value field of the "TOTAL" plate, from the centre.
constexpr float kTotalFieldX = 90;

// Five result pictures side by side: small enough that neighbours never overlap and the outer seats' stay
// on the screen.
constexpr float kResultScale = 0.8f;

} // namespace

void BlackjackLayer::buildTable() {
    // The last number is the z order. The shoe is drawn in two halves, its back at 1 and its front
    // at 8, so that the cards at its mouth, at 6 and 7, appear to stick out from inside.
    const PlacedPicture pictures[] = {
        {"blackjack_table/Table.webp", {cx(), cy() - 51.5f}, 0},
        {"roulette/BgCommand.webp", {cx(), bottom() + 93.5f}, 1},
        {"blackjack_table/WaterMark.webp", {cx(), cy() + 76}, 1},
        {"blackjack_table/CardShoe1.webp", {right() - 37.5f, cy() + 170}, 1},
        {"blackjack_table/CardShoe2.webp", {right() - 37.5f, cy() + 170}, 8},
        {"common/Bet.webp", {left() + 82, bottom() + 163}, 2},
        {"common/Total.webp", {cx() + 60, bottom() + 163}, 2},
    };
    addPictures(this, pictures);

    m_shoeCard = namedSprite("blackjack_table/CardShoe3.webp");
    m_shoeCard->setPosition(right() - 40, cy() + 150);
    addChild(m_shoeCard, 6);
    m_shuffleCard = namedSprite("blackjack_table/CardShoe3.webp");
    m_shuffleCard->setPosition(right() - 40, cy() + 150);
    m_shuffleCard->setVisible(false);
    addChild(m_shuffleCard, 7);

    // The count ends at its place, so the card waiting at the shoe mouth never covers its last digit.
    m_remainLabel = textLabel(12);
    m_remainLabel->setColor(eng::colors::Green);
    m_remainLabel->setAnchorPoint({1, 0.5f});
    m_remainLabel->setPosition(right() - 60.5f, cy() + 130);
    addChild(m_remainLabel, 2);

    // Creates both the dealer behind the table and the hidden copy for the insurance popup, which
    // is why buildInsurancePopup() adds only the text.
    rebuildDealer();
    m_dealerCount = textLabel(20);
    m_dealerCount->setPosition(cx(), cy() + 143);
    addChild(m_dealerCount, 2);

    // A frame from the card sheet, not a file of its own, so the sheet must already be loaded.
    m_holeBack = eng::Sprite::createWithSpriteFrameName("back.webp");
    m_holeBack->setName("back.webp");
    m_holeBack->setPosition(m_places.dealerCard(1));
    m_holeBack->setVisible(false);
    addChild(m_holeBack, 5);

    // The rack's caption beside "Bet": the rack sets its text and x, the table its height.
    m_betCaption = textLabel(20);
    m_betCaption->setPosition(left() + 82, bottom() + 163);
    addChild(m_betCaption, 2);
    // The user's stake sits in the middle of the field of the "TOTAL" plate.
    m_totalLabel = textLabel(20);
    m_totalLabel->setPosition(cx() + kTotalFieldX, bottom() + 163);
    addChild(m_totalLabel, 2);

    // The ring is a child of this layer at z 3, one above the rack's chips at 2, and the rack is
    // only handed a pointer to it.
    eng::Sprite* ring = namedSprite("blackjack_table/ChipCursor.webp");
    ring->setVisible(false);
    addChild(ring, 3);
    m_chipRack.setKind(ChipRack::Kind::Buttons);
    m_chipRack.setZOrder(2);
    m_chipRack.setRing(ring);
    m_chipRack.setCaption(m_betCaption);
    m_chipRack.setTouchHandler(
        [this](eng::UIButton* sender, eng::TouchPhase phase) { cb_chipbtn_touched(sender, phase); });
}

void BlackjackLayer::buildButtons() {
    m_buttonMenu = eng::Menu::create();
    auto onButton = [this](eng::MenuItem* sender) { cb_gamebtn_touched(sender); };
    for (int tag = 0; tag < kTableButtonCount; ++tag) {
        const eng::Vec2 at{left() + kButtons[tag].x, bottom() + 38};
        // The live button goes into the menu and its grey twin straight onto the layer at the same
        // spot. Both start hidden, so a button can look inactive without the menu taking touches
        // for the grey picture.
        m_buttons[tag] = makeButton(kButtons[tag].picture, tag, onButton);
        m_buttons[tag]->setPosition(at);
        m_buttons[tag]->setVisible(false);
        m_buttonMenu->addChild(m_buttons[tag]);
        m_greyButtons[tag] = namedSprite(kButtons[tag].picture);
        m_greyButtons[tag]->setColor(eng::colors::Gray);
        m_greyButtons[tag]->setPosition(at);
        m_greyButtons[tag]->setVisible(false);
        addChild(m_greyButtons[tag], 2);
    }
    addChild(m_buttonMenu, 2);
}

void BlackjackLayer::buildSeats() {
    for (int s = 0; s < kSeatCount; ++s) {
        const eng::Vec2 circle = m_places.circle(s);
        // The user's circle is a button because it takes bets; the other seats get a plain
        // picture, a panel and a stake label. m_panels and m_stakeLabels therefore stay null at
        // kUserSeat, and code that walks the seats has to test for that, as seatChanged() does.
        if (s == kUserSeat) {
            m_userCircle = eng::UIButton::create("blackjack_table/ChipZone.webp");
            m_userCircle->setName("blackjack_table/ChipZone.webp");
            m_userCircle->setTag(kBetCircleTag);
            m_userCircle->setSwallowTouches(true);
            m_userCircle->addTouchEventListener(
                [this](eng::UIButton* sender, eng::TouchPhase phase) { cb_chipbtn_touched(sender, phase); });
            m_userCircle->setPosition(circle);
            addChild(m_userCircle, 1);
        } else {
            eng::Sprite* zone = namedSprite("blackjack_table/ChipZone.webp");
            zone->setPosition(circle);
            addChild(zone, 1);

            m_panels[s] = addSeatPanel(this, m_places.panel(s), false);

            m_stakeLabels[s] = textLabel(14);
            m_stakeLabels[s]->setPosition(circle + eng::Vec2{0, -35});
            addChild(m_stakeLabels[s], 3);
        }
        // Seat 0 has room for two hands only.
        const int hands = s == 0 ? 2 : kHandsPerSeat;
        // Hands left out here keep null entries in m_anchors and m_handLabels, so a loop over
        // kHandsPerSeat must test them for seat 0.
        for (int h = 0; h < hands; ++h) {
            const eng::Vec2 place = m_places.handPlace(s, h);
            eng::Sprite* anchor = namedSprite("blackjack_table/PointBox.webp");
            anchor->setScale(0.8f);
            anchor->setPosition(place);
            // A seat starts with one hand, so the boxes of the further hands stay hidden at first.
            anchor->setVisible(h == 0);
            addChild(anchor, 1);
            m_anchors[s][h] = anchor;
            // The count shows inside the hand's PointBox, above its cards.
            eng::Label* count = textLabel(14);
            count->setPosition(place);
            addChild(count, 3);
            m_handLabels[s][h] = count;
        }
    }
}

void BlackjackLayer::buildMarkers() {
    for (int m = 0; m < kMarkerCount; ++m) {
        m_markers[m] = namedSprite(kMarkerPictures[m]);
        m_markers[m]->setVisible(false);
        addChild(m_markers[m], 5);
    }
    // The loop runs one past the players' seats because the dealer has blackjack signs too;
    // m_blackjackSigns has the extra row for it.
    for (int s = 0; s <= kSeatCount; ++s) {
        const bool dealer = s == kDealerSeat;
        const eng::Vec2 at = dealer ? eng::Vec2{cx(), cy() + 82} : m_places.marker(s, 0);
        for (int i = 0; i < 2; ++i) {
            eng::Sprite* sign =
                namedSprite(i == 0 ? "blackjack_table/BlackJack1.webp" : "blackjack_table/BlackJack2.webp");
            sign->setScale(dealer ? 1.f : 0.8f);
            // The outer seats' signs are wider than the room beside their hands: they move in to stay whole.
            const float half = sign->getContentSize().width * sign->getScale() / 2;
            // With left() at 0, a sign 100 wide at scale 0.8 has a half width of 40, so one wanted
            // at x 30 is placed at 40 and its edge just touches the screen's. The clamp needs a
            // sign no wider than the screen, or its lower bound would exceed the upper.
            sign->setPosition(std::clamp(at.x, left() + half, right() - half), at.y);
            sign->setVisible(false);
            addChild(sign, 5);
            m_blackjackSigns[s][i] = sign;
        }
        // The result arrays have no row for the dealer, so the dealer's round must end here.
        if (dealer)
            continue;
        const eng::Vec2 circle = m_places.circle(s);
        auto result = [&](const char* picture, int z) {
            eng::Sprite* sprite = namedSprite(picture);
            sprite->setScale(kResultScale);
            sprite->setPosition(circle);
            sprite->setVisible(false);
            addChild(sprite, z);
            return sprite;
        };
        // The win picture has two layers, the back at 14 under the front at 15. Both lie above the
        // markers at 5 and the flying chips at 9.
        m_winBack[s] = result("blackjack_table/Win2.webp", 14);
        m_winFront[s] = result("blackjack_table/Win1.webp", 15);
        m_lose[s] = result("blackjack_table/Lose.webp", 15);
        m_push[s] = result("blackjack_table/Push.webp", 15);
    }
}

void BlackjackLayer::buildGuides() {
    using namespace eng;
    m_turnPointer = namedSprite("blackjack_table/Cursor.webp");
    m_turnPointer->setVisible(false);
    addChild(m_turnPointer, 5);
    // The loop starts at once although the pointer is hidden, so showing the pointer later is a
    // matter of visibility alone. The same holds for the circle guide, the bet pointer and the
    // finger.
    m_turnPointer->runAction(repeatForever(sequence(fadeOut(0.5f), fadeIn(0.5f))));

    m_circleGuide = namedSprite("blackjack_table/Guide1.webp");
    m_circleGuide->setPosition(m_places.circle(kUserSeat));
    m_circleGuide->setVisible(false);
    addChild(m_circleGuide, 5);
    m_circleGuide->runAction(repeatForever(sequence(fadeOut(0.5f), fadeIn(0.5f))));

    // The pointer slides 5 left and 5 down to pointerB and back, 0.4 seconds each way; starting it
    // at pointerA makes the first move match the later ones.
    const Vec2 pointerA{cx() + 40, cy() - 80};
    const Vec2 pointerB{cx() + 35, cy() - 85};
    m_betPointer = namedSprite("blackjack_table/Guide2.webp");
    m_betPointer->setPosition(pointerA);
    m_betPointer->setVisible(false);
    addChild(m_betPointer, 5);
    m_betPointer->runAction(repeatForever(sequence(moveTo(0.4f, pointerB), moveTo(0.4f, pointerA))));

    m_finger = namedSprite("common/Finger.webp");
    m_finger->setPosition(cx() - 2, cy() - 170);
    m_finger->setVisible(false);
    addChild(m_finger, 49);
    m_finger->runAction(repeatForever(sequence(scaleTo(0.4f, 0.8f), scaleTo(0.4f, 1.0f))));

    m_search[0] = namedSprite("search/search1.webp");
    m_search[0]->setPosition(cx(), cy());
    m_search[1] = namedSprite("search/search2.webp");
    m_search[1]->setPosition(cx() + 20, cy());
    addChild(m_search[0], 51);
    addChild(m_search[1], 52);
    for (Sprite* search : m_search)
        search->setVisible(false);
}

// The text waits hidden until popupShown() turns it on. At z 52 it stays under the dealer's cards,
// which are raised to 53 for the question.
void BlackjackLayer::buildInsurancePopup() {
    m_insuranceText = eng::Label::createWithSystemFont("INSURANCE ?", "Arial", 30);
    m_insuranceText->setPosition(cx(), cy() - 50);
    m_insuranceText->setVisible(false);
    addChild(m_insuranceText, 52);
}
