/*
 * Connects the video poker rules to the scene: it sets up the machine's pictures and listeners,
 * passes touches, button presses and the timer to m_rules, and copies the resulting look to the
 * screen. Input handlers and the tick end with syncLook, so a change shows at once and not at the
 * next tick. Game state is read from m_rules.machine() and changed only through the rules'
 * methods; the layer itself remembers just where a touch began. The card geometry here serves both
 * drawing places and hit tests, so the two must be changed together.
 */
#include "videopoker/scene/videopoker_layer.h"

#include "app/scene_flow.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/popup_rules.h"
#include "state/player_state.h"

#include <json/value.h>

namespace {

constexpr const char* kCardSheet = "gfx/cardBig.plist";
constexpr const char* kRankSheet = "gfx/rank.plist";

} // namespace

eng::Scene* VideoPokerLayer::createScene() {
    return sceneWith(create());
}

VideoPokerLayer* VideoPokerLayer::create() {
    auto* layer = new VideoPokerLayer();
    layer->initMachine();
    return layer;
}

VideoPokerLayer::VideoPokerLayer() = default;

VideoPokerLayer::~VideoPokerLayer() = default;

// The order matters: the base comes first, the sheets are loaded before the pictures are built,
// and the tick callback is handed over last, since each tick runs syncLook over everything built
// above.
bool VideoPokerLayer::initMachine() {
    GameBaseLayer::init(true);
    m_cTableKind = 4;
    showGradeLimits(); // the popup was built before the machine's kind was known
    eng::SpriteFrameCache::get().addSpriteFramesWithFile(kCardSheet);
    eng::SpriteFrameCache::get().addSpriteFramesWithFile(kRankSheet);

    buildMachine();
    buildCards();
    buildButtons();
    buildRanks();
    buildCoach();
    buildListeners();

    openTable("cb_VideoPokerTimer", [this](float dt) { cb_VideoPokerTimer(dt); });
    return true;
}

void VideoPokerLayer::buildListeners() {
    auto touch = std::make_shared<eng::TouchListener>();
    touch->swallow = true;
    // Both handlers capture a bare this, so the listener must not outlive the layer.
    touch->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    touch->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    m_listeners.addTouch(this, touch);

    listenToBackKey();
}

// Centre of a main card. The offsets from the middle run -164, -82, 0, 82, 164, so the row is
// symmetrical about cx().
eng::Vec2 VideoPokerLayer::mainCardPlace(int pos) const {
    return {cx() - 164 + 82.0f * static_cast<float>(pos), cy() - 72};
}

// Centre of an extra hand's frame, for hands 1 to 4 only: hand 0 would index before the arrays.
// Odd hands share one column, even hands the other.
eng::Vec2 VideoPokerLayer::extraHandPlace(int hand) const {
    static constexpr float kX[kVpExtraHands] = {-109, 109, -109, 109};
    static constexpr float kY[kVpExtraHands] = {64, 64, 9, 9};
    return {cx() + kX[hand - 1], cy() + kY[hand - 1]};
}

eng::Vec2 VideoPokerLayer::cardPlace(int hand, int pos) const {
    if (hand == 0)
        return mainCardPlace(pos);
    // First card of each extra hand; the rest follow 33 apart. Hand 1 runs from -175 to -43 with
    // its middle card at -109, the x of its frame in extraHandPlace.
    static constexpr float kX[kVpExtraHands] = {-175, 43, -175, 43};
    static constexpr float kY[kVpExtraHands] = {65, 65, 10, 10};
    return {cx() + kX[hand - 1] + 33.0f * static_cast<float>(pos), cy() + kY[hand - 1]};
}

int VideoPokerLayer::mainCardAt(eng::Vec2 at) const {
    for (int i = 0; i < kVpCards; ++i) {
        // The left edge lies 30 before the centre given by mainCardPlace, and the box is 60 wide
        // and 84 high, edges included. Cards are 82 apart, so a touch in the 22 wide gap between
        // two of them hits none.
        const float x0 = cx() - 194 + 82.0f * static_cast<float>(i);
        if (at.x >= x0 && at.x <= x0 + 60 && at.y >= cy() - 114 && at.y <= cy() - 30)
            return i;
    }
    return -1;
}

// Returns 1 to 4, or 0 for no hit, which is free because the main hand is never tested here. The
// boxes don't overlap: hand 1 covers y offsets 39 to 89, hand 3 covers -16 to 34.
int VideoPokerLayer::extraHandAt(eng::Vec2 at) const {
    for (int hand = 1; hand <= kVpExtraHands; ++hand) {
        const eng::Vec2 place = extraHandPlace(hand);
        if (std::abs(at.x - place.x) <= 85 && std::abs(at.y - place.y) <= 25)
            return hand;
    }
    return 0;
}

