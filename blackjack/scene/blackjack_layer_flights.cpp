/*
 * Animates what the rules ask for and reports back when each movement ends. A flight is a
 * temporary sprite running a sequence: it moves, a callback tells the rules it has landed,
 * syncLook() redraws the table, and the sprite removes itself. Landed cards become lasting sprites
 * in m_cards, indexed by card place, while landed chips are left to the look. The rules wait on
 * these callbacks, so a sequence that loses its callback would leave the game without its landing.
 */
#include "blackjack/scene/blackjack_layer.h"

#include "app/sound.h"
#include "cards/card.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/card_shoe.h"
#include "frame/comma_number.h"
#include "frame/seat_panel.h"

namespace {

// One above the shoe's front at 8, so chips pass over the shoe, the cards and the markers.
constexpr int kFlyingZ = 9;
// A card leaves the shoe from under its front (z 8), with the card at the mouth.
constexpr int kFlyingCardZ = 6;
// Card faces lie under the markers and blackjack signs (z 5) that are shown over them; the dealer's card back
// lies over the hole card's face.
constexpr int kCardZ = 4;
constexpr int kCardBackZ = 5;
constexpr int kLiftedZ = 53; // above the popup window and its text

} // namespace

void BlackjackLayer::flyCard(const CardFlight& f) {
    using namespace eng;
    playEffect("snd/card_flip.ogg");
    const Vec2 mouth{right() - 40, cy() + 150};
    // The dealer's first two cards have places of their own; cards the dealer draws later are
    // placed like those of a hand.
    const Vec2 target =
        f.seat == kDealerSeat && f.firstDeal ? m_places.dealerCard(f.index) : m_places.card(f.seat, f.hand, f.index);
    if (!f.firstDeal) {
        // The hand's earlier cards make room.
        for (eng::Sprite* card : m_cards) {
            if (!card)
                continue;
            const int tag = card->getTag();
            // A tag's last digit is the card's index and the digits before it name the hand. If a
            // hand's first tag were 120, a card arriving with index 2 would shift cards 120 and
            // 121 and leave other hands alone. The index must stay below 10 for this to hold.
            if (tag / 10 == TablePlaces::cardTag(f.seat, f.hand, 0) / 10 && tag % 10 < f.index)
                card->runAction(moveBy(0.1f, {TablePlaces::cardShift(f.seat), 0}));
        }
    }
    const float d = TablePlaces::cardFlightTime(f.seat);
    Sprite* flying = namedSprite("blackjack_table/CardShoe3.webp");
    flying->setPosition(mouth);
    addChild(flying, kFlyingCardZ);
    // The callbacks run long after this method has returned, when the reference f may no longer be
    // valid, so they capture a copy.
    const CardFlight flight = f;
    // The remaining count is updated after the first 0.2 seconds, when the card has left the shoe,
    // not when it lands. The face is put down before removeSelf() takes the flying back away, so
    // there is no gap between them.
    flying->runAction(sequence(moveTo(0.2f, mouth + Vec2{-50, -50}),
                               callFunc([this] { m_rules.cb_remainCardNum_view(); }),
                               spawn(moveTo(d, target), rotateBy(TablePlaces::cardTurnTime(f.seat, f.firstDeal), 45)),
                               callFunc([this, flight, target] { landCard(flight, target); }), removeSelf()));
}

void BlackjackLayer::landCard(const CardFlight& f, eng::Vec2 at) {
    const std::optional<std::string> frame = table_card_frame_name(f.code);
    // A code without a frame name still gets an empty sprite, so its place in m_cards is filled
    // and the landing is reported as usual.
    eng::Sprite* card = frame ? eng::Sprite::createWithSpriteFrameName(*frame) : eng::Sprite::create();
    card->setName(frame.value_or(""));
    card->setScale(TablePlaces::cardScale(f.seat));
    card->setPosition(at);
    card->setTag(TablePlaces::cardTag(f.seat, f.hand, f.index));
    // The dealer's second card lies face down until the dealer plays.
    if (f.firstDeal && f.place == kFirstDealCards - 1)
        card->setVisible(false);
    addChild(card, kCardZ);
    // Grows the list to reach the place: with five entries, a card for place 7 makes it eight long
    // and leaves 5 and 6 null. The loops over m_cards therefore test for null.
    if (m_cards.size() <= static_cast<std::size_t>(f.place))
        m_cards.resize(static_cast<std::size_t>(f.place) + 1, nullptr);
    m_cards[static_cast<std::size_t>(f.place)] = card;
    // The card is stored before the rules hear of it, so if they respond by moving or hiding cards
    // it is already found in m_cards. syncLook() comes last, to show what the callback changed.
    if (f.firstDeal)
        m_rules.cb_cardShoe_first_done();
    else
        m_rules.cb_cardShoe_player_done();
    syncLook();
}

