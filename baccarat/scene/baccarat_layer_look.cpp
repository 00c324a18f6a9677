/*
 * Copies the state held by the rules onto the nodes of the table. Data runs one way: the rules'
 * table is read here and not changed, so syncLook can be called after any report and as often as
 * needed. Most values are simply set again each time; the winner and the chip stacks are compared
 * with what was last shown and skipped when equal. Whether the history board counts as open is
 * read from its actual height, so it changes in the middle of a slide.
 */
#include "baccarat/scene/baccarat_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/comma_number.h"
#include "frame/seat_panel.h"
#include "frame/table_look.h"
#include "state/player_state.h"

#include <cmath>
#include <string>

void BaccaratLayer::syncLook() {
    // Once the table is being left, a late landing must not switch back on what stopTable has
    // switched off.
    if (isLeaving())
        return;
    syncButtons();
    syncZones();
    syncSeats();
    syncStacks();
    syncCards();
    syncHistory();
    syncGuides();
}

void BaccaratLayer::syncButtons() {
    const BaccaratLook& look = m_rules.table().look;
    for (int tag = 0; tag < kBacButtonCount; ++tag) {
        const BacButtonLook& button = look.buttons[tag];
        // Active shows the button and Inactive its grey copy; in any other mode both are hidden.
        m_buttons[tag]->setVisible(button.mode == BacButtonMode::Active);
        m_buttons[tag]->setEnabled(button.enabled);
        m_greyButtons[tag]->setVisible(button.mode == BacButtonMode::Inactive);
    }
    syncButtonBeat(m_buttons[BAC_BTN_DEAL], look.dealPulse, m_dealPulsing);
}

void BaccaratLayer::syncZones() {
    const BaccaratLook& look = m_rules.table().look;
    for (int zone = 0; zone < kZoneCount; ++zone)
        m_zoneMarkers[zone]->setVisible(look.zoneMarker[zone]);
    // The burst is touched just when the winner changes. The stored value starts at 0 with both
    // pictures hidden.
    if (look.winnerShown == m_winnerShown)
        return;
    m_winnerShown = look.winnerShown;
    const bool shown = m_winnerShown != WIN_NONE;
    m_winGlow->setVisible(shown);
    m_winBanner->setVisible(shown);
    if (!shown)
        return;
    const eng::Vec2 places[3] = {{cx() - 100, cy() + 20}, {cx() + 100, cy() + 20}, {cx(), cy() - 10}};
    // Winners count from 1 in the order Player, Banker, Tie: a value of 2 picks places[1], on the
    // right. The return above keeps WIN_NONE from reaching this index.
    m_winGlow->setPosition(places[m_winnerShown - 1]);
    m_winBanner->setPosition(places[m_winnerShown - 1]);
}

void BaccaratLayer::syncSeats() {
    const BaccaratTable& t = m_rules.table();
    // The open history board covers the seat panels; their bet plates above it go with them.
    const bool boardOpen = m_history->getPositionY() >= bottom() + 200;
    setLabel(seatPanelMoney(m_panels[kBacUserSeat]), commaNumber(ex_lMyMoney));
    // The user's seat is left out because it has no bet plate or bet label; its bets go to the
    // total plate below.
    for (int s : kBacComputerSeats) {
        const bool seated = t.look.panelShown[s];
        m_panels[s]->setVisible(seated);
        setLabel(seatPanelMoney(m_panels[s]), commaNumber(t.others[s].money));
        m_betPlates[s]->setVisible(seated && !boardOpen);
        m_betLabels[s]->setVisible(seated && !boardOpen);
        setLabel(m_betLabels[s], commaNumber(t.look.betLabel[s]));
        syncSeatBubble(this, panelPlace(s), t.look.bubble[s], m_bubbleShown[s], m_bubbles[s]);
    }
    showTotalPlate(m_totalLabel, commaNumber(t.look.betLabel[kBacUserSeat]));
}

void BaccaratLayer::syncStacks() {
    const BaccaratTable& t = m_rules.table();
    for (int s = 0; s < kBacSeatCount; ++s) {
        for (int zone = 0; zone < kZoneCount; ++zone) {
            const std::int64_t amount = t.look.stacks[s][zone];
            // Stored amounts start at 0, so a zone never bet on causes no work. A change from 500
            // to 0 does pass, and the helper is then called with 0.
            if (amount == m_stackAmounts[s][zone])
                continue;
            m_stackAmounts[s][zone] = amount;
            const eng::Vec2 at = chipPlace(s, zone);
            reset_betChip_Money(m_stacks[s][zone], amount, 5, at.x, at.y);
        }
    }
}

void BaccaratLayer::syncCards() {
    const BaccaratTable& t = m_rules.table();
    // The faces appear in dealing order: with cardsShown at 4, k = 0 to 3 are visible. Before the
    // first prepareCards the slots are null.
    for (int k = 0; k < kCoupCards; ++k)
        if (m_cards[k])
            m_cards[k]->setVisible(k < t.look.cardsShown);
    for (int side = 0; side < 2; ++side) {
        m_totals[side]->setVisible(t.look.totalsShown);
        setLabel(m_totals[side], std::to_string(side == 0 ? t.tableau.playerTotal : t.tableau.bankerTotal));
    }
    setLabel(m_remainLabel, std::to_string(kBacShoeSize - t.shoePos));
    // During a reshuffle the card is shown whatever the look says, since it is the one that rocks.
    m_shoeCard->setVisible(t.look.shoeCardShown || t.gameState == BAC_STATE_RESHUFFLE);
}

void BaccaratLayer::syncHistory() {
    const BaccaratTable& t = m_rules.table();
    const bool open = m_history->getPositionY() >= bottom() + 200;
    m_historyArrow->setRotation(open ? 180 : 0); // the way a touch moves the board
    // With an empty history, -1 matches no cell, so nothing blinks.
    const int newest = t.history.count > 0 ? t.history.last : -1;
    for (int c = 0; c < kHistoryCells; ++c) {
        const int value = t.history.cell[c];
        // While the board is open the newest result blinks.
        const bool blinkOff = c == newest && open && t.tick % 10 < 5;
        // The newest marker is off for five ticks and on for five: at tick 23 the remainder is 3
        // and it is hidden, at tick 27 it is 7 and it shows.
        for (int w = 0; w < 3; ++w)
            m_cells[c][w]->setVisible(value == w + 1 && !blinkOff);
    }
}

void BaccaratLayer::syncGuides() {
    const BaccaratLook& look = m_rules.table().look;
    // Taken by reference so that nulling it clears the member itself; later calls then skip the
    // removed finger, even if the hint were set again.
    for (eng::Sprite*& finger : m_fingers) {
        if (finger && !look.fingerHint) {
            finger->removeFromParent(); // gone for good after the first bet
            finger = nullptr;
        }
        if (finger)
            finger->setVisible(look.fingerShown);
    }
    for (eng::Sprite* search : m_search)
        search->setVisible(look.searchShown);
}

void BaccaratLayer::moveSearchPicture(int tick) {
    // Each tick adds a step of 10 points, turned 36 degrees further than the last: tick 0 goes
    // right, tick 5 left. Ten ticks in a row close the ring and end where they began, whereas a
    // skipped or repeated tick leaves the picture displaced.
    const double angle = 36.0 * tick * 3.14159265358979323846 / 180.0;
    const eng::Vec2 at = m_search[1]->getPosition();
    m_search[1]->setPosition(at.x + static_cast<float>(10 * std::cos(angle)),
                             at.y + static_cast<float>(10 * std::sin(angle)));
}
