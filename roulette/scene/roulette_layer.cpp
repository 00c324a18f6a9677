/*
 * Joins the roulette rules to the screen: timer ticks, button presses and the table's reports go
 * into m_rules, and syncLook redraws after each of them. The rules answer through the view
 * methods, which are passed on to m_table or run here as actions. The slides of the board and of
 * the history strip end in a callback to the rules, again followed by syncLook.
 */
#include "roulette/scene/roulette_layer.h"

#include "app/scene_flow.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/popup_rules.h"
#include "roulette/scene/roulette_table.h"
#include "state/player_state.h"

#include <json/value.h>

namespace {

constexpr int kSlideTag = 71;
constexpr float kSlide = 248;

} // namespace

eng::Scene* RouletteLayer::createScene() {
    return sceneWith(create());
}

RouletteLayer* RouletteLayer::create() {
    auto* layer = new RouletteLayer();
    layer->initTable();
    return layer;
}

RouletteLayer::RouletteLayer() = default;

bool RouletteLayer::initTable() {
    GameBaseLayer::init(true);
    m_cTableKind = 2;
    buildPictures();
    buildButtons();
    buildHistory();
    buildGuide();
    buildListeners();

    // Opened last: a tick runs syncLook, which uses the buttons, labels and popup without a null
    // check, so they must exist by then.
    openTable("cb_RouletteTimer", [this](float dt) { cb_RouletteTimer(dt); });
    return true;
}

void RouletteLayer::cb_RouletteTimer(float dt) {
    (void)dt;
    tickMessageBar();
    if (ex_cPopupType == kPopupClassSelect && m_arrow) {
        // The class popup's arrow steps right and back: two ticks at each of three places.
        ++m_arrowStep;
        // The step is raised first, so steps 2 and 3 give an offset of 15, steps 4 and 5 give 30,
        // and steps 6 and 7 fall back to 0.
        m_arrow->setPositionX(cx() - 43 + 15.0f * static_cast<float>((m_arrowStep / 2) % 3));
    }
    m_rules.cb_RouletteTimer();
    if (ex_cPopupType == kPopupNone && m_rules.game().gameState == RO_STATE_LEVELUP)
        lvlBannerBlink(m_rules.game().tick);
    syncLook();
}

void RouletteLayer::cb_gamebtn_touched(eng::MenuItem* sender) {
    m_rules.cb_gamebtn_touched(sender->getTag());
    syncLook();
}

void RouletteLayer::cb_rouletteTable_call(int event) {
    m_rules.cb_rouletteTable_call(event);
    syncLook();
}

// --- the wheel layer -------------------------------------------------------------------------------------

void RouletteLayer::chip_init() {
    m_table->chip_init();
}

void RouletteLayer::chip_set(int spot, std::int64_t amount) {
    m_table->chip_set(spot, amount);
}

void RouletteLayer::chip_move(int spot) {
    m_table->chip_move(spot);
}

void RouletteLayer::chip_move_zone_dealer(int spot, bool report) {
    m_table->chip_move_zone_dealer(spot, report);
}

void RouletteLayer::chip_move_dealer_zone(int spot, std::int64_t amount, bool report) {
    m_table->chip_move_dealer_zone(spot, amount, report);
}

void RouletteLayer::wheel_start(int pocket, int deflector) {
    m_table->wheel_start(pocket, deflector);
}

void RouletteLayer::slide_board(bool out) {
    using namespace eng;
    // A slide still running is stopped together with its pending callback, so the rules hear from
    // the newest slide.
    m_table->stopActionByTag(kSlideTag);
    // The move is relative, so out and back have to alternate for the board to return to its
    // place. The rules hear of the end 0.9 s after the start: 0.4 s of movement and 0.5 s of rest.
    ActionPtr slide = sequence(moveBy(0.4f, {out ? kSlide : -kSlide, 0}), delayTime(0.5f), callFunc([this] {
                                   m_rules.cb_tableMove_done();
                                   syncLook();
                               }));
    slide->setTag(kSlideTag);
    m_table->runAction(std::move(slide));
}

void RouletteLayer::move_history(bool open) {
    using namespace eng;
    m_history->stopAllActions();
    // The target is absolute, so a strip stopped halfway still ends at the right height: 243 above
    // the bottom when open, 155 when closed, the height buildHistory gives it.
    m_history->runAction(sequence(moveTo(0.1f, {cx(), bottom() + (open ? 243.0f : 155.0f)}), callFunc([this] {
                                      m_rules.cb_historyMove_done();
                                      syncLook();
                                  })));
}

// --- leaving ---------------------------------------------------------------------------------------------

void RouletteLayer::stopTable() {
    m_table->pre_replaceScene();
    // syncGuide sets the two guide pointers to null once the guide is gone, hence the check.
    for (eng::Node* animated : {static_cast<eng::Node*>(m_guideFinger), static_cast<eng::Node*>(m_guideChip),
                                static_cast<eng::Node*>(m_buttons[RO_BTN_SPIN])})
        if (animated)
            animated->stopAllActions();
    m_buttonMenu->setEnabled(false);
}

void RouletteLayer::cb_replaceTimer(float dt) {
    (void)dt;
    // Money equal to the first entry of ex_nChipInfo still leads to Select; one less leads to
    // Allin.
    replace_screen(ex_lMyMoney < ex_nChipInfo[0] ? Screen::Allin : Screen::Select);
}

void RouletteLayer::dumpScreen(Json::Value& out) const {
    GameBaseLayer::dumpScreen(out);
    const RouletteGame& g = m_rules.game();
    Json::Value& table = out["roulette"];
    table["result"] = g.result;
    char text[4] = "";
    if (g.result >= 0)
        pocket_text(g.result, text);
    table["resultNumber"] = text;
    Json::Value bets(Json::arrayValue);
    for (std::int32_t bet : g.bets)
        bets.append(bet);
    table["bets"] = bets;
    table["total"] = static_cast<Json::Int64>(g.total);
    table["savedTotal"] = static_cast<Json::Int64>(g.savedTotal);
    table["auto"] = g.autoMode;
    table["ballPhase"] = m_table->ball().phase();
    // Where the ball lies once stopped, read from its place on the wheel.
    table["ballPocket"] = m_table->ball().phase() == kBallStopped ? pocket_under_ball(m_table->ball()) : -1;
    Json::Value history(Json::arrayValue);
    for (int i = 0; i < g.historyCount; ++i)
        history.append(g.history[i].text);
    table["history"] = history;
    table["resultShown"] = m_table->resultShown();
    table["highlights"] = m_table->shownHighlights();
    table["historyOpen"] = g.look.historyOpen;
    table["infoPopup"] = g.look.infoPopupShown;
    // Measured from the left screen edge: 0 where buildPictures puts the table, 248 once it has
    // slid out.
    table["boardX"] = m_table->getPositionX() - left();
    static const char* const kModes[] = {"hidden", "inactive", "active"};
    for (int tag = 0; tag < kRouletteButtonCount; ++tag) {
        const RoButtonLook& button = g.look.buttons[tag];
        Json::Value b;
        // kModes is indexed by the enum's value, so its names must stay in the order of
        // RoButtonMode.
        b["look"] = kModes[static_cast<int>(button.mode)];
        b["enabled"] = button.enabled;
        table["buttons"].append(b);
    }
}