void BlackjackLayer::removeAllCards() {
    for (eng::Sprite* card : m_cards)
        if (card)
            card->removeFromParent();
    m_cards.clear();
}

// The sprites are hidden but keep their entries in m_cards, whereas removeAllCards() drops them.
void BlackjackLayer::hideAllCards() {
    for (eng::Sprite* card : m_cards)
        if (card)
            card->setVisible(false);
    m_holeBack->setVisible(false);
}

void BlackjackLayer::moveSplitCard(int place, int seat, int hand) {
    if (place < 0 || static_cast<std::size_t>(place) >= m_cards.size() || !m_cards[static_cast<std::size_t>(place)])
        return;
    eng::Sprite* card = m_cards[static_cast<std::size_t>(place)];
    // The card keeps its place in m_cards but becomes index 0 of its new hand. Without the new
    // tag, flyCard() would go on shifting it with the old hand.
    card->setTag(TablePlaces::cardTag(seat, hand, 0));
    card->runAction(eng::moveTo(0.2f, m_places.card(seat, hand, 0)));
}

void BlackjackLayer::seatChanged(int seat) {
    eng::Sprite* panel = m_panels[static_cast<std::size_t>(seat)];
    // The user's seat has no panel, so there is nothing to update for it.
    if (!panel)
        return;
    const OtherPlayer& player = m_rules.table().others[seat];
    seatPanelName(panel)->setString(player.name);
    seatPanelMoney(panel)->setString(commaNumber(player.money));
    showSeatPicture(panel, player.defaultPicture, player.nameIndex);
}

void BlackjackLayer::flyChips(const ChipFlight& f) {
    using namespace eng;
    const BlackjackTable& t = m_rules.table();
    // A doubled hand can have its stacks elsewhere, so the flag is read here, as the flight
    // starts, and fixes the spot the chips use.
    const bool doubled = t.doubled[f.seat][f.hand] != 0;
    const Vec2 seat = m_places.panel(f.seat);
    const Vec2 onTable = m_places.stack(f.seat, f.hand, f.slot, doubled);
    const ChipFlight flight = f;
    const int owner = f.seat;
    auto hideResult = [this, owner] { m_rules.cb_resultView_disable(owner); };
    auto sound = [] { playEffect("snd/chip_send.ogg"); };
    switch (f.move) {
        case ChipMove::Stake:
        case ChipMove::Double:
        case ChipMove::Split:
        case ChipMove::Insurance: {
            Node* chips = makeChipStack(f.amount, seat, kFlyingZ);
            // The rules record the chips before syncLook(), so the lasting stack can be drawn as
            // the flying one is removed.
            chips->runAction(sequence(moveTo(0.2f, onTable), callFunc([this, flight] {
                                          playEffect("snd/chip_down.ogg");
                                          m_rules.cb_chipmove_user_zone(flight);
                                          syncLook();
                                      }),
                                      removeSelf()));
            break;
        }
        case ChipMove::Rebet: {
            Node* chips = makeChipStack(f.amount, onTable, kFlyingZ);
            chips->runAction(sequence(moveTo(0.2f, seat), callFunc([this, flight] {
                                          m_rules.cb_chipmove_zone_user(flight);
                                          syncLook();
                                      }),
                                      removeSelf()));
            break;
        }
        case ChipMove::Bust:
        case ChipMove::InsuranceLost: {
            playEffect("snd/chip_send.ogg");
            Node* chips = makeChipStack(f.amount, onTable, kFlyingZ);
            chips->runAction(sequence(moveTo(0.35f, m_places.dealerChips()), callFunc([this, flight] {
                                          m_rules.cb_chipmove_zone_dealer(flight);
                                          syncLook();
                                      }),
                                      removeSelf()));
            break;
        }
        case ChipMove::Loss:
        case ChipMove::Push: {
            const bool loss = f.move == ChipMove::Loss;
            Node* chips = makeChipStack(f.amount, onTable, kFlyingZ);
            // The result stays up for 0.7 seconds before the chips leave. Counting the 0.1 second
            // pause and the move, a loss reaches the dealer after 1.15 seconds and a push reaches
            // the player after 1.0.
            chips->runAction(sequence(delayTime(0.7f), callFunc(hideResult), delayTime(0.1f), callFunc(sound),
                                      moveTo(loss ? 0.35f : 0.2f, loss ? m_places.dealerChips() : seat),
                                      callFunc([this, flight, loss] {
                                          if (loss)
                                              m_rules.cb_chipmove_zone_dealer(flight);
                                          else
                                              m_rules.cb_chipmove_zone_user(flight);
                                          syncLook();
                                      }),
                                      removeSelf()));
            break;
        }
        case ChipMove::Payout:
        case ChipMove::BlackjackPayout: {
            Node* payout = makeChipStack(f.amount, m_places.dealerChips(), kFlyingZ);
            // This sequence has no removeSelf(): the payout stops beside the stake, offset by 10
            // each way, and flyPayoutHome() runs a second sequence on the same node that ends by
            // removing it.
            payout->runAction(sequence(moveTo(0.35f, onTable + Vec2{-10, 10}),
                                       callFunc([this, flight, payout] { flyPayoutHome(flight, payout); })));
            break;
        }
    }
}

