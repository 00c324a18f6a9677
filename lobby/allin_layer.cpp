/*
 * Runs a screen from a timed intro to a choice, an optional purchase and the way out. init builds
 * the fixed pictures and popups once and hides what is not yet due; later steps mostly toggle
 * visibility. cb_AllinTimer drives the intro and answers ex_cCharge by calling chargeAfterProc,
 * but stands still while m_window is visible, so a popup must close before a purchase is handled.
 * m_phase records the stage reached, and each exit goes through stopAndLeave, which acts once.
 */
#include "lobby/allin_layer.h"

#include "app/scene_flow.h"
#include "app/screen_capture.h"
#include "app/sound.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/fireworks.h"
#include "frame/popup_layout.h"
#include "frame/screen_pieces.h"
#include "host/host_calls.h"
#include "host/languages.h"
#include "lobby/allin_rules.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <json/value.h>

namespace {

enum GameTag { kTagFreeChip = 0, kTagChipShop = 1, kTagLobby = 2 };
// Subtracting kTagShopFirst turns shop tags 2 to 6 into products 0 to 4, and the offer's 7 stands
// for product 5. A sixth shop item would get tag 7 and collide with kTagOfferItem.
enum PopupTag { kTagYes = 0, kTagNo = 1, kTagShopFirst = 2, kTagShopLast = 6, kTagOfferItem = 7, kTagClose = 16 };
enum ClassChangeTag { kTagShareCapture = 0, kTagGoOn = 1 };

constexpr float kTimerInterval = 0.1f;
constexpr int kPulseTag = 0x51;
// The popup's pieces reach from kPopupZ - 1 for the dimmer to kPopupZ + 2 for its menu, that is 50
// to 53, so kClassChangeZ must stay above 53 to cover them.
constexpr int kPopupZ = 51;
constexpr int kClassChangeZ = 60;
constexpr std::uint8_t kDimmedCasino = 125;

const char* const kPopupSound = "snd/popup.ogg";

} // namespace

eng::Scene* AllinLayer::createScene() {
    return sceneWith(create());
}

AllinLayer* AllinLayer::create() {
    auto* layer = new AllinLayer();
    layer->init();
    return layer;
}

AllinLayer::AllinLayer() = default;

AllinLayer::~AllinLayer() = default;

bool AllinLayer::init() {
    m_nTick = 0;
    ex_bFireStop = 1;
    // Remembers the class on arrival; chargeAfterProc compares against it to tell whether a
    // purchase changed the class.
    ex_cTmpGradeOffset = static_cast<std::int8_t>(current_grade());
    // Counts and saves this visit, so it must run just once for a screen, and before the build
    // steps, since its answer decides whether the offer's nodes exist.
    m_bSpecialOffer = allin_enter_visit();

    buildScreen();
    buildPopup();
    if (m_bSpecialOffer)
        buildSpecialOffer();
    buildClassChange();
    // Hides what the build steps left visible. It reaches the choice buttons and popup nodes
    // without null checks, so buildScreen and buildPopup must come first.
    popup_disable();

    schedule([this](float dt) { cb_AllinTimer(dt); }, "cb_AllinTimer", kTimerInterval);
    m_listeners.addKey(this, [this](int keyCode) { cb_keyPressed(keyCode); });
    return true;
}

// --- building ------------------------------------------------------------------------------------------

