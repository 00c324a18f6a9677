/*
 * Animates the card, chip and history board movements the rules ask for and reports back when they
 * land. Each flight is a chain of actions on a node whose callbacks first tell the rules and then
 * call syncLook, so the redraw already shows the new state. A chain that is stopped midway reports
 * nothing, and the rules then never hear of that landing. Chips fly as temporary stacks that
 * remove themselves, whereas all cards share one flying sprite. The callbacks hold copies of the
 * flight, because the reference passed in need not outlive the call.
 */
#include "baccarat/scene/baccarat_layer.h"

#include "app/sound.h"
#include "baccarat/rules/baccarat_touch.h"
#include "cards/card.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/card_shoe.h"
#include "frame/seat_panel.h"

namespace {

// Above the history board (6) and the win banner (7).
constexpr int kFlyingChipsZ = 9;
constexpr int kCardZ = 3;
// Chips settled after the deal pass between the zones and the dealer under the coup's cards.
constexpr int kSettlingChipsZ = kCardZ - 1;

} // namespace

void BaccaratLayer::prepareCards(const std::int8_t codes[6]) {
    for (int k = 0; k < kCoupCards; ++k) {
        // The faces of the coup before are still children of the layer and would stay on the table
        // if they were merely overwritten here.
        if (m_cards[k])
            m_cards[k]->removeFromParent();
        const std::optional<std::string> frame = table_card_frame_name(codes[k]);
        // A code without a frame name still gets an empty sprite, so the slot is never left null.
        // The face stays hidden until syncCards finds the look's cardsShown above k.
        eng::Sprite* card = frame ? eng::Sprite::createWithSpriteFrameName(*frame) : eng::Sprite::create();
        card->setName(frame.value_or(""));
        card->setVisible(false);
        addChild(card, kCardZ);
        m_cards[k] = card;
    }
    m_cardsShown = 0;
}

void BaccaratLayer::flyCard(const BaccaratCardFlight& f) {
    using namespace eng;
    const Vec2 mouth{right() - 40, cy() + 150};
    const Vec2 target = cardPlace(f.side, f.index, false);
    // Kept apart from the flight because landCard puts the face here, and the making of room below
    // may shift the entry.
    m_cardPlaces[static_cast<std::size_t>(f.k)] = target;
    // One sprite serves all card flights. Stopping it also drops a landing not yet reported, so a
    // card has to land before the next one is sent.
    m_flyingCard->stopAllActions();
    m_flyingCard->setPosition(mouth);
    m_flyingCard->setRotation(0);
    m_flyingCard->setVisible(true);
    const BaccaratCardFlight flight = f;
    std::vector<FiniteActionPtr> steps;
    // The first card leaves at once and silently. A third card waits a full second, the others
    // 0.2: the Player's third takes 1.0 + 0.2 + 0.1 + 0.5 = 1.8 seconds to land, the first card
    // 0.8.
    if (f.k > 0) {
        steps.push_back(delayTime(f.index == 2 ? 1.0f : 0.2f));
        steps.push_back(callFunc([] { playEffect("snd/card_flip.ogg"); }));
    }
    steps.push_back(moveTo(0.2f, mouth + Vec2{-50, -50}));
    // Reported as the card comes clear of the shoe, well before it lands, so the redraw here
    // doesn't wait for the landing.
    steps.push_back(callFunc([this] {
        m_rules.cb_remainCardNum_view();
        syncLook();
    }));
    steps.push_back(rotateBy(0.1f, 45));
    if (f.side == 0 && f.index == 2) {
        // The player's two cards make room for the third (cb_cardPlayer_move).
        steps.push_back(callFunc([this] {
            // Dealing alternates, so the Player's first two cards are k = 0 and 2. Their stored
            // places shift by the same 16 points as the sprites to stay in agreement.
            for (int k : {0, 2}) {
                if (m_cards[k] && m_cards[k]->isVisible())
                    m_cards[k]->runAction(moveBy(0.1f, {-16, 0}));
                m_cardPlaces[k] = m_cardPlaces[k] + Vec2{-16, 0};
            }
        }));
    }
    steps.push_back(moveTo(f.side == 0 ? 0.5f : 0.3f, target));
    steps.push_back(callFunc([this, flight] { landCard(flight); }));
    m_flyingCard->runAction(sequence(std::move(steps)));
}

void BaccaratLayer::landCard(const BaccaratCardFlight& f) {
    m_flyingCard->setVisible(false);
    m_flyingCard->setRotation(0);
    m_flyingCard->setPosition(right() - 40, cy() + 150);
    // The face has to be in place before the report, since the syncLook that follows may make it
    // visible.
    if (eng::Sprite* card = m_cards[static_cast<std::size_t>(f.k)])
        card->setPosition(m_cardPlaces[static_cast<std::size_t>(f.k)]);
    m_rules.cb_cardShoe_done(f);
    syncLook();
}

void BaccaratLayer::seatChanged(int seat) {
    eng::Sprite* panel = m_panels[static_cast<std::size_t>(seat)];
    // The user's panel keeps the texts buildSeats gave it.
    if (!panel || seat == kBacUserSeat)
        return;
    const OtherPlayer& player = m_rules.table().others[seat];
    showSeatPlayer(panel, player.name, player.defaultPicture, player.nameIndex);
}

