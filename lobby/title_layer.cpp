/*
 * Runs the title screen: it builds the pictures and menus once, then a 0.1 s timer drives the
 * opening animation, the bonus countdown, late cloud balances and host messages. The visible bonus
 * picture and the position of the slide panel are themselves state that other methods read, so
 * neither may be changed for looks alone. The panel's flags and the menu switches change together
 * at the start and end of a slide, and the ways out to another screen go through leaveFor.
 */
#include "lobby/title_layer.h"

#include "app/sound.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "frame/popup_rules.h"
#include "host/host_calls.h"
#include "lobby/lobby_state.h"
#include "lobby/title_bonus.h"
#include "lobby/title_rules.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdio>
#include <json/value.h>

namespace {

// Each menu has its own callback, so the tags need to be unique within one menu only: 3 is the
// bonus here, the video in the bottom bar and sign-out in the panel.
enum TitleTag { kTagAchievements = 0, kTagLeaderboards = 1, kTagTitleMore = 2, kTagBonus = 3, kTagStart = 4 };
enum BottomTag { kTagBottomMore = 0, kTagBottomShare = 1, kTagSocial = 2, kTagVideo = 3, kTagControl = 4 };
enum SlideTag { kTagSlideLeaderboards = 0, kTagSlideAchievements = 1, kTagSignIn = 2, kTagSignOut = 3 };

constexpr float kPanelTravel = 340;
constexpr float kPanelMoveSeconds = 0.4f;
constexpr float kPanelSettleSeconds = 0.1f;
constexpr float kPanelY = 29.5f; // above the centre
constexpr int kPanelZ = 51;
constexpr float kDecorationSlideSeconds = 0.3f;
constexpr float kLogoFadeSeconds = 0.4f;
constexpr float kBonusFrameSeconds = 0.1f;
constexpr int kBonusAnimationTag = 0x7b;

struct Decoration {
    const char* picture;
    float x; // from the left edge
    float y; // from the top edge
};

constexpr Decoration kCardDecorations[9] = {
    {"title/TitleD7.webp", 86, -178},  {"title/TitleH7.webp", 68, -180},  {"title/TitleC10.webp", 19, -216},
    {"title/TitleHa.webp", 100, -267}, {"title/TitleSa.webp", 76, -285},  {"title/TitleC5.webp", 408, -174},
    {"title/TitleD2.webp", 435, -241}, {"title/TitleCk.webp", 459, -228}, {"title/TitleSj.webp", 346, -300},
};

// The eight chip pictures, used again in the same order for the last three places.
constexpr const char* kChipPictures[8] = {
    "title/TitleChipG.webp", "title/TitleChipP.webp", "title/TitleChipB.webp",  "title/TitleChipR3.webp",
    "title/TitleChipY.webp", "title/TitleChipR.webp", "title/TitleChipP2.webp", "title/TitleChipY2.webp",
};
// Offsets from the left and top edges. The lowest, -320, plus the lift of 420 puts its chip 100
// above the top edge before the animation.
constexpr float kChipTargets[11][2] = {
    {43, -155},  {70, -167},  {18, -198},  {44, -265},  {117, -286}, {144, -302},
    {122, -320}, {365, -167}, {410, -252}, {449, -257}, {378, -296},
};
// The decorations wait this far above their places until the opening animation slides them in.
constexpr float kDecorationLift = 420;

const char* slidePicture(bool leaderboards) {
    // Only Korean (0) and Japanese (2) have their own button pictures; the other languages share
    // the default pair.
    switch (ex_cLanguage) {
        case 0:
            return leaderboards ? "title/SlideLeaderK.webp" : "title/SlideAchieveK.webp";
        case 2:
            return leaderboards ? "title/SlideLeaderJ.webp" : "title/SlideAchieveJ.webp";
        default:
            return leaderboards ? "title/SlideLeader.webp" : "title/SlideAchieve.webp";
    }
}

// A button whose pictures are children the screen shows and hides itself (blinks, animations).
eng::MenuItemImage* boxButton(eng::Size box, int tag, eng::MenuCallback callback) {
    eng::MenuItemImage* item =
        eng::MenuItemImage::createWithSprites(eng::Sprite::create(), nullptr, nullptr, std::move(callback));
    // The empty sprite brings no picture to take a size from, and centredIn halves this size to
    // place the children, so it is set before they are added: a box of 79 x 79 puts them at 39.5,
    // 39.5.
    item->setContentSize(box);
    item->setTag(tag);
    return item;
}

eng::Sprite* centredIn(eng::Node* parent, const std::string& picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setName(picture);
    const eng::Size box = parent->getContentSize();
    sprite->setPosition(box.width / 2, box.height / 2);
    parent->addChild(sprite, 1);
    return sprite;
}

} // namespace