void AllinLayer::buildScreen() {
    const eng::Size size = eng::Director::get().getVisibleSize();
    const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
    const float cx = origin.x + size.width / 2;
    const float cy = origin.y + size.height / 2;

    // A black ground of its own: a coloured layer tints everything it holds.
    setContentSize(eng::Director::get().getWinSize());
    addChild(eng::LayerColor::create({0, 0, 0, 255}), -1);

    m_casino = namedSprite("allin/Casino00.webp");
    m_casino->setPosition(cx, cy + 50);
    addChild(m_casino, 1);
    m_light = namedSprite("allin/Casino01.webp");
    m_light->setPosition(cx + 52, cy + 252);
    addChild(m_light, 2);
    m_noMore = namedSprite("allin/NoMore.webp");
    m_noMore->setPosition(cx, cy - 70);
    addChild(m_noMore, 3);

    auto onGame = [this](eng::MenuItem* s) { cb_gamebtn_touched(s); };
    m_freeChipButton = makeButton("allin/FreeChip.webp", kTagFreeChip, onGame);
    m_freeChipButton->setPosition(cx, cy - 190);
    m_lobbyButton = makeButton("allin/Lobby.webp", kTagLobby, onGame);
    m_lobbyButton->setPosition(cx, cy - 240);
    m_chipShopButton = makeButton("allin/ChipShop.webp", kTagChipShop, onGame);
    m_chipShopButton->setPosition(cx, cy - 290);
    // All three start hidden: showChoice brings up free chips and the shop after the intro, and
    // chargeAfterProc shows the lobby button after a purchase that leaves the class unchanged.
    for (eng::MenuItemImage* b : {m_freeChipButton, m_lobbyButton, m_chipShopButton})
        b->setVisible(false);
    m_gameMenu = eng::Menu::create(m_freeChipButton, m_lobbyButton, m_chipShopButton);
    addChild(m_gameMenu, 4);
}

void AllinLayer::buildPopup() {
    const eng::Size size = eng::Director::get().getVisibleSize();
    const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
    const float cx = origin.x + size.width / 2;
    const float cy = origin.y + size.height / 2;

    m_dimmer = makeDimmer({cx, cy});
    m_dimmer->setName("popup/pop_back.webp");
    addChild(m_dimmer, kPopupZ - 1);

    m_window = makePopupWindow({380, 620}, {cx, cy - 39});
    addChild(m_window, kPopupZ);

    m_shopTitle = namedSprite("shop/Shop.webp");
    m_shopTitle->setPosition(cx, cy + 226);
    addChild(m_shopTitle, kPopupZ + 1);

    auto onPopup = [this](eng::MenuItem* s) { cb_popupbtn_touched(s); };
    m_popupMenu = eng::Menu::create();
    m_closeButton = makeButton("popup/Close.webp", kTagClose, onPopup);
    m_closeButton->setPosition(cx + 189, cy + 264);
    m_popupMenu->addChild(m_closeButton);
    // The first price stands for the whole list: when it is empty, no item gets a label. Labels
    // are made only here, so prices that arrive after the screen is built do not show up on it.
    const bool pricesKnown = ex_szChargeMoney[0][0] != '\0';
    for (int i = 0; i < kShopProducts; ++i) {
        m_shopItems[i] = makeButton(shopProductPicture(i), kTagShopFirst + i, onPopup);
        m_shopItems[i]->setPosition(cx, cy + kShopProductY[i]);
        if (pricesKnown) {
            const eng::Size box = m_shopItems[i]->getContentSize();
            eng::Label* price = eng::Label::createWithSystemFont(ex_szChargeMoney[i], "Arial", 20);
            price->setPosition(box.width - 60, box.height / 2);
            m_shopItems[i]->addChild(price, 1);
        }
        m_popupMenu->addChild(m_shopItems[i]);
    }
    m_yesButton = makeButton("popup/Yes.webp", kTagYes, onPopup);
    m_yesButton->setPosition(cx + 80, cy - 200);
    m_noButton = makeButton("popup/No.webp", kTagNo, onPopup);
    m_noButton->setPosition(cx - 80, cy - 200);
    m_popupMenu->addChild(m_yesButton);
    m_popupMenu->addChild(m_noButton);
    addChild(m_popupMenu, kPopupZ + 2);

    m_questionText = eng::Label::createWithSystemFont(lang_desc(7), "Arial", 18, {360, 0}, eng::TextHAlign::Center);
    m_questionText->setPosition(cx, cy + 200);
    addChild(m_questionText, kPopupZ + 2);
}

