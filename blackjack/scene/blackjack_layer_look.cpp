/*
 * Brings the sprites, buttons and labels of the blackjack table into line with the state kept by
 * the rules. syncLook() runs the partial syncs one after the other; they read m_rules.table() and
 * its look, and do not write to it. What must not restart or be rebuilt on each pass is compared
 * with a remembered value first, such as m_resultShown and m_stackAmounts. moveSearchPicture()
 * stands apart: it moves one picture step by step from a tick count.
 */
#include "blackjack/scene/blackjack_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/comma_number.h"
#include "frame/seat_panel.h"
#include "frame/table_look.h"
#include "state/player_state.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kWinTurnTag = 78;

} // namespace

// Once the layer is leaving, the nodes keep their last look.
void BlackjackLayer::syncLook() {
    if (isLeaving())
        return;
    syncButtons();
    syncMarkers();
    syncSeats();
    syncStacks();
    syncLabels();
    syncGuides();
    syncCoach();
}

void BlackjackLayer::syncButtons() {
    const BlackjackLook& look = m_rules.table().look;
    for (int tag = 0; tag < kTableButtonCount; ++tag) {
        const ButtonLook& button = look.buttons[tag];
        // The normal and grey pictures of a button are never shown together; a mode that is
        // neither Active nor Inactive hides both.
        m_buttons[tag]->setVisible(button.mode == ButtonMode::Active);
        m_buttons[tag]->setEnabled(button.enabled);
        m_greyButtons[tag]->setVisible(button.mode == ButtonMode::Inactive);
    }
    syncButtonBeat(m_buttons[BTN_DEAL], look.dealPulse, m_dealPulsing);
    m_userCircle->setEnabled(look.circleEnabled);
}

void BlackjackLayer::syncMarkers() {
    const BlackjackTable& t = m_rules.table();
    for (int m = 0; m < kMarkerCount; ++m) {
        const MarkerLook& marker = t.look.markers[m];
        eng::Sprite* sprite = m_markers[m];
        sprite->setVisible(marker.shown);
        // A hidden marker keeps its old place and scale, and its seat and hand are not read.
        if (!marker.shown)
            continue;
        sprite->setPosition(m_places.marker(marker.seat, marker.hand));
        sprite->setScale(marker.seat == kDealerSeat ? 1.2f : 1.f);
    }
    // Runs one place past the seats, so t.blackjack and m_blackjackSigns need kSeatCount + 1
    // entries. Each place has two sign pictures, and blackjackSignFirst selects which one is
    // visible.
    for (int s = 0; s <= kSeatCount; ++s) {
        const bool shown = t.blackjack[s] != 0;
        m_blackjackSigns[s][0]->setVisible(shown && t.look.blackjackSignFirst);
        m_blackjackSigns[s][1]->setVisible(shown && !t.look.blackjackSignFirst);
    }
    for (int s = 0; s < kSeatCount; ++s) {
        const SeatResult result = t.look.result[s];
        // Acts on a change only; otherwise each sync would put the win picture back to rotation 0
        // and start its turn again. A seat that wins twice turns again only if another result was
        // synced in between.
        if (result == m_resultShown[s])
            continue;
        m_resultShown[s] = result;
        m_winBack[s]->setVisible(result == SeatResult::Win);
        m_winFront[s]->setVisible(result == SeatResult::Win);
        m_lose[s]->setVisible(result == SeatResult::Lose);
        m_push[s]->setVisible(result == SeatResult::Push);
        // The old turn is stopped before the rotation is reset, or it would go on turning the
        // picture from 0.
        m_winBack[s]->stopActionByTag(kWinTurnTag);
        m_winBack[s]->setRotation(0);
        if (result == SeatResult::Win) {
            eng::ActionPtr turn = eng::rotateBy(0.7f, 45);
            // Tagged before the move below, which hands the action over and leaves this pointer
            // unusable.
            turn->setTag(kWinTurnTag);
            m_winBack[s]->runAction(std::move(turn));
        }
    }
}