eng::Scene* TitleLayer::createScene() {
    return sceneWith(create());
}

TitleLayer* TitleLayer::create() {
    auto* layer = new TitleLayer();
    layer->initTitle();
    return layer;
}

TitleLayer::TitleLayer() = default;

bool TitleLayer::initTitle() {
    // Taken before anything is drawn, so the balance shown below already includes it; a later one
    // is picked up by the timer.
    apply_cloud_balance();
    CasinoBaseLayer::init(false, true);

    // Counted before the bottom bar is built, because buildBottomBar picks the video or the social
    // button from it.
    ex_nYoutube += 1;
    buildBackdrop();
    buildDecorations();
    buildTitleMenu();
    buildBottomBar();
    buildSlidePanel();
    ex_cInfo[kInfoTitleSeen] = 1;

    const TitleBonusCheck bonus = title_bonus_status(game_time());
    // Read after title_bonus_status, which may have changed the stamp: one later than now has
    // become now, and an expired one has become 0.
    m_lBonusStamp = time_info_stamp();
    if (bonus.state == TitleBonusState::Waiting) {
        showBonusWaiting(bonus.remaining);
    } else {
        m_lBonusStamp = 0;
        showBonusReady();
    }

    registerListeners();
    // This reaches setScreenMenusEnabled, which uses the title and bottom menus, so both must
    // exist by now; it also lets the panel take touches.
    popup_disable();
    view_user_ownmoney();
    refreshSignButton();

    // doTitle is left out when ex_bFirst is still set; clearing it below makes the test pass the
    // next time unless it is set again.
    if (ex_bFirst == 0)
        doTitle();
    doMiddleAdOff();
    ex_bFirst = 0;

    startScreenTimer("cb_TitleTimer", [this](float dt) { cb_TitleTimer(dt); });
    playBackgroundMusic("snd/main_tilte_bgm.ogg");
    return true;
}

void TitleLayer::buildBackdrop() {
    eng::Sprite* background = namedSprite("title/BG.webp");
    background->setPosition(cx(), cy());
    addChild(background, -2);
    eng::Sprite* table = namedSprite("title/TitleTable.webp");
    table->setPosition(cx(), top() - 322);
    addChild(table, -1);
    m_logo = namedSprite("title/Title.webp");
    m_logo->setPosition(cx(), cy() + 190);
    m_logo->setOpacity(0);
    addChild(m_logo, 1);
}

void TitleLayer::buildDecorations() {
    for (int i = 0; i < 9; ++i) {
        m_cards[i] = namedSprite(kCardDecorations[i].picture);
        m_cards[i]->setPosition(left() + kCardDecorations[i].x, top() + kCardDecorations[i].y + kDecorationLift);
        addChild(m_cards[i], 0);
    }
    for (int i = 0; i < 11; ++i) {
        m_chips[i] = namedSprite(kChipPictures[i % 8]);
        m_chips[i]->setPosition(left() + kChipTargets[i][0], top() + kChipTargets[i][1] + kDecorationLift);
        addChild(m_chips[i], 0);
    }
}