// Runs only on an offer visit, and after buildPopup, because the offer's button goes into
// m_popupMenu. On other visits m_offerPicture stays null, and popup_visible and popup_disable test
// that one pointer on behalf of the shine and the button too.
void AllinLayer::buildSpecialOffer() {
    const eng::Size size = eng::Director::get().getVisibleSize();
    const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
    const float cx = origin.x + size.width / 2;
    const float cy = origin.y + size.height / 2;

    m_offerPicture = namedSprite("event/event.webp");
    m_offerPicture->setPosition(cx, cy - 29);
    addChild(m_offerPicture, kPopupZ + 1);
    const eng::Size box = m_offerPicture->getContentSize();
    eng::Label* caption =
        eng::Label::createWithSystemFont(lang_desc(5), "Arial", 22, {box.width - 40, 0}, eng::TextHAlign::Center);
    caption->setPosition(box.width / 2, box.height - 118);
    m_offerPicture->addChild(caption, 1);
    eng::Label* price = eng::Label::createWithSystemFont(ex_szChargeMoney[5], "Arial", 32);
    price->setPosition(box.width / 2, box.height * 0.4f - 28);
    m_offerPicture->addChild(price, 1);

    m_offerShine = namedSprite("event/shine.webp");
    m_offerShine->setPosition(cx + 68, cy - 29);
    addChild(m_offerShine, kPopupZ + 2);

    m_offerItem = makeButton("popup/Ok.webp", kTagOfferItem, [this](eng::MenuItem* s) { cb_popupbtn_touched(s); });
    m_offerItem->setPosition(cx, origin.y + 98);
    m_popupMenu->addChild(m_offerItem);
}

void AllinLayer::buildClassChange() {
    const eng::Size size = eng::Director::get().getVisibleSize();
    const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
    const float cx = origin.x + size.width / 2;
    const float cy = origin.y + size.height / 2;

    // The arrows, class pictures and menu hang from one node, so a single setVisible shows or
    // hides the celebration. Orders 0 and 2 leave room for setLvlUp to put the class pictures
    // between arrows and buttons.
    m_classChange = eng::Node::create();
    addChild(m_classChange, kClassChangeZ);
    for (int i = 0; i < 2; ++i) {
        m_arrows[i] = namedSprite(i == 0 ? "levelup/Up00.webp" : "levelup/Up01.webp");
        m_arrows[i]->setPosition(cx, cy);
        m_classChange->addChild(m_arrows[i], 0);
    }
    auto onLvl = [this](eng::MenuItem* s) { cb_lvlbtn_touch(s); };
    m_lvlOkButton = makeButton("levelup/ButtonOk.webp", kTagGoOn, onLvl);
    m_lvlOkButton->setPosition(cx + 90, origin.y + 160);
    eng::MenuItemImage* share = makeButton("popup/Share.webp", kTagShareCapture, onLvl);
    share->setPosition(cx - 110, origin.y + 160);
    m_lvlMenu = eng::Menu::create(share, m_lvlOkButton);
    m_classChange->addChild(m_lvlMenu, 2);
    m_classChange->setVisible(false);
}

// --- timer ---------------------------------------------------------------------------------------------

void AllinLayer::cb_AllinTimer(float dt) {
    (void)dt;
    // An open popup freezes the screen: no ticks are counted and a waiting ex_cCharge stays as it
    // is until popup_disable hides the window.
    if (m_window->isVisible())
        return;
    if (ex_cCharge == 1) {
        // Cleared before the call so that one report is handled once, not again on the next tick.
        ex_cCharge = 0;
        chargeAfterProc();
    }
    ++m_nTick;
    if (m_classChange->isVisible()) {
        const bool first = allin_first_arrow(m_nTick);
        m_arrows[0]->setVisible(first);
        m_arrows[1]->setVisible(!first);
    }
    if (m_nTick < kAllinIntroTicks) {
        m_light->setVisible(allin_light_visible(m_nTick));
    } else if (m_nTick == kAllinIntroTicks) {
        // m_nTick rises by one per run, so this branch is taken a single time. The fade and the
        // move both last one second, and offerStep follows the fade; kDimmedCasino leaves the
        // picture at 125 of 255, about half opacity.
        const eng::Size size = eng::Director::get().getVisibleSize();
        const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
        m_light->setVisible(false);
        m_casino->runAction(eng::sequence(eng::fadeTo(1.0f, kDimmedCasino), eng::callFunc([this] { offerStep(); })));
        m_noMore->runAction(eng::moveTo(1.0f, {origin.x + size.width / 2, origin.y + size.height / 2}));
    }
}

