/*
 * Connects the slot rules to the screen. After building its nodes the layer passes timer ticks,
 * button touches and reel stops to the rules, and after each of them syncLook() brings the picture
 * up to date. In the other direction the rules start the reels through startReel(). Once the table
 * is being left, ticks, buttons and popup answers are dropped.
 */
#include "slot/scene/slotmachine_layer.h"

#include "app/scene_flow.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/popup_rules.h"
#include "frame/slot_list_view.h"
#include "slot/rules/slot_reels.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <json/value.h>

namespace {

constexpr const char* kSymbolSheet = "gfx/object.plist";

} // namespace

eng::Scene* SlotmachineLayer::createScene() {
    return sceneWith(create());
}

SlotmachineLayer* SlotmachineLayer::create() {
    auto* layer = new SlotmachineLayer();
    layer->initMachine();
    return layer;
}

SlotmachineLayer::SlotmachineLayer() = default;

SlotmachineLayer::~SlotmachineLayer() = default;

bool SlotmachineLayer::initMachine() {
    GameBaseLayer::init(true);
    m_cTableKind = 3;
    showGradeLimits(); // the popup was built before the machine's kind was known
    ex_bNextGame = 0;
    m_places = SlotPlaces({cx(), cy()}, left(), right(), bottom());
    // Loaded for as long as the machine is in use; pre_replaceScene() removes the same sheet.
    eng::SpriteFrameCache::get().addSpriteFramesWithFile(kSymbolSheet);

    buildMachine();
    buildReels();
    buildMarkers();
    buildLabels();
    buildButtons();

    listenToBackKey();

    popup_disable();
    // The callback ends in syncLook(), so it is handed over after the nodes have been built.
    openTable("cb_SlotmachineTimer", [this](float dt) { cb_SlotmachineTimer(dt); });
    return true;
}

void SlotmachineLayer::cb_SlotmachineTimer(float dt) {
    (void)dt;
    if (isLeaving())
        return;
    tickMessageBar();
    m_rules.cb_SlotmachineTimer();
    const SlotMachine& m = m_rules.machine();
    // Runs after the rules' tick, so the banner follows the updated count; an open popup holds the
    // blinking back.
    if (ex_cPopupType == kPopupNone && m.gameState == SLOT_STATE_LEVELUP)
        lvlBannerBlink(m.tick);
    syncLook();
}

void SlotmachineLayer::cb_gamebtn_touched(eng::MenuItem* sender) {
    if (isLeaving())
        return;
    // The item's tag serves as the button number in the rules and must match the SLOT_BTN values.
    m_rules.cb_gamebtn_touched(sender->getTag());
    syncLook();
}

void SlotmachineLayer::cb_SlotRollong_done(SlotListView* reel) {
    // The reel's tag is its index 0 to 2, which the rules take as the reel that stopped.
    m_rules.cb_SlotRollong_done(reel->getTag());
    syncLook();
}

void SlotmachineLayer::popupbtn_touched(int tag) {
    if (!isLeaving())
        TableLayer::popupbtn_touched(tag);
}

void SlotmachineLayer::startReel(int reel, int stop) {
    // An index outside the three reels is ignored; stops 0 to 16 fit in a char.
    if (reel >= 0 && reel < kReelCount)
        m_reels[reel]->setSlotNumber(static_cast<char>(stop));
}

void SlotmachineLayer::pre_replaceScene() {
    TableLayer::pre_replaceScene();
    eng::SpriteFrameCache::get().removeSpriteFramesFromFile(kSymbolSheet);
}

void SlotmachineLayer::stopTable() {
    m_buttons[SLOT_BTN_SPIN]->stopAllActions();
    // Cleared together with the action, so the flag does not claim a pulse that has been stopped.
    m_spinPulsing = false;
    m_buttonMenu->setEnabled(false);
}

void SlotmachineLayer::cb_replaceTimer(float dt) {
    (void)dt;
    // Uses the same comparison as lead_on(): with a chip of 500 selected, a balance of 499 goes to
    // Allin and 500 goes to Select.
    replace_screen(ex_lMyMoney < ex_nChipInfo[m_chipRack.selected()] ? Screen::Allin : Screen::Select);
}

void SlotmachineLayer::dumpScreen(Json::Value& out) const {
    GameBaseLayer::dumpScreen(out);
    const SlotMachine& m = m_rules.machine();
    Json::Value& slot = out["slot"];
    // Worked out from the drawn stops, not from the pictures, so a turning reel is reported where
    // it will land. Stop 16 gives strip positions 16, 0 and 1.
    const SlotWindow window = slot_window(m.stops);
    for (int reel = 0; reel < kReelCount; ++reel)
        slot["stops"].append(m.stops[reel]);
    for (int row = 0; row < kRowCount; ++row) {
        Json::Value symbols(Json::arrayValue);
        for (int reel = 0; reel < kReelCount; ++reel)
            symbols.append(window[row][reel]);
        slot["window"].append(symbols);
    }
    slot["lines"] = m.lines;
    for (int line = 0; line < kLineCount; ++line) {
        // The cast picks one Json::Value constructor; std::int64_t may be a different type from
        // Json::Int64 on some platforms, which makes the call ambiguous.
        slot["lineBets"].append(static_cast<Json::Int64>(m.lineBet[line]));
        slot["lineResults"].append(m.lineResult[line]);
    }
    slot["auto"] = m.autoOn;
    slot["payoutTotal"] = static_cast<Json::Int64>(m.payoutTotal);
    slot["totalBet"] = static_cast<Json::Int64>(m.look.totalBet);
    for (int reel = 0; reel < kReelCount; ++reel)
        slot["reelsSpinning"].append(m_reels[reel]->motion().mode() != ReelMotion::Idle);
    // Indexed by the value of SlotButtonMode, so the names must stay in the order of that enum.
    static const char* const kModes[] = {"hidden", "grey", "live"};
    for (int tag = 0; tag < kSlotButtonCount; ++tag)
        slot["buttons"].append(kModes[static_cast<int>(m.look.buttons[tag])]);
}