// Remembers the card or hand under the finger for onTouchEnded. The two kinds exclude each other
// by state: main cards during holding, bought hands during betting until Deal is pressed.
bool VideoPokerLayer::onTouchBegan(const eng::Touch& touch) {
    const VideoPokerMachine& m = m_rules.machine();
    m_touchCard = -1;
    m_touchHand = 0;
    if (isLeaving() || ex_cPopupType != kPopupNone || !m.look.controls.touches)
        return false;
    if (m.gameState == VP_STATE_HOLDING)
        m_touchCard = mainCardAt(touch.location);
    else if (m.gameState == VP_STATE_BETTING && !m.dealing) {
        const int hand = extraHandAt(touch.location);
        // The test for 0 must come first, as extra is indexed by hand - 1. A place whose hand is
        // not bought counts as no hit.
        m_touchHand = hand != 0 && m.extra[hand - 1] ? hand : 0;
    }
    // A touch on the machine outside the cards and bought hands is not taken.
    return m_touchCard >= 0 || m_touchHand != 0;
}

// Acts only if the finger lifts on the place where it went down, so sliding off cancels. The state
// may have changed in between; card_touched and holdProc check it again.
void VideoPokerLayer::onTouchEnded(const eng::Touch& touch) {
    if (m_touchCard >= 0 && mainCardAt(touch.location) == m_touchCard)
        m_rules.card_touched(m_touchCard);
    else if (m_touchHand != 0 && extraHandAt(touch.location) == m_touchHand)
        m_rules.bought_hand_touched(m_touchHand);
    m_touchCard = -1;
    m_touchHand = 0;
    syncLook();
}

void VideoPokerLayer::cb_VideoPokerTimer(float dt) {
    (void)dt;
    tickMessageBar();
    // The rules advance first, so the banner blink and syncLook below work with the new tick and
    // state.
    m_rules.cb_VideoPokerTimer();
    const VideoPokerMachine& m = m_rules.machine();
    if (ex_cPopupType == kPopupNone && m.gameState == VP_STATE_LEVELUP)
        lvlBannerBlink(m.tick);
    syncLook();
}

void VideoPokerLayer::cb_gamebtn_touched(eng::MenuItem* sender) {
    m_rules.cb_gamebtn_touched(sender->getTag());
    syncLook();
}

void VideoPokerLayer::cb_holdbtn_touched(eng::MenuItem* sender) {
    m_rules.cb_holdbtn_touched(sender->getTag());
    syncLook();
}

void VideoPokerLayer::cb_moredealbtn_touched(eng::MenuItem* sender) {
    m_rules.cb_moredealbtn_touched(sender->getTag());
    syncLook();
}

void VideoPokerLayer::stopTable() {
    m_marqueeRunning = false;
    for (eng::Sprite* picture : m_marquee)
        picture->stopAllActions();
    m_buttons[VP_BTN_DEAL]->stopAllActions();
    m_menu->setEnabled(false);
}

void VideoPokerLayer::cb_replaceTimer(float dt) {
    (void)dt;
    // The cards' sheet goes only now: a card still flying or turning over until the next screen needs its face.
    eng::SpriteFrameCache::get().removeSpriteFramesFromFile(kCardSheet);
    eng::SpriteFrameCache::get().removeSpriteFramesFromFile(kRankSheet);
    // A balance below the selected chip leads to the Allin screen; one exactly equal to it still
    // leads to Select.
    replace_screen(ex_lMyMoney < ex_nChipInfo[m_chipRack.selected()] ? Screen::Allin : Screen::Select);
}

// Writes the machine's state as JSON beside the base layer's. "hands" holds the first five cards
// of each deck, "shown" what the look displays; while a card is turning they can differ, for
// example 17 in the deck and -2, a back, on the table.
void VideoPokerLayer::dumpScreen(Json::Value& out) const {
    GameBaseLayer::dumpScreen(out);
    const VideoPokerMachine& m = m_rules.machine();
    Json::Value& machine = out["videopoker"];
    machine = Json::Value(Json::objectValue);
    for (int h = 0; h < kVpHands; ++h) {
        Json::Value hand(Json::arrayValue);
        for (int i = 0; i < kVpCards; ++i)
            hand.append(m.deck[h][i]);
        machine["hands"].append(hand);
        machine["results"].append(m.result[h]);
        machine["rankShown"].append(m.look.rankShown[h]);
        machine["bets"].append(static_cast<Json::Int64>(m.bet[h]));
        // An empty array is appended first so that index h exists when the loop below fills it.
        machine["shown"].append(Json::Value(Json::arrayValue));
        for (int i = 0; i < kVpCards; ++i)
            machine["shown"][h].append(m.look.card[h][i]);
    }
    for (int i = 0; i < kVpCards; ++i)
        machine["holds"].append(m.hold[i]);
    for (int r = 0; r < kVpExtraHands; ++r)
        machine["extraHands"].append(m.extra[r]);
    machine["betLevel"] = m.betLevel;
    machine["dealing"] = m.dealing;
    machine["payoutTotal"] = static_cast<Json::Int64>(m.payoutTotal);
    dumpCoach(out);
    // Indexed by the value of Control, so the names must keep the enum's order: 0 hidden, 1 grey,
    // 2 live.
    static const char* const kModes[] = {"hidden", "grey", "live"};
    for (int tag = 0; tag < kVpButtonCount; ++tag) {
        const ControlLook& button = m.look.controls.game[tag];
        Json::Value b;
        b["look"] = kModes[static_cast<int>(button.mode)];
        b["enabled"] = button.enabled;
        machine["buttons"].append(b);
    }
}
