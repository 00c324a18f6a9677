/*
 * Puts the baccarat table on screen and connects it to m_rules, which decides the game. A timer
 * tick, a finished touch or a button press is handed to the rules first, and syncLook then brings
 * the nodes in line with the table they left behind. Touches are remembered in m_touchArea between
 * their start and end. Once isLeaving() is true, ticks and input are dropped, until
 * cb_replaceTimer frees the card sheet and changes the screen. dumpScreen writes the same table
 * state out as JSON.
 */
#include "baccarat/scene/baccarat_layer.h"

#include "app/scene_flow.h"
#include "baccarat/rules/baccarat_touch.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/popup_rules.h"
#include "players/computer_players.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <json/value.h>

namespace {

constexpr const char* kCardSheet = "gfx/card.plist";

// The touch areas a touch can begin in.
constexpr int kAreaHistory = 3; // after the three zones 0..2

// Each seat's chips on Player, Banker and Tie, from the centre.
constexpr float kChipPlaces[kBacSeatCount][kZoneCount][2] = {
    {{-75, -30}, {160, 5}, {25, -40}}, {{-155, 5}, {82, -30}, {-25, -40}}, {{-112, -10}, {117, -10}, {0, -20}},
    {{-70, 25}, {110, 40}, {15, 20}},  {{-110, 40}, {70, 25}, {-15, 20}},
};

} // namespace

eng::Scene* BaccaratLayer::createScene() {
    return sceneWith(create());
}

BaccaratLayer* BaccaratLayer::create() {
    auto* layer = new BaccaratLayer();
    layer->initTable();
    return layer;
}

BaccaratLayer::BaccaratLayer() = default;

BaccaratLayer::~BaccaratLayer() = default;

bool BaccaratLayer::initTable() {
    GameBaseLayer::init(true);
    m_cTableKind = 0;
    // Loaded before anything is built, so that card faces can be found by the build steps; it
    // stays until cb_replaceTimer.
    eng::SpriteFrameCache::get().addSpriteFramesWithFile(kCardSheet);

    buildTable();
    buildZones();
    buildSeats();
    buildButtons();
    buildHistory();
    buildGuides();

    listenToBackKey();
    auto touch = std::make_shared<eng::TouchListener>();
    touch->swallow = true;
    touch->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    touch->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    // Forgetting the area makes a cancelled touch end without any action.
    touch->onCancelled = [this](const eng::Touch&) { m_touchArea = -1; };
    m_listeners.addTouch(this, touch);

    openTable("cb_BaccaratTimer", [this](float dt) { cb_BaccaratTimer(dt); });
    return true;
}

eng::Vec2 BaccaratLayer::panelPlace(int seat) const {
    return {cx() + ex_nOtherInfoPos[seat][0], cy() - 152};
}

eng::Vec2 BaccaratLayer::chipPlace(int seat, int zone) const {
    return {cx() + kChipPlaces[seat][zone][0], cy() + kChipPlaces[seat][zone][1]};
}

// The player's first two cards lie at -64 and -48 from the centre. With moved set they shift 16
// left, to -80 and -64, which frees -48 for the third card. The banker's hand grows outwards, 48,
// 64, 80, and needs no shift.
eng::Vec2 BaccaratLayer::cardPlace(int side, int index, bool moved) const {
    if (side == 1)
        return {cx() + 48 + 16 * index, cy() + 100};
    if (index == 2)
        return {cx() - 48, cy() + 100};
    return {cx() - 64 + 16 * index - (moved ? 16 : 0), cy() + 100};
}

void BaccaratLayer::cb_BaccaratTimer(float dt) {
    (void)dt;
    if (isLeaving())
        return;
    tickMessageBar();
    m_rules.cb_BaccaratTimer();
    const BaccaratTable& t = m_rules.table();
    // Read after the rules' tick, so a popup opened by this very tick already holds the search
    // picture and the banner still.
    if (ex_cPopupType == kPopupNone) {
        if (t.gameState == BAC_STATE_SEARCH)
            moveSearchPicture(t.tick);
        else if (t.gameState == BAC_STATE_LEVELUP)
            lvlBannerBlink(t.tick);
    }
    syncLook();
}

int BaccaratLayer::touchArea(eng::Vec2 location) const {
    const BaccaratTable& t = m_rules.table();
    const float x = location.x - left();
    const float y = location.y - bottom();
    if (t.bettingOpen && t.gameState == BAC_STATE_BETTING) {
        const int zone = bac_zone_at(x, y);
        if (zone >= 0)
            return zone;
    }
    // Whether the board is open is judged by where its node stands, 200 points above the bottom or
    // higher. Halfway through a slide that would fit neither area, so a moving board takes no
    // touch.
    if (t.gameState != BAC_STATE_HISTORY && !t.historyMoving && m_history &&
        bac_history_hit(x, y, m_visibleSize.width, m_history->getPositionY() >= bottom() + 200))
        return kAreaHistory;
    return -1;
}

bool BaccaratLayer::onTouchBegan(const eng::Touch& touch) {
    m_touchArea = -1;
    // The comparison relies on the order of the state numbers: every state below BAC_STATE_BETTING
    // refuses touches.
    if (isLeaving() || ex_cPopupType != kPopupNone || m_rules.table().gameState < BAC_STATE_BETTING)
        return false;
    m_touchArea = touchArea(touch.location);
    return m_touchArea >= 0;
}

