/*
 * Builds the game select screen and routes its input. A touch on a table button goes through
 * cb_gamebtn_touched to enterTable, which finds the tag in kTables, checks the balance and leaves
 * for the table or for the out-of-chips screen. The timer handles the host's credits only in ticks
 * that lobbyTimerStep lets through. The back key and the top bar's back button both lead to the
 * title, but the key first dismisses a celebration or closes an open popup.
 */
#include "lobby/select_layer.h"

#include "app/scene_flow.h"
#include "app/sound.h"
#include "engine/sprite.h"
#include "frame/popup_rules.h"
#include "host/host_calls.h"
#include "lobby/lobby_state.h"
#include "lobby/select_rules.h"
#include "state/player_state.h"

#include <cstdio>

namespace {

constexpr int kMessageBarTicks = 20;
// The band under the shop button dims the backdrop without hiding it.
constexpr std::uint8_t kBandOpacity = 150;

// The label appears only in the stderr line written when the table's screen is not available.
struct TableButton {
    int tag;
    const char* normal;
    const char* pressed;
    Screen screen;
    const char* label;
};

constexpr TableButton kTables[] = {
    {kSelectBlackjack, "mode_select/Blackjack00.webp", "mode_select/Blackjack01.webp", Screen::Blackjack, "blackjack"},
    {kSelectBaccarat, "mode_select/Baccarat00.webp", "mode_select/Baccarat01.webp", Screen::Baccarat, "baccarat"},
    {kSelectVideoPoker, "mode_select/VideoPoker00.webp", "mode_select/VideoPoker01.webp", Screen::VideoPoker,
     "video poker"},
    {kSelectRoulette, "mode_select/Roulette00.webp", "mode_select/Roulette01.webp", Screen::Roulette, "roulette"},
    {kSelectSlotMachine, "mode_select/SlotMachine00.webp", "mode_select/SlotMachine01.webp", Screen::Slot,
     "slot machine"},
};

} // namespace

eng::Scene* SelectLayer::createScene() {
    return sceneWith(create());
}

SelectLayer* SelectLayer::create() {
    auto* layer = new SelectLayer();
    layer->initSelect();
    return layer;
}

SelectLayer::SelectLayer() = default;

bool SelectLayer::initSelect() {
    CasinoBaseLayer::init(false, false);
    buildGameMenu();

    m_listeners.addKey(this, [this](int keyCode) { cb_keyPressed(keyCode); });
    // m_gameMenu must exist by now: popup_disable reaches setScreenMenusEnabled, which uses the
    // pointer without a null check.
    popup_disable();
    view_user_ownmoney();

    startScreenTimer("cb_SelectTimer", [this](float dt) { cb_SelectTimer(dt); });
    playBackgroundMusic("snd/game_select_bgm.ogg");

    // Comes after popup_disable, which would otherwise close the request as soon as it opened.
    if (take_review_request())
        popup_visible(kPopupReview, true);
    if (ex_bFreeCharge) {
        // Cleared as soon as it is seen, so the next visit does not announce the same free chips
        // again.
        ex_bFreeCharge = 0;
        setMessageBar(2);
    }
    return true;
}

void SelectLayer::buildGameMenu() {
    // The lobby's backdrop behind the table buttons; the band darkens it under the shop button.
    eng::Sprite* backdrop = namedSprite("title/BG.webp");
    backdrop->setPosition(cx(), cy());
    addChild(backdrop, -1);

    eng::Sprite* band = namedSprite("popup/pop_back.webp");
    band->setScale(15, 3.5f);
    band->setPosition(cx(), bottom() + 56);
    band->setOpacity(kBandOpacity);
    addChild(band, 0);

    const eng::Vec2 places[] = {{left() + 80, top() - 269},
                                {cx(), top() - 269},
                                {right() - 80, top() - 269},
                                {cx() - 80, top() - 557},
                                {cx() + 80, top() - 557}};
    auto onGame = [this](eng::MenuItem* s) { cb_gamebtn_touched(s); };
    m_gameMenu = eng::Menu::create();
    for (const TableButton& table : kTables) {
        eng::MenuItemImage* item = eng::MenuItemImage::create(table.normal, table.pressed, "", onGame);
        item->setTag(table.tag);
        item->setName(table.normal);
        // The tag doubles as the index into places: roulette, tag 3, lands at cx() - 80 in the
        // lower row. A new table needs a place at the index of its tag.
        item->setPosition(places[table.tag]);
        m_gameMenu->addChild(item);
    }
    eng::MenuItemImage* shop = makeButton("mode_select/Shop.webp", kSelectShop, onGame);
    shop->setPosition(cx(), bottom() + 46);
    m_gameMenu->addChild(shop);
    addChild(m_gameMenu, 1);
}

void SelectLayer::setScreenMenusEnabled(bool enabled) {
    m_gameMenu->setEnabled(enabled);
}

void SelectLayer::cb_gamebtn_touched(eng::MenuItem* sender) {
    playEffect("snd/button.ogg");
    const int tag = sender->getTag();
    if (tag == kSelectShop)
        popup_visible(kPopupShop, true);
    else
        enterTable(tag);
}

void SelectLayer::enterTable(int tag) {
    // A tag without an entry in kTables runs through the loop and has no effect.
    for (const TableButton& table : kTables) {
        if (table.tag != tag)
            continue;
        // With 500 chips blackjack (threshold 100) opens, while the slot machine (threshold 1000)
        // leads to the out-of-chips screen.
        const Screen destination = select_can_enter(tag, ex_lMyMoney) ? table.screen : Screen::Allin;
        // Tested before leaveFor, because the hand-over stops the music, the timer and the menus,
        // and the player would be left on a dead screen.
        if (!is_screen_available(destination)) {
            // A table that is not part of this build: the player stays on the select screen.
            std::fprintf(stderr, "[select] the %s table is not available\n",
                         destination == Screen::Allin ? "out-of-chips" : table.label);
            return;
        }
        leaveFor(destination);
        return;
    }
}

void SelectLayer::cb_SelectTimer(float dt) {
    (void)dt;
    if (lobbyTimerStep(kMessageBarTicks))
        hostCreditsProc();
}

void SelectLayer::cb_keyPressed(int keyCode) {
    if (keyCode != eng::KeyBack || m_bExiting)
        return;
    if (isUsable(m_lvlOkButton)) {
        dismissLevelUp();
    } else if (ex_cPopupType == kPopupNone) {
        // pre_replaceScene disables the top menu, so a press during the hand-over does not start a
        // second screen change.
        if (m_topMenu->isEnabled())
            leaveFor(Screen::Title);
    } else {
        popup_disable();
    }
}

void SelectLayer::topuibtn_touched(int tag) {
    if (tag == kTopBarBack)
        leaveFor(Screen::Title);
    else
        LobbyBaseLayer::topuibtn_touched(tag);
}

void SelectLayer::popupbtn_touched(int tag) {
    // OK is answered here because the review popup adds a host call to it; for other popups OK
    // just closes.
    if (tag != kTagOk) {
        LobbyBaseLayer::popupbtn_touched(tag);
        return;
    }
    if (ex_cPopupType == kPopupReview)
        doGameCall("com.velstra.lumaro");
    popup_disable();
}