void TitleLayer::buildTitleMenu() {
    auto onTitle = [this](eng::MenuItem* s) { cb_titlemenu_touched(s); };
    auto button = [&](const char* picture, int tag, float x, float y) {
        eng::MenuItemImage* item = makeButton(picture, tag, onTitle);
        item->setPosition(x, y);
        return item;
    };

    const eng::Size startBox = eng::TextureCache::get().addImage("title/Enter00.webp")->getContentSize();
    m_startButton = boxButton(startBox, kTagStart, onTitle);
    m_startButton->setName("title/Enter");
    m_startButton->setPosition(cx(), cy() - 100);
    m_startFrames[0] = centredIn(m_startButton, "title/Enter00.webp");
    m_startFrames[1] = centredIn(m_startButton, "title/Enter01.webp");
    m_startFrames[1]->setVisible(false);

    m_bonusButton = boxButton({79, 79}, kTagBonus, onTitle);
    m_bonusButton->setName("title/Bonus");
    m_bonusButton->setPosition(cx() + 180, cy() - 260);
    // Both pictures start out visible; showBonusReady or showBonusWaiting, called from initTitle,
    // hides one.
    m_bonusReady = centredIn(m_bonusButton, "title/Bonus00.webp");
    m_bonusWaiting = centredIn(m_bonusButton, "title/Bonus04.webp");
    m_countdownLabel = eng::Label::createWithTTF("", "fonts/arial.ttf", 12);
    m_countdownLabel->setPosition(39.5f, 14);
    // A child of the waiting picture, so the countdown disappears with it.
    m_bonusWaiting->addChild(m_countdownLabel, 1);

    m_titleMenu = eng::Menu::create(button("title/Achieve.webp", kTagAchievements, cx() - 180, cy() - 260),
                                    button("title/Leader.webp", kTagLeaderboards, cx() - 60, cy() - 260),
                                    button("title/More.webp", kTagTitleMore, cx() + 60, cy() - 260), m_bonusButton,
                                    m_startButton);
    addChild(m_titleMenu, 5);
}

void TitleLayer::buildBottomBar() {
    eng::Sprite* bar = namedSprite("title/Bar.webp");
    bar->setPosition(cx(), bottom() + 29.5f);
    addChild(bar, 4);

    auto onBottom = [this](eng::MenuItem* s) { cb_bottommenu_touched(s); };
    auto button = [&](const char* picture, int tag, float x) {
        eng::MenuItemImage* item = makeButton(picture, tag, onBottom);
        item->setPosition(x, bottom() + 28);
        return item;
    };
    // One place serves two buttons. Picture and tag follow the same choice, so a press opens what
    // the picture promises.
    const bool video = title_shows_video_button(ex_nYoutube);
    m_bottomMenu = eng::Menu::create(button("title/bottommore.webp", kTagBottomMore, left() + 50),
                                     button("title/BottomShare.webp", kTagBottomShare, left() + 180),
                                     button(video ? "title/bottomyoutube.webp" : "title/BottomFace.webp",
                                            video ? kTagVideo : kTagSocial, left() + 310),
                                     button("title/BottomControl.webp", kTagControl, right() - 45));
    addChild(m_bottomMenu, 5);
}

void TitleLayer::buildSlidePanel() {
    m_panel = namedSprite("title/Slide.webp");
    const eng::Size box = m_panel->getContentSize();
    // Parked: with the centre half a width beyond the right edge, the panel's left edge lies
    // exactly on it, as isPanelParked expects.
    m_panel->setPosition(right() + box.width / 2, cy() + kPanelY);
    addChild(m_panel, kPanelZ);

    auto onSlide = [this](eng::MenuItem* s) { cb_slidemenu_touched(s); };
    auto button = [&](const char* picture, int tag, float y) {
        eng::MenuItemImage* item = makeButton(picture, tag, onSlide);
        item->setPosition(box.width / 2, box.height / 2 + y);
        return item;
    };
    m_signInButton = button("title/SignIn.webp", kTagSignIn, -300);
    m_signOutButton = button("title/SignOut.webp", kTagSignOut, -300);
    m_slideMenu =
        eng::Menu::create(button(slidePicture(false), kTagSlideAchievements, 105),
                          button(slidePicture(true), kTagSlideLeaderboards, 10), m_signInButton, m_signOutButton);
    m_panel->addChild(m_slideMenu, 1);
}

void TitleLayer::registerListeners() {
    auto touch = std::make_shared<eng::TouchListener>();
    touch->swallow = true;
    touch->onBegan = [this](const eng::Touch& t) {
        // A touch is followed only while the panel is out, at rest and not locked by a popup.
        if (!m_bPanelTouchEnabled || m_bPanelMoving || isPanelParked())
            return false;
        m_fSwipeStart = panel_swipe_start(t.location.x, t.location.y);
        return true;
    };
    touch->onMoved = [this](const eng::Touch& t) {
        // Asked again on every move, because the swipe itself may have started the slide:
        // slidePanelOut sets m_bPanelMoving, and the rest of the same swipe must not start a
        // second one.
        if (!m_bPanelTouchEnabled || m_bPanelMoving || isPanelParked())
            return;
        if (panel_swipe_closes(m_fSwipeStart, t.location.x, t.location.y))
            slidePanelOut();
    };
    m_listeners.addTouch(this, touch);
    m_listeners.addKey(this, [this](int keyCode) { cb_keyPressed(keyCode); });
}