void BlackjackLayer::syncSeats() {
    const BlackjackTable& t = m_rules.table();
    for (int s : kComputerSeats) {
        eng::Sprite* panel = m_panels[s];
        panel->setVisible(t.look.panelShown[s]);
        setLabel(seatPanelMoney(panel), commaNumber(t.others[s].money));
        setLabel(m_stakeLabels[s], commaNumber(t.look.stakeLabel[s]));
        m_stakeLabels[s]->setVisible(t.look.panelShown[s]);
        syncSeatBubble(this, m_places.panel(s), t.look.bubble[s], m_bubbleShown[s], m_bubbles[s]);
    }
    // A negative seat means that nobody is pointed at; the pointer then stays hidden at its last
    // place.
    const int pointer = t.look.turnPointerSeat;
    m_turnPointer->setVisible(pointer >= 0);
    if (pointer >= 0)
        m_turnPointer->setPosition(m_places.panel(pointer));
    // Starts at hand 1, as hand 0 has no anchor to switch here; places without an anchor hold null
    // and are skipped.
    for (int s = 0; s < kSeatCount; ++s)
        for (int h = 1; h < kHandsPerSeat; ++h)
            if (m_anchors[s][h])
                m_anchors[s][h]->setVisible(t.look.anchorShown[s][h]);
}

void BlackjackLayer::syncStacks() {
    const BlackjackTable& t = m_rules.table();
    for (int s = 0; s < kSeatCount; ++s) {
        for (int h = 0; h < kHandsPerSeat; ++h) {
            for (int slot = 0; slot < kSlotsPerHand; ++slot) {
                const std::int32_t amount = t.look.stacks[s][h][slot];
                // Slot 1 of hand 0 is the insurance unless the hand was doubled.
                const eng::Vec2 at = m_places.stack(s, h, slot, t.doubled[s][h] != 0);
                // A changed amount resets the chips at the right place. With the amount unchanged,
                // an existing stack is only moved, as when doubling shifts the stake to the left.
                // m_stackAmounts must match what was last built, or a change goes unnoticed.
                if (amount != m_stackAmounts[s][h][slot]) {
                    m_stackAmounts[s][h][slot] = amount;
                    reset_betChip_Money(m_stacks[s][h][slot], amount, 4, at.x, at.y);
                } else if (m_stacks[s][h][slot] && !(m_stacks[s][h][slot]->getPosition() == at)) {
                    m_stacks[s][h][slot]->setPosition(at);
                }
            }
        }
    }
}

void BlackjackLayer::syncLabels() {
    const BlackjackTable& t = m_rules.table();
    for (int s = 0; s < kSeatCount; ++s)
        for (int h = 0; h < kHandsPerSeat; ++h)
            setLabel(m_handLabels[s][h], t.look.handLabel[s][h]);
    setLabel(m_dealerCount, t.look.dealerLabel);
    // The user's own stake goes to the total plate; the computer seats have theirs set in
    // syncSeats().
    showTotalPlate(m_totalLabel, commaNumber(t.look.stakeLabel[kUserSeat]));
    setLabel(m_remainLabel, std::to_string(kShoeSize - t.shoePos));
}

void BlackjackLayer::syncGuides() {
    const BlackjackTable& t = m_rules.table();
    const BlackjackLook& look = t.look;
    m_circleGuide->setVisible(look.circleGuide);
    m_betPointer->setVisible(look.betPointer);
    // Clearing the pointer after the removal keeps later syncs off the removed node, and even a
    // fingerHint set again does not bring it back here.
    if (m_finger && !look.fingerHint) {
        m_finger->removeFromParent(); // gone for good after the first chip
        m_finger = nullptr;
    }
    if (m_finger)
        m_finger->setVisible(look.fingerShown);
    for (eng::Sprite* search : m_search)
        search->setVisible(look.searchShown);
    m_holeBack->setVisible(look.holeCardBack);
    // Index 11 needs at least twelve entries, so the size is tested before the entry itself.
    if (m_cards.size() > 11 && m_cards[11])
        m_cards[11]->setVisible(look.holeRevealed);
    m_shoeCard->setVisible(look.shoeCardShown);
}

// Adds a step of length 10 to the current position, turned 36 degrees further on each tick: tick 0
// moves by (10, 0), tick 1 by about (8.1, 5.9). Ten ticks in a row make 360 degrees and bring the
// picture back to about its start, so a skipped or repeated tick leaves it displaced.
void BlackjackLayer::moveSearchPicture(int tick) {
    const double angle = 36.0 * tick * 3.14159265358979323846 / 180.0;
    const eng::Vec2 at = m_search[1]->getPosition();
    m_search[1]->setPosition(at.x + static_cast<float>(10 * std::cos(angle)),
                             at.y + static_cast<float>(10 * std::sin(angle)));
}