void BaccaratLayer::flyChips(const BaccaratChipFlight& f) {
    using namespace eng;
    const Vec2 seat = panelPlace(f.seat);
    const Vec2 onZone = chipPlace(f.seat, f.zone);
    const Vec2 dealer{cx(), cy() + 150};
    const BaccaratChipFlight flight = f;
    auto sound = [] { playEffect("snd/chip_send.ogg"); };
    switch (f.move) {
        case BacChipMove::Bet: {
            // These two pairs of seat and zone get 0.4 seconds for the way instead of 0.3.
            const bool far = (f.seat == 0 && f.zone == ZONE_PLAYER) || (f.seat == 4 && f.zone == ZONE_BANKER);
            Node* chips = makeChipStack(f.amount, seat, kFlyingChipsZ);
            // The report and the redraw come before removeSelf, so a stack lying on the zone can
            // appear before the flying one vanishes.
            chips->runAction(sequence(moveTo(far ? 0.4f : 0.3f, onZone), callFunc([this, flight] {
                                          playEffect("snd/chip_down.ogg");
                                          m_rules.cb_chipmove_user_zone(flight);
                                          syncLook();
                                      }),
                                      removeSelf()));
            break;
        }
        // In spite of the name, these chips travel from the zone back to the seat.
        case BacChipMove::Rebet: {
            Node* chips = makeChipStack(f.amount, onZone, kFlyingChipsZ);
            chips->runAction(sequence(moveTo(0.3f, seat), callFunc([this, flight] {
                                          m_rules.cb_chipmove_zone_user(flight);
                                          syncLook();
                                      }),
                                      removeSelf()));
            break;
        }
        // Both wait 0.5 seconds and fly 0.35; they differ in where they go and in which callback
        // the rules get.
        case BacChipMove::Loss:
        case BacChipMove::Push: {
            const bool loss = f.move == BacChipMove::Loss;
            Node* chips = makeChipStack(f.amount, onZone, kSettlingChipsZ);
            chips->runAction(sequence(delayTime(0.5f), callFunc(sound), moveTo(0.35f, loss ? dealer : seat),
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
        // The payout flies in two legs of 0.85 seconds, first to a spot just beside the bet, then
        // home. There is no removeSelf here because flyPayoutHome goes on with the same node.
        case BacChipMove::Payout: {
            Node* payout = makeChipStack(f.amount, dealer, kSettlingChipsZ);
            payout->runAction(sequence(delayTime(0.5f), callFunc(sound), moveTo(0.35f, onZone + Vec2{-10, 10}),
                                       callFunc([this, flight, payout] { flyPayoutHome(flight, payout); })));
            break;
        }
    }
}

void BaccaratLayer::flyPayoutHome(const BaccaratChipFlight& f, eng::Node* payout) {
    using namespace eng;
    // The bet it pays goes home with it.
    Node* stake = makeChipStack(f.stake, chipPlace(f.seat, f.zone), kSettlingChipsZ);
    // The stake's flying copy is made before this report, so the bet stays in sight even if the
    // redraw takes the lying stack away.
    m_rules.cb_chipmove_dealer_zone(f);
    syncLook();
    const Vec2 seat = panelPlace(f.seat);
    const BaccaratChipFlight flight = f;
    stake->runAction(sequence(delayTime(0.5f), callFunc([] { playEffect("snd/chip_send.ogg"); }), moveTo(0.35f, seat),
                              removeSelf()));
    // Stake and payout arrive together, but just the payout reports, so the rules hear of one
    // landing for the pair; likewise just the stake plays the sound.
    payout->runAction(sequence(delayTime(0.5f), moveTo(0.35f, seat), callFunc([this, flight] {
                                   m_rules.cb_chipmove_zone_user(flight);
                                   syncLook();
                               }),
                               removeSelf()));
}

void BaccaratLayer::moveHistoryBoard(bool open) {
    using namespace eng;
    // A board still sliding turns round from where it is, and the interrupted move reports
    // nothing.
    m_history->stopAllActions();
    m_history->runAction(
        sequence(moveTo(0.1f, {cx(), bottom() + (open ? kBacHistoryOpenY : kBacHistoryCollapsedY)}), callFunc([this] {
                     // True means the board ended below the 200-point mark, that is, collapsed.
                     // syncSeats and syncHistory use the same mark, so the open and collapsed
                     // heights must stay on either side of it.
                     m_rules.cb_historyMove_done(m_history->getPositionY() < bottom() + 200);
                     syncLook();
                 })));
}

void BaccaratLayer::startShuffleLoop() {
    using namespace eng;
    const Vec2 mouth{right() - 40, cy() + 150};
    // The resting shoe card does the rocking, so the flying card is hidden first. The first lambda
    // tells whether the rules are still reshuffling; the second reports a step to them and
    // redraws.
    m_flyingCard->setVisible(false);
    m_shoeCard->setPosition(mouth);
    startShoeRock(
        m_shoeCard, mouth, [this] { return m_rules.table().gameState == BAC_STATE_RESHUFFLE; },
        [this] {
            m_rules.cb_shuffle_ing();
            syncLook();
        });
}

void BaccaratLayer::stopShuffleLoop() {
    stopShoeRock(m_shoeCard);
    // Puts the card back at the mouth, wherever the rocking left it.
    m_shoeCard->setPosition(right() - 40, cy() + 150);
}