void TitleLayer::setScreenMenusEnabled(bool enabled) {
    m_titleMenu->setEnabled(enabled);
    m_bottomMenu->setEnabled(enabled);
}

// --- title bonus ---------------------------------------------------------------------------------------

bool TitleLayer::isBonusWaiting() const {
    return m_bonusWaiting->isVisible();
}

void TitleLayer::showBonusReady() {
    m_bonusWaiting->setVisible(false);
    m_bonusReady->setVisible(true);
    // The tag marks a running animation: without this test a second call would run another one on
    // the same sprite.
    if (m_bonusReady->getActionByTag(kBonusAnimationTag))
        return;
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "title/Bonus%.2d.webp", i);
        eng::Texture* texture = eng::TextureCache::get().addImage(name);
        const eng::Size size = texture->getContentSize();
        frames.push_back(eng::SpriteFrame::create(texture, eng::Rect(0, 0, size.width, size.height)));
    }
    auto animation = eng::repeatForever(eng::animate(std::move(frames), kBonusFrameSeconds));
    animation->setTag(kBonusAnimationTag);
    m_bonusReady->runAction(std::move(animation));
}

void TitleLayer::showBonusWaiting(std::int64_t remaining) {
    m_bonusReady->stopActionByTag(kBonusAnimationTag);
    m_bonusReady->setVisible(false);
    m_bonusWaiting->setVisible(true);
    // 600 seconds read 10:00 and 65 read 01:05. The text is kept for dumpScreen as well.
    m_szCountdown = title_countdown_text(remaining);
    m_countdownLabel->setString(m_szCountdown);
}

void TitleLayer::titleBonusTick() {
    // 0 means there is no wait to follow, which also keeps title_bonus_clear from writing the file
    // on every tick after the end.
    if (m_lBonusStamp == 0)
        return;
    // Checks the copy of the stamp and writes nothing, unlike title_bonus_status. With a stamp of
    // 1000, the time 1599 leaves one second and 1600 ends the wait.
    const TitleBonusCheck check = check_title_bonus(m_lBonusStamp, game_time());
    if (check.state == TitleBonusState::Waiting) {
        m_szCountdown = title_countdown_text(check.remaining);
        m_countdownLabel->setString(m_szCountdown);
        return;
    }
    m_lBonusStamp = 0;
    title_bonus_clear();
    showBonusReady();
}

void TitleLayer::takeTitleBonus() {
    if (isBonusWaiting()) {
        m_nudge.restart();
        return;
    }
    // Tested before the bonus is marked as taken, so an unavailable wheel does not cost the player
    // the bonus.
    if (!is_screen_available(Screen::BonusTitle)) {
        std::fprintf(stderr, "[title] the bonus wheel is not available\n");
        return;
    }
    // One reading serves the screen's copy and the file, so both hold the same stamp. It is
    // written before the wheel opens: ending the app there does not bring the bonus back.
    const std::int64_t now = game_time();
    m_lBonusStamp = now;
    showBonusWaiting(kTitleBonusWaitSeconds);
    title_bonus_take(now);
    leaveFor(Screen::BonusTitle);
}

// --- timer ---------------------------------------------------------------------------------------------

void TitleLayer::cb_TitleTimer(float dt) {
    (void)dt;
    // The message bar goes after ten ticks, about a second. While a popup or the celebration
    // shows, everything below pauses; the countdown loses nothing, as it is worked out from the
    // clock.
    if (!lobbyTimerStep(10))
        return;

    if (apply_cloud_balance()) {
        view_user_ownmoney();
        const int result = check_level();
        if (result > 0)
            setUIGrade();
        else if (result == 0)
            infoWrite();
    }
    hostCreditsProc();

    const bool first = title_start_first_frame(m_nTick);
    m_startFrames[0]->setVisible(first);
    m_startFrames[1]->setVisible(!first);

    // The blink changes only the label's visibility and titleBonusTick only its text, so the
    // countdown runs on underneath.
    if (m_nudge.isRunning() && isBonusWaiting())
        m_countdownLabel->setVisible(m_nudge.tick());

    titleBonusTick();

    if (take_host_message())
        refreshSignButton();

    openingAnimation();
}

