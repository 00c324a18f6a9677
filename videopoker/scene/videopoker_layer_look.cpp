/*
 * Brings the table's sprites and menu items into line with the look the rules keep in their
 * machine. One pass covers buttons, cards, rank pictures, the machine and the coach, in that
 * order, and data flows one way, from the look to the screen. Most visibility is simply set again
 * on each pass, while cards, rank pictures and the marquee are checked against what the layer
 * remembers, so unchanged ones are not redrawn or restarted. The marquee alone carries on between
 * passes, through a chain of actions.
 */
#include "videopoker/scene/videopoker_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/comma_number.h"
#include "frame/table_look.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kMarqueeTag = 78;

// Any mode other than Live or Grey hides both pictures, so the control vanishes altogether.
void showControl(eng::MenuItemImage* live, eng::Sprite* grey, const ControlLook& look) {
    live->setVisible(look.mode == Control::Live);
    live->setEnabled(look.enabled);
    grey->setVisible(look.mode == Control::Grey);
}

} // namespace

void VideoPokerLayer::syncLook() {
    // A pass made while leaving could switch buttons back on or restart the marquee after the
    // table was stopped.
    if (isLeaving())
        return;
    syncButtons();
    syncCards();
    syncRanks();
    syncMachine();
    syncCoach();
}

void VideoPokerLayer::syncButtons() {
    const VideoPokerLook& look = m_rules.machine().look;
    for (int tag = 0; tag < kVpButtonCount; ++tag)
        showControl(m_buttons[tag], m_greyButtons[tag], look.controls.game[tag]);
    for (int i = 0; i < kVpCards; ++i)
        showControl(m_holdButtons[i], m_greyHolds[i], look.controls.hold[i]);
    for (int r = 0; r < kVpExtraHands; ++r) {
        showControl(m_buyButtons[r], m_greyBuys[r], look.controls.buy[r]);
        m_boughtFrames[r]->setVisible(look.bought[r]);
    }
    syncButtonBeat(m_buttons[VP_BTN_DEAL], look.dealPulse && look.controls.game[VP_BTN_DEAL].mode == Control::Live,
                   m_dealPulsing);
}

void VideoPokerLayer::syncCards() {
    const VideoPokerLook& look = m_rules.machine().look;
    // A card in mid-turn is skipped even when the look differs; the first pass after its flag
    // clears makes up the difference.
    for (int h = 0; h < kVpHands; ++h)
        for (int i = 0; i < kVpCards; ++i)
            if (!m_turning[h][i] && m_cardShown[h][i] != look.card[h][i])
                showCard(h, i, look.card[h][i]);
    for (int i = 0; i < kVpCards; ++i)
        m_holdMarkers[i]->setVisible(look.held[i]);
}

void VideoPokerLayer::syncRanks() {
    const VideoPokerLook& look = m_rules.machine().look;
    for (int h = 0; h < kVpHands; ++h) {
        const std::int8_t code = look.rankCode[h];
        if (code != m_rankCodes[h]) {
            // get_card_hands_txt: the hand's rank picture is replaced by the one of its pay code.
            m_rankCodes[h] = code;
            // The pointer must be cleared with the removal, because a code of zero or less creates
            // no successor and the visibility step below tests it.
            if (m_rankPictures[h]) {
                m_rankPictures[h]->removeFromParent();
                m_rankPictures[h] = nullptr;
            }
            if (code > 0) {
                char frame[24];
                // Code 7 gives "Rank007.webp" for the main hand and "Rank107.webp" for an extra
                // hand.
                std::snprintf(frame, sizeof frame, h == 0 ? "Rank%.3d.webp" : "Rank1%.2d.webp", code);
                m_rankPictures[h] = eng::Sprite::createWithSpriteFrameName(frame);
                m_rankPictures[h]->setName(frame);
                m_rankPictures[h]->setPosition(m_rankLights[h]->getPosition());
                addChild(m_rankPictures[h], 6);
            }
        }
        const bool shown = code > 0 && look.rankShown[h];
        m_rankLights[h]->setVisible(shown);
        if (m_rankPictures[h])
            m_rankPictures[h]->setVisible(shown);
    }
}

void VideoPokerLayer::syncMachine() {
    const VideoPokerMachine& m = m_rules.machine();
    const VideoPokerLook& look = m.look;
    m_lights[0]->setVisible(look.light[0]);
    m_lights[1]->setVisible(look.light[1]);
    m_sign->setVisible(!look.payTableShown);
    m_payTable->setVisible(look.payTableShown);
    showTotalPlate(m_totalLabel, commaNumber(look.totalBet));
    // Only the change from stopped to running starts a fade. Stopping just clears the flag: a fade
    // under way still finishes and rotates the pictures, then does not start another.
    if (look.marqueeRunning && !m_marqueeRunning) {
        m_marqueeRunning = true;
        marqueeStep();
    } else if (!look.marqueeRunning) {
        m_marqueeRunning = false;
    }
}

void VideoPokerLayer::marqueeStep() {
    // The top picture fades out over the next one, then waits hidden under the third for its next turn.
    eng::Sprite* top = m_marquee[static_cast<std::size_t>(m_marqueeTop)];
    // If the marquee is restarted before its last fade ends, that fade carries the chain on, and a
    // second one must not be added.
    if (top->getActionByTag(kMarqueeTag))
        return;
    eng::ActionPtr fade = eng::sequence(eng::delayTime(1.0f), eng::fadeOut(0.5f), eng::callFunc([this, top] {
                                            top->setVisible(false);
                                            top->setOpacity(255);
                                            m_marqueeTop = (m_marqueeTop + 1) % 3;
                                            // When the top moves from 0 to 1, pictures 1, 2 and 0
                                            // get orders 4, 3 and 2, and picture 0 is hidden.
                                            for (int k = 0; k < 3; ++k) {
                                                eng::Sprite* picture =
                                                    m_marquee[static_cast<std::size_t>((m_marqueeTop + k) % 3)];
                                                reorderChild(picture, 4 - k);
                                                picture->setVisible(k < 2);
                                            }
                                            if (m_marqueeRunning)
                                                marqueeStep();
                                        }));
    // The tag goes on before the move, which leaves the pointer unusable.
    fade->setTag(kMarqueeTag);
    top->runAction(std::move(fade));
}