void AllinLayer::offerStep() {
    // The fade's callback can arrive after a purchase has moved the screen on; stopping here keeps
    // the choice buttons from reappearing over the lobby button or the celebration.
    if (m_phase != Intro)
        return;
    if (m_bSpecialOffer)
        popup_visible(kOfferPopup);
    else
        showChoice();
}

void AllinLayer::showChoice() {
    m_phase = Choice;
    m_freeChipButton->setVisible(true);
    m_chipShopButton->setVisible(true);
    setChoiceEnabled(true);
}

void AllinLayer::setChoiceEnabled(bool enabled) {
    m_freeChipButton->setEnabled(enabled);
    m_chipShopButton->setEnabled(enabled);
}

// --- popups --------------------------------------------------------------------------------------------

void AllinLayer::popup_visible(char kind) {
    const eng::Size size = eng::Director::get().getVisibleSize();
    const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
    const float cx = origin.x + size.width / 2;
    const float cy = origin.y + size.height / 2;

    // Close and the back key use m_cPopupKind to learn what is open, so it has to be set along
    // with the window.
    m_cPopupKind = kind;
    m_dimmer->setVisible(true);
    m_window->setVisible(true);
    playEffect(kPopupSound);
    setChoiceEnabled(false);
    switch (kind) {
        case kShopPopup:
            m_window->setPreferredSize({380, 610});
            m_window->setPosition(cx, cy - 39);
            m_shopTitle->setVisible(true);
            m_closeButton->setVisible(true);
            for (eng::MenuItemImage* item : m_shopItems)
                item->setVisible(true);
            break;
        case kOfferPopup:
            m_window->setPreferredSize({380, 620});
            m_window->setPosition(cx, cy - 39);
            // The window's heading comes up with it; the offer's picture is drawn over it.
            m_shopTitle->setVisible(true);
            m_closeButton->setVisible(true);
            if (m_offerPicture) {
                m_offerPicture->setVisible(true);
                m_offerShine->setVisible(true);
                // The turn does not end by itself: 45 degrees every 0.7 seconds make a full circle
                // in 5.6. popup_disable stops it, otherwise each opening would add another.
                m_offerShine->runAction(eng::repeatForever(eng::rotateBy(0.7f, 45)));
                m_offerItem->setVisible(true);
            }
            break;
        case kSharePopup:
            m_window->setPreferredSize({400, 500});
            m_window->setPosition(cx, cy);
            m_questionText->setVisible(true);
            m_yesButton->setVisible(true);
            m_noButton->setVisible(true);
            break;
        default:
            break;
    }
}

// Hides the pieces of every kind without asking which was open, so it may be called with no popup
// up, as init does. Callers that need m_cPopupKind must read it first. It also lets go of a shown
// capture, re-enables the choice buttons even if they are hidden, and leaves m_phase alone.
void AllinLayer::popup_disable() {
    m_cPopupKind = kNoPopup;
    m_dimmer->setVisible(false);
    m_window->setVisible(false);
    m_shopTitle->setVisible(false);
    m_questionText->setVisible(false);
    for (eng::MenuItemImage* item : m_shopItems)
        item->setVisible(false);
    for (eng::MenuItemImage* item : {m_closeButton, m_yesButton, m_noButton})
        item->setVisible(false);
    if (m_offerPicture) {
        m_offerPicture->setVisible(false);
        m_offerShine->stopAllActions();
        m_offerShine->setVisible(false);
        m_offerItem->setVisible(false);
    }
    setChoiceEnabled(true);
    releaseCapture();
}

// --- buttons -------------------------------------------------------------------------------------------

void AllinLayer::cb_gamebtn_touched(eng::MenuItem* sender) {
    switch (sender->getTag()) {
        case kTagFreeChip:
            allin_free_restart();
            doRewardAdOn();
            // The menus go dead at once, so the button cannot restart twice during the 0.4 second
            // wait.
            stopAndLeave(0.4f);
            break;
        case kTagChipShop:
            popup_visible(kShopPopup);
            break;
        case kTagLobby:
            stopAndLeave(0);
            break;
        default:
            break;
    }
}