void TitleLayer::openingAnimation() {
    // m_nTick grows by one per tick, so the equality starts each step once. An open popup stops
    // the count and thereby delays the steps.
    if (m_nTick == kTitleCardsTick) {
        for (int i = 0; i < 9; ++i)
            m_cards[i]->runAction(
                eng::moveTo(kDecorationSlideSeconds, {left() + kCardDecorations[i].x, top() + kCardDecorations[i].y}));
    } else if (m_nTick == kTitleChipsTick) {
        for (int i = 0; i < 11; ++i)
            m_chips[i]->runAction(
                eng::moveTo(kDecorationSlideSeconds, {left() + kChipTargets[i][0], top() + kChipTargets[i][1]}));
    } else if (m_nTick == kTitleLogoTick) {
        m_logo->runAction(eng::fadeIn(kLogoFadeSeconds));
    }
}

void TitleLayer::refreshSignButton() {
    const bool signedIn = ex_cLogin == 1;
    m_signOutButton->setVisible(signedIn);
    m_signInButton->setVisible(!signedIn);
}

// --- menus ---------------------------------------------------------------------------------------------

void TitleLayer::cb_titlemenu_touched(eng::MenuItem* sender) {
    switch (sender->getTag()) {
        case kTagAchievements:
            doAchievement();
            break;
        case kTagLeaderboards:
            doLeaderboards();
            break;
        case kTagTitleMore:
            openMoreGames();
            break;
        case kTagBonus:
            takeTitleBonus();
            break;
        case kTagStart:
            // Checked before count_title_start, so a failed attempt does not count towards the
            // review request.
            if (!is_screen_available(Screen::Select)) {
                std::fprintf(stderr, "[title] the game select screen is not available\n");
                break;
            }
            count_title_start();
            leaveFor(Screen::Select);
            break;
        default:
            break;
    }
}

void TitleLayer::openMoreGames() {
    if (can_show_screen(Screen::MoreGames))
        leaveFor(Screen::MoreGames);
    else
        doHomepageCall();
}

void TitleLayer::cb_bottommenu_touched(eng::MenuItem* sender) {
    // The bottom bar stays usable while the panel is out, and a press on it sends the panel back
    // as well as doing its own work.
    if (!isPanelParked() && !m_bPanelMoving)
        slidePanelOut();
    switch (sender->getTag()) {
        case kTagBottomMore:
            openMoreGames();
            break;
        case kTagBottomShare:
            doEtcLink();
            break;
        case kTagSocial:
            doFacebookVelstra();
            break;
        case kTagVideo:
            doYoutubeVelstra();
            break;
        case kTagControl:
            // With the panel out, the step above has already started its way back, so this test
            // fails and the control button closes it instead of opening it again.
            if (isPanelParked() && !m_bPanelMoving)
                slidePanelIn();
            break;
        default:
            break;
    }
}

void TitleLayer::cb_slidemenu_touched(eng::MenuItem* sender) {
    switch (sender->getTag()) {
        case kTagSlideLeaderboards:
            doLeaderboards();
            break;
        case kTagSlideAchievements:
            doAchievement();
            break;
        case kTagSignIn:
            doLogin();
            break;
        case kTagSignOut:
            doLogout();
            // Signed out without waiting for a host message, so the button changes at once;
            // signing in shows only when its message reaches cb_TitleTimer.
            ex_cLogin = 0;
            refreshSignButton();
            break;
        default:
            break;
    }
}

// --- slide panel ---------------------------------------------------------------------------------------

bool TitleLayer::isPanelParked() const {
    // The left edge is compared with the right side of the screen; half a unit of tolerance
    // absorbs rounding left by the slide.
    return m_panel->getPositionX() - m_panel->getContentSize().width / 2 >= right() - 0.5f;
}

void TitleLayer::slidePanelIn() {
    // The title menu and the top bar stay off until the panel is parked again; the bottom bar
    // comes back as soon as the panel has arrived, so that its control button can close it.
    m_dimmer->setVisible(true);
    setScreenMenusEnabled(false);
    m_topMenu->setEnabled(false);
    movePanel(-kPanelTravel);
}

void TitleLayer::slidePanelOut() {
    movePanel(kPanelTravel);
}

void TitleLayer::movePanel(float dx) {
    // Callers look at this flag first, since a second move would start from a panel in mid-travel.
    // It stays set for 0.5 seconds, 0.4 of travel and 0.1 of rest, until cb_slidemove_done runs.
    m_bPanelMoving = true;
    m_slideMenu->setEnabled(false);
    m_panel->runAction(eng::sequence(eng::moveBy(kPanelMoveSeconds, {dx, 0}), eng::delayTime(kPanelSettleSeconds),
                                     eng::callFunc([this] { cb_slidemove_done(); })));
}