void BlackjackLayer::flyPayoutHome(const ChipFlight& f, eng::Node* payout) {
    using namespace eng;
    // The stake it pays goes home with it.
    const Vec2 onTable = m_places.stack(f.seat, f.hand, f.slot, m_rules.table().doubled[f.seat][f.hand] != 0);
    // The amount is read from m_stackAmounts before the rules are told and syncLook() runs, since
    // either step may lead to the lying stack being changed. The flying copy then takes the
    // stack's place.
    Node* stake = makeChipStack(m_stackAmounts[f.seat][f.hand][f.slot], onTable, kFlyingZ);
    m_rules.cb_chipmove_dealer_zone(f);
    syncLook();
    const Vec2 seat = m_places.panel(f.seat);
    const ChipFlight flight = f;
    const int owner = f.seat;
    // Stake and payout both wait 0.5 seconds and move for 0.2, so they arrive together; only the
    // payout reports to the rules, which keeps the landing from being counted twice.
    stake->runAction(sequence(delayTime(0.5f), moveTo(0.2f, seat), removeSelf()));
    payout->runAction(sequence(delayTime(0.5f), callFunc([this, owner] {
                                   m_rules.cb_resultView_disable(owner);
                                   playEffect("snd/chip_send.ogg");
                               }),
                               moveTo(0.2f, seat), callFunc([this, flight] {
                                   m_rules.cb_chipmove_zone_user(flight);
                                   syncLook();
                               }),
                               removeSelf()));
}

void BlackjackLayer::peekHoleCard() {
    using namespace eng;
    // Up 10 and down 10 cancel out, so the back rests where it was; the rules hear the answer
    // after one second.
    m_holeBack->runAction(sequence(moveBy(0.5f, {0, 10}), moveBy(0.5f, {0, -10}), callFunc([this] {
                                       m_rules.cb_cardHiddenView_done();
                                       syncLook();
                                   })));
}

void BlackjackLayer::startShuffleLoop() {
    using namespace eng;
    const Vec2 mouth{right() - 40, cy() + 150};
    m_shuffleCard->setPosition(mouth);
    m_shuffleCard->setVisible(true);
    // The first function tells the rocking whether the reshuffle is still on, and the second
    // passes a shuffle step to the rules and redraws.
    startShoeRock(
        m_shuffleCard, mouth, [this] { return m_rules.table().gameState == BJ_STATE_RESHUFFLE; },
        [this] {
            m_rules.cb_shuffle_ing();
            syncLook();
        });
}

void BlackjackLayer::stopShuffleLoop() {
    stopShoeRock(m_shuffleCard);
    m_shuffleCard->setVisible(false);
}

void BlackjackLayer::liftDealerCards(bool lifted) {
    // Over the insurance question: the up card, the hole card and its back, at the popup's middle.
    const float y = lifted ? cy() + 10 : cy() + 102;
    // The first deal goes round five seats and then the dealer, six cards a round, so the dealer's
    // cards have places 5 and 11. The size tests cover a table where they have not landed yet.
    eng::Sprite* up = m_cards.size() > 5 ? m_cards[5] : nullptr;
    eng::Sprite* hole = m_cards.size() > 11 ? m_cards[11] : nullptr;
    for (eng::Sprite* card : {up, hole, m_holeBack}) {
        if (!card)
            continue;
        card->setPositionY(y);
        // On the way down the back returns to z 5 and the faces to 4, so the back covers the hole
        // card again.
        reorderChild(card, lifted ? kLiftedZ : card == m_holeBack ? kCardBackZ : kCardZ);
    }
}
