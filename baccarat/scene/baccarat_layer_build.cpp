/*
 * Creates the sprites, labels and buttons the table is drawn with and adds them to the layer, or
 * to the history board for its arrow and markers. Much of what depends on the game starts hidden;
 * the sync methods later show, hide and move these same nodes, so the member arrays have to be
 * filled before the first syncLook, which uses most of them unchecked. The z-orders passed to
 * addChild decide what covers what and are shared in meaning with the card and chip flights.
 * Endless animations start here as well, so that later code has just visibility and place to set.
 */
#include "baccarat/scene/baccarat_layer.h"

#include "baccarat/rules/baccarat_touch.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/seat_panel.h"

namespace {

// Indexed by zone number, so the order has to stay Player, Banker, Tie.
constexpr const char* kZonePictures[kZoneCount] = {"baccarat/SelectPlayer.webp", "baccarat/SelectBanker.webp",
                                                   "baccarat/SelectTie.webp"};
// The history stores results from 1 up: syncHistory shows picture w where the cell holds w + 1, so
// a cell holding 2 shows the Banker picture and one holding 0 shows none.
constexpr const char* kCellPictures[3] = {"baccarat/HistoryPlayer.webp", "baccarat/HistoryBanker.webp",
                                          "baccarat/HistoryTie.webp"};

constexpr float kWinBurstScale = 0.75f;

} // namespace

void BaccaratLayer::buildTable() {
    // The last value is the z-order. The betting zone lies at 1, so the zone markers (2), the
    // cards (3) and the flying card (4) pass over it, while the command bar at 7 covers the
    // history board at 6.
    const PlacedPicture pictures[] = {
        {"blackjack_table/Table.webp", {cx(), cy() - 51.5f}, 0},
        {"baccarat/BettingZone.webp", {cx(), cy() - 10}, 1},
        {"baccarat/TablePlayer.webp", {cx() - 80, cy() + 142}, 1},
        {"baccarat/TableBanker.webp", {cx() + 80, cy() + 142}, 1},
        {"blackjack_table/CardShoe1.webp", {right() - 37.5f, cy() + 170}, 1},
        {"roulette/BgCommand.webp", {cx(), bottom() + 93.5f}, 7},
        {"common/Bet.webp", {left() + 82, bottom() + 163}, 8},
        {"common/Total.webp", {cx() + 60, bottom() + 163}, 8},
    };
    addPictures(this, pictures);
    rebuildDealer();

    // The count ends at its place, so the card waiting at the shoe mouth never covers its digits.
    m_remainLabel = textLabel(12);
    m_remainLabel->setColor(eng::colors::Green);
    m_remainLabel->setAnchorPoint({1, 0.5f});
    m_remainLabel->setRotation(45);
    m_remainLabel->setPosition(right() - 60.5f, cy() + 130);
    addChild(m_remainLabel, 1);

    // Side 0 is the Player and side 1 the Banker, as in syncCards; the totals stand 30 points
    // inside the middles of their plates.
    for (int side = 0; side < 2; ++side) {
        m_totals[side] = textLabel(20);
        m_totals[side]->setPosition(cx() + (side == 0 ? -50 : 50), cy() + 142);
        m_totals[side]->setVisible(false);
        addChild(m_totals[side], 2);
    }

    // Both card backs wait at the shoe mouth. The flying one is a layer lower, so at the start of
    // a flight it slides out from under the resting one.
    m_flyingCard = namedSprite("blackjack_table/CardShoe3.webp");
    m_flyingCard->setPosition(right() - 40, cy() + 150);
    m_flyingCard->setVisible(false);
    addChild(m_flyingCard, 4);
    m_shoeCard = namedSprite("blackjack_table/CardShoe3.webp");
    m_shoeCard->setPosition(right() - 40, cy() + 150);
    addChild(m_shoeCard, 5);

    // The rack's caption beside "Bet", and the user's bets in the field of the "TOTAL" plate.
    m_betCaption = textLabel(20);
    m_betCaption->setPosition(left() + 82, bottom() + 163);
    addChild(m_betCaption, 8);
    m_totalLabel = textLabel(20);
    m_totalLabel->setPosition(cx() + 90, bottom() + 163);
    addChild(m_totalLabel, 8);

    // The rack is handed a ring and a caption that already belong to the layer, so both have to
    // exist before the calls below.
    eng::Sprite* ring = namedSprite("blackjack_table/ChipCursor.webp");
    ring->setVisible(false);
    addChild(ring, 9);
    m_chipRack.setKind(ChipRack::Kind::Buttons);
    m_chipRack.setZOrder(9);
    m_chipRack.setRing(ring);
    m_chipRack.setCaption(m_betCaption);
}