void AllinLayer::cb_popupbtn_touched(eng::MenuItem* sender) {
    const int tag = sender->getTag();
    if (tag >= kTagShopFirst && tag <= kTagShopLast) {
        doCharge(tag - kTagShopFirst);
        popup_disable();
        return;
    }
    switch (tag) {
        case kTagOfferItem:
            doCharge(5);
            popup_disable();
            // The offer opened in place of the choice at the end of the intro, so the choice has
            // to be brought up now.
            showChoice();
            break;
        case kTagClose:
            // The kind is read before popup_disable resets it. Closing the shop needs no
            // showChoice, as the choice was already up beneath it.
            if (m_cPopupKind == kOfferPopup)
                showChoice();
            popup_disable();
            break;
        case kTagYes:
            // Comes before popup_disable, which releases the picture on show.
            Adapter::getInstance().sendData();
            popup_disable();
            stopAndLeave(0.3f);
            break;
        case kTagNo:
            popup_disable();
            stopAndLeave(0);
            break;
        default:
            break;
    }
}

// Works out the class from the balance, saves it and compares it with ex_cTmpGradeOffset.
// ex_lMyMoney must already include the bought chips, since nothing here adds them. A changed class
// leads to the celebration, whose own buttons are the way on; otherwise the lobby button appears.
// Either way the free restart and the shop are withdrawn.
void AllinLayer::chargeAfterProc() {
    ex_cInfo[kInfoGrade] = static_cast<std::int8_t>(allin_grade_after_purchase(current_grade(), ex_lMyMoney));
    infoWrite();
    moneyInfoWrite();
    popup_disable();
    m_freeChipButton->setVisible(false);
    m_chipShopButton->setVisible(false);
    if (current_grade() != ex_cTmpGradeOffset) {
        setLvlUp();
    } else {
        m_phase = Purchased;
        m_lobbyButton->setVisible(true);
    }
}

// --- class change --------------------------------------------------------------------------------------

void AllinLayer::setLvlUp() {
    const eng::Size size = eng::Director::get().getVisibleSize();
    const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
    const float cx = origin.x + size.width / 2;
    const float cy = origin.y + size.height / 2;

    // Takes away the pair left by an earlier class change on the same screen, which would
    // otherwise stay in m_classChange beside the new one.
    for (eng::Sprite** picture : {&m_oldClass, &m_newClass}) {
        if (*picture)
            (*picture)->removeFromParent();
        *picture = nullptr;
    }
    // ex_cTmpGradeOffset still holds the class from before the purchase here. It moves to the new
    // one further down, so a later purchase is compared with that.
    m_oldClass = namedSprite(gradePicture("levelup", ex_cTmpGradeOffset));
    m_oldClass->setPosition(cx - 75, cy - 5);
    m_classChange->addChild(m_oldClass, 1);
    m_newClass = namedSprite(gradePicture("levelup", current_grade()));
    m_newClass->setPosition(cx + 75, cy - 5);
    m_classChange->addChild(m_newClass, 1);

    m_phase = ClassChange;
    m_classChange->setVisible(true);
    restartPulse(m_lvlOkButton, kPulseTag);
    ex_cTmpGradeOffset = static_cast<std::int8_t>(current_grade());
    for (eng::MenuItemImage* b : {m_freeChipButton, m_chipShopButton, m_lobbyButton})
        b->setVisible(false);
    playEffect("snd/levelup.ogg");
    // The picture is taken 0.03 seconds later rather than here, which leaves time for the
    // celebration made visible above to be drawn.
    scheduleOnce([this](float dt) { cb_captureTimer(dt); }, "cb_captureTimer", 0.03f);
}

void AllinLayer::cb_captureTimer(float dt) {
    (void)dt;
    captureCelebration(eng::Director::get().getVisibleOrigin());
    cb_fireCracker();
}

// Hands itself to fireworkBurst as the callback, so bursts can follow one another. ex_bFireStop is
// tested at each entry, and setting it, as hideClassChange does, ends the chain at the next call.
void AllinLayer::cb_fireCracker() {
    if (ex_bFireStop)
        return;
    fireworkBurst(this, eng::Director::get().getVisibleSize(), [this] { cb_fireCracker(); });
}

void AllinLayer::hideClassChange() {
    ex_bFireStop = 1;
    m_lvlOkButton->stopAllActions();
    // Stopping the pulse can leave the button at a size in mid-beat, so its scale is put back to
    // 1.
    m_lvlOkButton->setScale(1);
    m_classChange->setVisible(false);
}

