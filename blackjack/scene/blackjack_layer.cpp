/*
 * Runs the blackjack screen around the rules object: it builds the table, passes ticks and touches
 * to the rules, and redraws from their look after each tick. It also dresses the insurance popup,
 * swaps the dealer's picture, stops the animations on leaving and writes the table's state out as
 * JSON. Game decisions stay in the rules; the layer reads their table and does not write to it.
 */
#include "blackjack/scene/blackjack_layer.h"

#include "app/scene_flow.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/popup_rules.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <json/value.h>

namespace {

constexpr const char* kCardSheet = "gfx/card.plist";

} // namespace

eng::Scene* BlackjackLayer::createScene() {
    return sceneWith(create());
}

BlackjackLayer* BlackjackLayer::create() {
    auto* layer = new BlackjackLayer();
    layer->initTable();
    return layer;
}

BlackjackLayer::BlackjackLayer() = default;

BlackjackLayer::~BlackjackLayer() = default;

// The order matters: the base is initialised first, the places are worked out from the screen
// centre, and the card sheet is loaded before the table is built. The timer is handed over last,
// because its tick uses the finished nodes.
bool BlackjackLayer::initTable() {
    GameBaseLayer::init(true);
    m_cTableKind = 1;
    m_places = TablePlaces({cx(), cy()});
    eng::SpriteFrameCache::get().addSpriteFramesWithFile(kCardSheet);

    buildTable();
    buildButtons();
    buildSeats();
    buildMarkers();
    buildGuides();
    buildInsurancePopup();
    buildCoach();

    listenToBackKey();

    openTable("cb_BlackjackTimer", [this](float dt) { cb_BlackjackTimer(dt); });
    return true;
}

void BlackjackLayer::cb_BlackjackTimer(float dt) {
    (void)dt;
    tickMessageBar();
    m_rules.cb_BlackjackTimer();
    const BlackjackTable& t = m_rules.table();
    // Tested after the rules have ticked, so a popup they have just opened already holds these
    // animations still.
    if (ex_cPopupType == kPopupNone) {
        if (t.gameState == BJ_STATE_SEARCH)
            moveSearchPicture(t.tick);
        else if (t.gameState == BJ_STATE_LEVELUP)
            lvlBannerBlink(t.tick);
    }
    // Comes last so that the screen shows the state this tick produced.
    syncLook();
}

// Tags below kBetCircleTag are chips of the rack, which handles every touch phase itself. Anything
// else is the bet circle, which counts only when the finger lifts and no popup is open.
void BlackjackLayer::cb_chipbtn_touched(eng::UIButton* sender, eng::TouchPhase phase) {
    if (sender->getTag() < kBetCircleTag) {
        m_chipRack.cb_chipbtn_touched(sender, phase);
        return;
    }
    if (phase == eng::TouchPhase::Ended && ex_cPopupType == kPopupNone)
        m_rules.user_bet_touched();
}

void BlackjackLayer::cb_gamebtn_touched(eng::MenuItem* sender) {
    m_rules.cb_gamebtn_touched(sender->getTag());
}

// Fits the shared popup window to the insurance question; other popup types are left alone.
// Whatever is shown or lifted here has to be undone in popupClosing.
void BlackjackLayer::popupShown(char type) {
    if (type != kPopupTypeInsurance)
        return;
    m_popupWindow->setPosition(cx(), cy());
    m_popupWindow->setPreferredSize({360, 360});
    m_insuranceText->setVisible(true);
    m_insuranceDealer->setVisible(true);
    m_yesButton->setPosition(cx() + 80, cy() - 120);
    m_noButton->setPosition(cx() - 80, cy() - 120);
    m_yesNoMenu->setVisible(true);
    liftDealerCards(true);
}

void BlackjackLayer::popupClosing() {
    // Relies on ex_cPopupType still naming the popup that is closing; were it reset earlier, the
    // insurance parts would stay on screen.
    if (ex_cPopupType != kPopupTypeInsurance)
        return;
    m_insuranceText->setVisible(false);
    m_insuranceDealer->setVisible(false);
    m_yesNoMenu->setVisible(false); // no in-popup advertisement was shown for it
    liftDealerCards(false);
}

