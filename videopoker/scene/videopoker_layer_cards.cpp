/*
 * Shows card faces and plays the turns the rules ask for. turnCard marks the card as turning,
 * swaps its picture at the narrow point and at the end reports to the rules; meanwhile syncCards
 * leaves that card alone.
 */
#include "videopoker/scene/videopoker_layer.h"

#include "cards/card.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace {

// A card turns in two halves: its picture narrows to nothing, the other one widens back.
constexpr float kHalfTurn = 0.15f;
constexpr float kNarrow = 0.01f;
constexpr int kTurnTag = 0x70;

std::string pictureOf(std::int8_t shown) {
    if (shown == kCardPlaceBack)
        return "back.webp";
    return big_card_frame_name(shown).value_or("");
}

} // namespace

void VideoPokerLayer::showCard(int hand, int pos, std::int8_t shown) {
    eng::Sprite* card = m_cards[hand][pos];
    // Recorded even when the card ends up hidden, so syncCards does not try it again on every
    // sync.
    m_cardShown[hand][pos] = shown;
    if (shown == kCardPlaceEmpty) {
        card->setVisible(false);
        return;
    }
    const std::string picture = pictureOf(shown);
    if (picture.empty()) {
        card->setVisible(false);
        return;
    }
    card->setSpriteFrame(picture);
    card->setName(picture);
    card->setVisible(true);
}

void VideoPokerLayer::turnCard(const CardTurn& turn) {
    const int h = turn.hand;
    const int i = turn.pos;
    eng::Sprite* card = m_cards[h][i];
    m_turning[h][i] = true;
    card->stopActionByTag(kTurnTag);
    if (m_cardShown[h][i] != turn.from)
        showCard(h, i, turn.from);
    // A turn stopped midway leaves the card narrow, so the full scale is restored first.
    card->setScale(cardScale(h));
    // The callbacks copy the turn, because the reference may be gone when they run 0.15 and 0.3
    // seconds later.
    eng::ActionPtr action = eng::sequence(
        eng::scaleTo(kHalfTurn, kNarrow, cardScale(h)), eng::callFunc([this, turn] { cb_halfTurn_done(turn); }),
        eng::scaleTo(kHalfTurn, cardScale(h), cardScale(h)), eng::callFunc([this, turn] { cb_turn_done(turn); }));
    action->setTag(kTurnTag);
    card->runAction(std::move(action));
}

void VideoPokerLayer::cb_halfTurn_done(const CardTurn& turn) {
    showCard(turn.hand, turn.pos, turn.to);
}

void VideoPokerLayer::cb_turn_done(const CardTurn& turn) {
    // Cleared before the rules are told: a new turn of this card started inside that call sets the
    // mark again and must keep it.
    m_turning[turn.hand][turn.pos] = false;
    m_rules.cb_card_turned(turn);
    syncLook();
}