void AllinLayer::cb_lvlbtn_touch(eng::MenuItem* sender) {
    hideClassChange();
    if (sender->getTag() == kTagShareCapture) {
        showCapture();
        popup_visible(kSharePopup);
    } else {
        // The picture was not put on show on this path, and releaseCapture returns the reference
        // only for a shown one, so the next line gives it back directly.
        releaseCapture();
        GameManager::getInstance().releaseReferenceCount();
        stopAndLeave(0);
    }
}

void AllinLayer::showCapture() {
    releaseCapture();
    eng::Sprite* picture = GameManager::getInstance().getBitmapSprite();
    // With no picture, or one that already hangs in another node, nothing is added; the share
    // question then opens without it.
    if (!picture || picture->getParent())
        return;
    const eng::Size size = eng::Director::get().getVisibleSize();
    const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
    picture->setScale(0.8f);
    m_capture.show(this, picture, {origin.x + size.width / 2, origin.y + size.height / 2 + 10}, kPopupZ + 1);
}

void AllinLayer::releaseCapture() {
    // This screen holds the capture hand-off's picture for as long as it shows it.
    if (m_capture.release())
        GameManager::getInstance().releaseReferenceCount();
}

// --- leaving and the back key --------------------------------------------------------------------------

void AllinLayer::stopAndLeave(float delay) {
    // The first caller wins; a later one, whatever its delay, is dropped so that the screen is
    // replaced once.
    if (m_phase == Leaving)
        return;
    m_phase = Leaving;
    // From here on no tick, key or button of this screen acts during a delayed exit. The one-shot
    // below has a name of its own, so removing cb_AllinTimer does not cancel it.
    unschedule("cb_AllinTimer");
    m_listeners.removeAll();
    m_gameMenu->setEnabled(false);
    m_popupMenu->setEnabled(false);
    m_lvlMenu->setEnabled(false);
    if (delay <= 0) {
        replace_screen(Screen::Select);
        return;
    }
    scheduleOnce([](float) { replace_screen(Screen::Select); }, "cb_replaceTimer", delay);
}

void AllinLayer::cb_keyPressed(int keyCode) {
    if (keyCode != eng::KeyBack)
        return;
    // Gathers what is showing into plain flags and leaves the decision to allin_back_action; the
    // cases below then do what the matching buttons do.
    AllinBackState state;
    state.offerOpen = m_cPopupKind == kOfferPopup;
    state.classChangeShown = m_classChange->isVisible();
    state.shareOpen = m_cPopupKind == kSharePopup;
    state.shopCloseUsable = isUsable(m_closeButton);
    state.lobbyAvailable = m_lobbyButton->isVisible();
    state.chipShopUsable = isUsable(m_chipShopButton);
    switch (allin_back_action(state)) {
        case AllinBackAction::CloseOffer:
            showChoice();
            popup_disable();
            break;
        case AllinBackAction::LeaveClassChange:
            hideClassChange();
            releaseCapture();
            GameManager::getInstance().releaseReferenceCount();
            stopAndLeave(0);
            break;
        case AllinBackAction::CloseShare:
            // Nothing else is left on the screen once the share question goes: it answers No.
            popup_disable();
            stopAndLeave(0);
            break;
        case AllinBackAction::CloseShop:
            popup_disable();
            break;
        case AllinBackAction::OpenShop:
            popup_visible(kShopPopup);
            break;
        case AllinBackAction::Lobby:
            stopAndLeave(0);
            break;
        case AllinBackAction::Nothing:
            break;
    }
}

// Reports visibility, not whether a button can be pressed: chipShopShown stays true under an open
// popup that has disabled the button.
void AllinLayer::dumpScreen(Json::Value& out) const {
    out["popupKind"] = static_cast<int>(m_cPopupKind);
    out["specialOffer"] = m_bSpecialOffer;
    out["freeChipShown"] = m_freeChipButton->isVisible();
    out["chipShopShown"] = m_chipShopButton->isVisible();
    out["lobbyShown"] = m_lobbyButton->isVisible();
    out["classChange"] = m_classChange->isVisible();
}