// Can be called again when the grade changes: the old sprites are removed first, and the null
// tests cover the first call. Grade 0 uses Dealer1.webp.
void BlackjackLayer::rebuildDealer() {
    const std::string picture = "dealer/Dealer" + std::to_string(current_grade() + 1) + ".webp";
    if (m_dealer)
        m_dealer->removeFromParent();
    m_dealer = namedSprite(picture);
    m_dealer->setPosition(cx(), cy() + 230);
    addChild(m_dealer, 2);
    if (m_insuranceDealer)
        m_insuranceDealer->removeFromParent();
    // A second copy of the same picture, kept hidden until popupShown needs it, at a much higher
    // z-order than the table's dealer (52 against 2).
    m_insuranceDealer = namedSprite(picture);
    m_insuranceDealer->setPosition(cx(), cy() + 100);
    m_insuranceDealer->setVisible(false);
    addChild(m_insuranceDealer, 52);
}

void BlackjackLayer::stopTable() {
    for (eng::Node* animated : {static_cast<eng::Node*>(m_turnPointer), static_cast<eng::Node*>(m_circleGuide),
                                static_cast<eng::Node*>(m_betPointer), static_cast<eng::Node*>(m_finger),
                                static_cast<eng::Node*>(m_shuffleCard), static_cast<eng::Node*>(m_shoeCard)})
        if (animated)
            animated->stopAllActions();
    m_buttonMenu->setEnabled(false);
}

void BlackjackLayer::cb_replaceTimer(float dt) {
    (void)dt;
    // The cards' sheet goes only now: a card still flying or turning over until the next screen needs its face.
    eng::SpriteFrameCache::get().removeSpriteFramesFromFile(kCardSheet);
    // A balance below the first chip value cannot place even that chip, so the user goes to the
    // all-in screen instead of the table selection.
    replace_screen(ex_lMyMoney < ex_nChipInfo[0] ? Screen::Allin : Screen::Select);
}

// Adds the table to what the base layer writes. Every seat and hand is listed, empty ones too, so
// positions in the arrays match the seat and hand numbers.
void BlackjackLayer::dumpScreen(Json::Value& out) const {
    GameBaseLayer::dumpScreen(out);
    const BlackjackTable& t = m_rules.table();
    Json::Value& table = out["blackjack"];
    for (int s = 0; s < kSeatCount; ++s) {
        Json::Value seat;
        for (int h = 0; h < kHandsPerSeat; ++h) {
            Json::Value hand;
            Json::Value cards(Json::arrayValue);
            // Cards fill a hand from the front, so the first empty place ends it.
            for (int i = 0; i < kCardsPerHand && t.card[s][h][i] != kNoCard; ++i)
                cards.append(t.card[s][h][i]);
            hand["cards"] = cards;
            // Reads 100 while a soft hand is undecided, so it is not always a real count.
            hand["total"] = t.total[s][h];
            hand["bet"] = t.bet[s][h];
            hand["doubled"] = t.doubled[s][h] != 0;
            seat["hands"].append(hand);
        }
        seat["insurance"] = t.insurance[s];
        seat["blackjack"] = t.blackjack[s] != 0;
        // The user's entry in others is unused, so its name and money would mean nothing.
        if (s != kUserSeat) {
            seat["name"] = t.others[s].name;
            seat["money"] = static_cast<Json::Int64>(t.others[s].money);
        }
        table["seats"].append(seat);
    }
    Json::Value dealer(Json::arrayValue);
    for (int i = 0; i < kDealerCardCount && t.dealerCard[i] != kNoCard; ++i)
        dealer.append(t.dealerCard[i]);
    table["dealerCards"] = dealer;
    table["dealerTotal"] = t.dealerTotal;
    table["dealerBlackjack"] = t.blackjack[kDealerSeat] != 0;
    table["currentSeat"] = t.curSeat;
    table["currentHand"] = t.curHand;
    table["shoePosition"] = t.shoePos;
    table["remaining"] = kShoeSize - t.shoePos;
    table["dealRequested"] = t.dealRequested != 0;
    dumpCoach(out);
    // Indexed by the numeric value of ButtonMode, so the words must stay in that enum's order.
    static const char* const kModes[] = {"hidden", "inactive", "active"};
    for (int tag = 0; tag < kTableButtonCount; ++tag) {
        const ButtonLook& button = t.look.buttons[tag];
        Json::Value b;
        b["look"] = kModes[static_cast<int>(button.mode)];
        b["enabled"] = button.enabled;
        table["buttons"].append(b);
    }
}