void TitleLayer::cb_slidemove_done() {
    m_bPanelMoving = false;
    m_fSwipeStart = -1;
    if (isPanelParked()) {
        m_dimmer->setVisible(false);
        // Put back on the exact spot, so rounding does not add up over repeated slides.
        m_panel->setPosition(right() + m_panel->getContentSize().width / 2, cy() + kPanelY);
        m_titleMenu->setEnabled(true);
        m_topMenu->setEnabled(true);
    }
    m_slideMenu->setEnabled(true);
    m_bPanelTouchEnabled = true;
    m_bottomMenu->setEnabled(true);
}

// --- base overrides ------------------------------------------------------------------------------------

void TitleLayer::pre_replaceScene() {
    LobbyBaseLayer::pre_replaceScene();
    // The end of a slide calls back into this layer, and the bonus animation repeats without end,
    // so neither may run on after the screen is left.
    for (eng::Node* n : std::initializer_list<eng::Node*>{m_bonusReady, m_panel, m_logo})
        n->stopAllActions();
}

void TitleLayer::popup_visible(char type, bool closable) {
    LobbyBaseLayer::popup_visible(type, closable);
    m_bPanelTouchEnabled = false;
}

void TitleLayer::popup_disable() {
    LobbyBaseLayer::popup_disable();
    m_bPanelTouchEnabled = true;
}

void TitleLayer::topuibtn_touched(int tag) {
    if (tag == kTopBarBack)
        popup_visible(kPopupExit, true);
    else
        LobbyBaseLayer::topuibtn_touched(tag);
}

void TitleLayer::popupbtn_touched(int tag) {
    switch (tag) {
        case kTagYes:
            // Yes has a meaning only for the exit question; in another popup it does nothing and
            // the popup stays.
            if (ex_cPopupType == kPopupExit)
                exitApp();
            break;
        case kTagNo:
            popup_disable();
            break;
        case kTagMoreGames:
            openMoreGames();
            break;
        default:
            LobbyBaseLayer::popupbtn_touched(tag);
            break;
    }
}

void TitleLayer::exitApp() {
    // A second Yes within the 0.1 seconds before the director ends must not call doExit again.
    if (m_bExiting)
        return;
    m_bExiting = true;
    stopBackgroundMusic();
    releaseAllEffect();
    doExit();
    // The end comes 0.1 seconds later and not inside the press that asked for it. The callback
    // captures nothing, so it uses no member of this layer.
    scheduleOnce([](float) { eng::Director::get().end(); }, "cb_exitTimer", 0.1f);
}

void TitleLayer::cb_keyPressed(int keyCode) {
    if (keyCode != eng::KeyBack)
        return;
    // The layer only reports its state and carries out the answer; title_back_action settles which
    // comes first when several apply.
    TitleBackState state;
    state.exiting = m_bExiting;
    state.levelUpOkUsable = isUsable(m_lvlOkButton);
    state.panelMoving = m_bPanelMoving;
    state.popupOpen = ex_cPopupType != kPopupNone;
    state.panelParked = isPanelParked();
    state.topMenuEnabled = m_topMenu->isEnabled();
    switch (title_back_action(state)) {
        case TitleBackAction::DismissLevelUp:
            dismissLevelUp();
            break;
        case TitleBackAction::ClosePopup:
            popup_disable();
            break;
        case TitleBackAction::OpenExitConfirmation:
            popup_visible(kPopupExit, true);
            break;
        case TitleBackAction::SlidePanelOut:
            slidePanelOut();
            break;
        case TitleBackAction::Nothing:
            break;
    }
}

void TitleLayer::dumpScreen(Json::Value& out) const {
    LobbyBaseLayer::dumpScreen(out);
    out["bonusWaiting"] = isBonusWaiting();
    // Keeps the last text after the wait has ended, so it has meaning only together with
    // bonusWaiting.
    out["countdown"] = m_szCountdown;
    out["bonusStamp"] = static_cast<Json::Int64>(m_lBonusStamp);
    out["panelOpen"] = !isPanelParked();
    out["panelMoving"] = m_bPanelMoving;
    out["signedIn"] = ex_cLogin == 1;
    out["exiting"] = m_bExiting;
}