void BaccaratLayer::onTouchEnded(const eng::Touch& touch) {
    const int began = m_touchArea;
    // Cleared before any return, so one touch cannot act twice.
    m_touchArea = -1;
    if (isLeaving() || began < 0 || ex_cPopupType != kPopupNone)
        return;
    // It acts when it ends where it began; a zone is tested again, the betting may have closed meanwhile.
    const float x = touch.location.x - left();
    const float y = touch.location.y - bottom();
    if (began == kAreaHistory) {
        // m_history needs no null test: touchArea reports this area only when the board exists.
        if (bac_history_hit(x, y, m_visibleSize.width, m_history->getPositionY() >= bottom() + 200))
            m_rules.history_touched();
    } else if (bac_zone_at(x, y) == began) {
        m_rules.zone_touched(began);
    }
    syncLook();
}

void BaccaratLayer::cb_gamebtn_touched(eng::MenuItem* sender) {
    if (isLeaving())
        return;
    m_rules.cb_gamebtn_touched(sender->getTag());
    // Shows the result of the press at once instead of at the next tick.
    syncLook();
}

// From the start of leaving no popup opens and no popup or level-up answer reaches the rules.
void BaccaratLayer::popup_visible(char type, bool closable) {
    if (!isLeaving())
        TableLayer::popup_visible(type, closable);
}

void BaccaratLayer::popupbtn_touched(int tag) {
    if (!isLeaving())
        TableLayer::popupbtn_touched(tag);
}

void BaccaratLayer::lvlbtn_touched() {
    if (!isLeaving())
        TableLayer::lvlbtn_touched();
}

void BaccaratLayer::rebuildDealer() {
    if (m_dealer)
        m_dealer->removeFromParent();
    // The pictures count from 1: grade 0 shows Dealer1.
    m_dealer = namedSprite("dealer/Dealer" + std::to_string(current_grade() + 1) + ".webp");
    m_dealer->setPosition(cx(), cy() + 230);
    addChild(m_dealer, 1);
}

void BaccaratLayer::stopTable() {
    // The casts give the list one pointer type, without which the loop could not deduce it. Those
    // nodes may be null here; the zone markers further down have to be built already.
    for (eng::Node* animated : {static_cast<eng::Node*>(m_winGlow), static_cast<eng::Node*>(m_winBanner),
                                static_cast<eng::Node*>(m_buttons[BAC_BTN_DEAL]), static_cast<eng::Node*>(m_shoeCard)})
        if (animated)
            animated->stopAllActions();
    for (eng::Sprite* marker : m_zoneMarkers)
        marker->stopAllActions();
    for (eng::Sprite* finger : m_fingers)
        if (finger)
            finger->stopAllActions();
    m_buttonMenu->setEnabled(false);
}

void BaccaratLayer::cb_replaceTimer(float dt) {
    (void)dt;
    // The cards' sheet goes only now: a card still flying or turning over until the next screen needs its face.
    eng::SpriteFrameCache::get().removeSpriteFramesFromFile(kCardSheet);
    // Exactly ex_nChipInfo[0] still leads to Select; one less leads to Allin.
    replace_screen(ex_lMyMoney < ex_nChipInfo[0] ? Screen::Allin : Screen::Select);
}

void BaccaratLayer::dumpScreen(Json::Value& out) const {
    GameBaseLayer::dumpScreen(out);
    const BaccaratTable& t = m_rules.table();
    Json::Value& table = out["baccarat"];
    Json::Value player(Json::arrayValue), banker(Json::arrayValue);
    for (int k = 0; k < t.dealStep; ++k) {
        // Repeats the dealing order of Tableau::next_side for cards already landed: 0 and 2 are
        // the player's, 1 and 3 the banker's. If the player stood and five cards lie, card 4 goes
        // to the banker, giving hands of two and three.
        const bool playerCard = k < 4 ? k % 2 == 0 : k == 4 && t.tableau.playerDrew;
        (playerCard ? player : banker).append(m_rules.coup_card(k));
    }
    table["playerCards"] = player;
    table["bankerCards"] = banker;
    table["playerTotal"] = t.tableau.playerTotal;
    table["bankerTotal"] = t.tableau.bankerTotal;
    table["winner"] = t.winner;
    Json::Value bets(Json::arrayValue);
    for (const auto& seat : t.bet) {
        Json::Value row(Json::arrayValue);
        // The cast names the JSON library's own 64-bit type; where std::int64_t is a different
        // type of the same size, append would be ambiguous.
        for (std::int64_t bet : seat)
            row.append(static_cast<Json::Int64>(bet));
        bets.append(row);
    }
    table["bets"] = bets;
    Json::Value history(Json::arrayValue);
    for (std::int8_t cell : t.history.cell)
        history.append(cell);
    table["history"] = history;
    table["historyCount"] = t.history.count;
    table["historyOpen"] = t.historyOpen;
    table["shoePosition"] = t.shoePos;
    // shoePos counts cards taken, so the rest of the shoe is what remains.
    table["remaining"] = kBacShoeSize - t.shoePos;
    table["dealRequested"] = t.dealRequested != 0;
    table["bettingOpen"] = t.bettingOpen;
    for (int s = 0; s < kBacSeatCount; ++s) {
        // The user's seat is appended as a null value, which keeps the array index equal to the
        // seat number.
        Json::Value seat;
        if (s != kBacUserSeat) {
            seat["name"] = t.others[s].name;
            seat["money"] = static_cast<Json::Int64>(t.others[s].money);
            seat["seated"] = t.look.panelShown[s];
        }
        table["seats"].append(seat);
    }
    // Indexed by BacButtonMode, so the names must keep the order of that enum.
    static const char* const kModes[] = {"hidden", "inactive", "active"};
    for (int tag = 0; tag < kBacButtonCount; ++tag) {
        const BacButtonLook& button = t.look.buttons[tag];
        Json::Value b;
        b["look"] = kModes[static_cast<int>(button.mode)];
        b["enabled"] = button.enabled;
        table["buttons"].append(b);
    }
}