void BaccaratLayer::buildZones() {
    using namespace eng;
    // The three pictures share the middle of the betting zone picture, one layer above it; each
    // has its own zone drawn in the right place.
    for (int zone = 0; zone < kZoneCount; ++zone) {
        m_zoneMarkers[zone] = namedSprite(kZonePictures[zone]);
        m_zoneMarkers[zone]->setPosition(cx(), cy() - 10);
        addChild(m_zoneMarkers[zone], 2);
        // The blinking works on opacity and syncZones on visibility, so neither undoes the other.
        // Started together, the three markers blink in step, one second a cycle.
        m_zoneMarkers[zone]->runAction(repeatForever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
        m_zoneMarkerShown[zone] = true;
    }
    // The burst stands on the winning zone's bar, drawn smaller than at other tables so the zone's name on
    // its arm stays readable beside it.
    m_winGlow = namedSprite("blackjack_table/Win2.webp");
    m_winGlow->setScale(kWinBurstScale);
    m_winGlow->setVisible(false);
    addChild(m_winGlow, 6);
    // A full turn takes eight steps of 45 degrees, 5.6 seconds.
    m_winGlow->runAction(repeatForever(rotateBy(0.7f, 45)));
    // Neither the glow nor the banner gets a position here; syncZones places both on the winning
    // zone when it shows them.
    m_winBanner = namedSprite("blackjack_table/Win1.webp");
    m_winBanner->setScale(kWinBurstScale);
    m_winBanner->setVisible(false);
    addChild(m_winBanner, 7);
}

void BaccaratLayer::buildSeats() {
    for (int s = 0; s < kBacSeatCount; ++s) {
        eng::Sprite* panel = addSeatPanel(this, panelPlace(s), s == kBacUserSeat);
        seatPanelMoney(panel)->setColor(eng::colors::Yellow);
        m_panels[s] = panel;
        // The user's texts are set once here, since seatChanged skips this seat. Its bet plate and
        // bet label stay null, so code that walks those arrays must leave the user's seat out.
        if (s == kBacUserSeat) {
            showSeatPlayer(panel, "You", true, 0);
            continue;
        }
        m_betPlates[s] = namedSprite("baccarat/Bet.webp");
        m_betPlates[s]->setPosition(panelPlace(s) + eng::Vec2{0, 40});
        m_betPlates[s]->setVisible(false);
        addChild(m_betPlates[s], 2);
        m_betLabels[s] = textLabel(13);
        m_betLabels[s]->setColor(eng::colors::Yellow);
        m_betLabels[s]->setPosition(panelPlace(s) + eng::Vec2{0, 40});
        m_betLabels[s]->setVisible(false);
        addChild(m_betLabels[s], 2);
    }
}

void BaccaratLayer::buildButtons() {
    static constexpr const char* kPictures[kBacButtonCount] = {"baccarat/ButtonRebet.webp", "baccarat/ButtonDeal.webp"};
    // Pictures and places are both indexed by tag, so Rebet has to be tag 0 and Deal tag 1.
    const eng::Vec2 places[kBacButtonCount] = {{left() + 80, bottom() + 38}, {right() - 175, bottom() + 38}};
    m_buttonMenu = eng::Menu::create();
    auto onButton = [this](eng::MenuItem* sender) { cb_gamebtn_touched(sender); };
    for (int tag = 0; tag < kBacButtonCount; ++tag) {
        m_buttons[tag] = makeButton(kPictures[tag], tag, onButton);
        m_buttons[tag]->setPosition(places[tag]);
        m_buttons[tag]->setVisible(false);
        m_buttonMenu->addChild(m_buttons[tag]);
        // The grey copy is a plain sprite outside the menu, so it takes no touches. syncButtons
        // shows it in place of the button at the same spot.
        m_greyButtons[tag] = namedSprite(kPictures[tag]);
        m_greyButtons[tag]->setColor(eng::colors::Gray);
        m_greyButtons[tag]->setPosition(places[tag]);
        addChild(m_greyButtons[tag], 9);
    }
    addChild(m_buttonMenu, 8);
}

void BaccaratLayer::buildHistory() {
    m_history = namedSprite("baccarat/History.webp");
    m_history->setPosition(cx(), bottom() + kBacHistoryCollapsedY);
    addChild(m_history, 6);
    // On the tab at the board's top edge (its middle 20 points below the picture's top).
    m_historyArrow = namedSprite("baccarat/HistoryArrow.webp");
    // Arrow and markers are children of the board, so their places are relative to it and they
    // travel along when it slides.
    m_historyArrow->setPosition(m_history->getContentSize().width / 2, m_history->getContentSize().height - 20);
    m_history->addChild(m_historyArrow, 2);
    // Cells fill column by column from the top: cell 0 lies at (10, 75), and cell kHistoryRows
    // starts the second column at (31.93, 75).
    for (int c = 0; c < kHistoryCells; ++c) {
        const eng::Vec2 at{10 + 21.93f * static_cast<float>(c / kHistoryRows),
                           75 - 21.f * static_cast<float>(c % kHistoryRows)};
        // A cell owns all three markers at one spot, hidden; showing a result is then just a
        // matter of visibility.
        for (int w = 0; w < 3; ++w) {
            eng::Sprite* cell = namedSprite(kCellPictures[w]);
            cell->setPosition(at);
            cell->setVisible(false);
            m_history->addChild(cell, 1);
            m_cells[c][w] = cell;
        }
    }
}

void BaccaratLayer::buildGuides() {
    using namespace eng;
    const Vec2 places[3] = {{cx() - 100, cy()}, {cx() + 100, cy()}, {cx(), cy() - 20}};
    // The fingers point at the Player zone on the left, the Banker zone on the right and the Tie
    // zone in the middle. syncGuides may remove them and null their pointers, so they can't be
    // assumed to exist later.
    for (int zone = 0; zone < kZoneCount; ++zone) {
        m_fingers[zone] = namedSprite("common/Finger.webp");
        m_fingers[zone]->setPosition(places[zone]);
        m_fingers[zone]->setVisible(false);
        addChild(m_fingers[zone], 49);
        m_fingers[zone]->runAction(repeatForever(sequence(scaleTo(0.4f, 0.8f), scaleTo(0.4f, 1.0f))));
    }
    m_search[0] = namedSprite("search/search1.webp");
    m_search[0]->setPosition(cx(), cy());
    // This second picture is the one moveSearchPicture moves, by steps from where it stands, so
    // its starting place fixes where its circle lies.
    m_search[1] = namedSprite("search/search2.webp");
    m_search[1]->setPosition(cx() + 20, cy());
    addChild(m_search[0], 51);
    addChild(m_search[1], 52);
    for (Sprite* search : m_search)
        search->setVisible(false);
}
