/*
 * Builds the shared pieces of a casino screen and runs its balance label, shop captions and
 * message bar. init() reads the visible area first, because each build method places its nodes
 * relative to it, and then creates the pieces in order of dependence. Button presses go out
 * through three callbacks, for the top bar, the popups and the celebration, and a button's tag
 * tells which one was pressed. The member pointers are plain references to nodes that the layer's
 * tree owns. Pieces a screen does not use stay null, so methods that both lobby and table screens
 * may call have to check for them.
 */
#include "frame/casino_base_layer.h"

#include "app/sound.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/amount_alignment.h"
#include "frame/comma_number.h"
#include "frame/popup_layout.h"
#include "frame/popup_rules.h"
#include "frame/screen_pieces.h"
#include "host/host_calls.h"
#include "host/languages.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <cstring>
#include <json/value.h>

CasinoBaseLayer::CasinoBaseLayer() = default;

CasinoBaseLayer::~CasinoBaseLayer() = default;

// The leading :: picks the free function. Without it the name would resolve to this method, which
// would call itself without end.
int CasinoBaseLayer::getCommaNumber(long long value, char* buffer) {
    return ::getCommaNumber(value, buffer);
}

// Call once per layer, since a second call would add every node again. A table screen must set
// m_cTableKind beforehand, because the class-select popup writes its bet limits while it is being
// built and the minimum depends on the kind.
bool CasinoBaseLayer::init(bool table, bool more) {
    eng::Director& director = eng::Director::get();
    // These two come before any build method: cx(), cy(), left(), right(), top() and bottom() are
    // computed from them and would otherwise place everything around zero.
    m_visibleSize = director.getVisibleSize();
    m_visibleOrigin = director.getVisibleOrigin();
    setContentSize(director.getWinSize());
    // Stored before buildTopBar(), which reads it to choose between the class-select and the
    // options button.
    m_bTable = table;
    m_cState = 0;
    // Remembers the grade this screen was built with, so that a later rise can be celebrated with
    // it as the old grade.
    ex_cTmpGradeOffset = static_cast<std::int8_t>(current_grade());
    ex_bFireStop = 1;
    set_minmax_bet();
    releaseCapturedSprite();

    buildTopBar();
    setUIGrade();

    // Starts empty; showBalance() fills it in and corrects its x for the width of the text.
    m_moneyLabel = eng::Label::createWithTTF("", "fonts/arial.ttf", 20);
    m_moneyLabel->setPosition(cx() + 105.5f, top() - 105);
    addChild(m_moneyLabel, 4);

    // The z orders form the popup stack: the top bar pieces at 2 to 4 lie under the dimmer at 50,
    // the window is at 51, its contents at 52, markers and labels at 53 and 54, and the message
    // bar at 55 above them all.
    m_dimmer = makeDimmer({cx(), cy()});
    m_dimmer->setVisible(false);
    addChild(m_dimmer, 50);

    buildLevelUpPieces();
    buildPopupWindow();
    buildShop();
    if (!table)
        buildOptionPopup();
    buildPopupButtons();

    m_classInfoTitle = eng::Sprite::create("class/ClassInfo.webp");
    m_classInfoTitle->setPosition(cx(), cy() + 210);
    m_classInfoTitle->setVisible(false);
    addChild(m_classInfoTitle, 52);

    if (table)
        buildClassSelectPopup();

    if (more) {
        m_moreButton =
            makeButton("popup/popup_more.webp", kTagMoreGames, [this](eng::MenuItem* s) { cb_popupbtn_touched(s); });
        m_moreButton->setPosition(cx(), cy() - 43);
        m_moreMenu = eng::Menu::create(m_moreButton);
        m_moreMenu->setVisible(false);
        addChild(m_moreMenu, 52);
    }

    m_shortcutButton =
        makeButton("mode_select/Shop.webp", kTagShopShortcut, [this](eng::MenuItem* s) { cb_popupbtn_touched(s); });
    m_shortcutButton->setScaleX(0.89f);
    m_shortcutButton->setPosition(cx(), bottom() + 105);
    m_shortcutMenu = eng::Menu::create(m_shortcutButton);
    m_shortcutMenu->setVisible(false);
    addChild(m_shortcutMenu, 52);

    m_nowMarker = eng::Sprite::create("class/NowText.webp");
    m_nowMarker->setVisible(false);
    addChild(m_nowMarker, 53);

    buildMessageBar();
    return true;
}

void CasinoBaseLayer::buildTopBar() {
    m_topBar = eng::Sprite::create("common/TopUi.webp");
    m_topBar->setPosition(cx(), top() - 62.5f);
    addChild(m_topBar, 2);

    auto onTop = [this](eng::MenuItem* s) { cb_topuibtn_touched(s); };
    eng::MenuItemImage* back = makeButton("common/Back.webp", kTopBarBack, onTop);
    back->setPosition(left() + 30, top() - 104);
    eng::MenuItemImage* shop = makeButton("common/My.webp", kTopBarShop, onTop);
    shop->setPosition(cx() + 35.5f, top() - 104);
    // The right-hand place is shared: tables get class select, lobby screens get options. The
    // matching popup is built in init() under the same condition, so the two choices must change
    // together.
    eng::MenuItemImage* last = m_bTable ? makeButton("common/BetUi.webp", kTopBarClassSelect, onTop)
                                        : makeButton("common/Option.webp", kTopBarOptions, onTop);
    last->setPosition(right() - 30, top() - 104);
    m_topMenu = eng::Menu::create(back, shop, last);
    addChild(m_topMenu, 3);
}

void CasinoBaseLayer::buildLevelUpPieces() {
    m_lvlBannerA = eng::Sprite::create("levelup/Up00.webp");
    m_lvlBannerB = eng::Sprite::create("levelup/Up01.webp");
    // Both banners lie on exactly the same spot, so showing them in turn looks like one blinking
    // picture.
    for (eng::Sprite* banner : {m_lvlBannerA, m_lvlBannerB}) {
        banner->setPosition(cx(), cy());
        banner->setVisible(false);
        addChild(banner, 51);
    }
    m_lvlOkButton = makeButton("levelup/ButtonOk.webp", 1, [this](eng::MenuItem* s) { cb_lvlbtn_touch(s); });
    m_lvlOkButton->setPosition(cx(), bottom() + 160);
    m_lvlMenu = eng::Menu::create(m_lvlOkButton);
    m_lvlMenu->setVisible(false);
    addChild(m_lvlMenu, 51);
}

void CasinoBaseLayer::buildPopupWindow() {
    // One window and one text label serve all popups, so whatever a popup changes on them is still
    // there when the next one opens.
    m_popupWindow = makePopupWindow({kDefaultPopupWindow.width, kDefaultPopupWindow.height}, {cx(), cy()});
    m_popupWindow->setVisible(false);
    addChild(m_popupWindow, 51);

    m_popupText = eng::Label::createWithSystemFont("", "Arial", 24, {}, eng::TextHAlign::Center);
    m_popupText->setPosition(cx(), cy() + 50);
    m_popupText->setVisible(false);
    addChild(m_popupText, 52);

    auto onPopup = [this](eng::MenuItem* s) { cb_popupbtn_touched(s); };
    m_yesButton = makeButton("popup/Yes.webp", kTagYes, onPopup);
    m_yesButton->setPosition(cx() + 80, cy() - 280);
    m_noButton = makeButton("popup/No.webp", kTagNo, onPopup);
    m_noButton->setPosition(cx() - 80, cy() - 280);
    m_yesNoMenu = eng::Menu::create(m_yesButton, m_noButton);
    m_yesNoMenu->setVisible(false);
    addChild(m_yesNoMenu, 52);
}

void CasinoBaseLayer::buildShop() {
    m_shopTitle = eng::Sprite::create("shop/Shop.webp");
    m_shopTitle->setPosition(cx(), cy() + 226);
    m_shopTitle->setVisible(false);
    addChild(m_shopTitle, 52);

    m_shopMenu = eng::Menu::create();
    for (int i = 0; i < kShopProducts; ++i) {
        // The tag carries the product index: the third button, i = 2, has kTagShopFirst + 2. The
        // kShopProducts tags from kTagShopFirst on must therefore stay free of other popup
        // buttons.
        eng::MenuItemImage* button =
            makeButton(shopProductPicture(i), kTagShopFirst + i, [this](eng::MenuItem* s) { cb_popupbtn_touched(s); });
        button->setPosition(cx(), cy() + kShopProductY[i]);
        m_shopButtons[i] = button;
        m_shopMenu->addChild(button);
    }
    m_shopMenu->setVisible(false);
    addChild(m_shopMenu, 52);
    // Has to follow the loop, because the captions are sized from and attached to the buttons just
    // created.
    refreshShopPrices();
}

// The host sends the prices whenever its store answers, possibly after the screen was built, so the
// captions are written again each time the shop opens.
void CasinoBaseLayer::refreshShopPrices() {
    // The first product's price stands for the whole list: while it is empty, all the buttons read
    // "BUY".
    const bool havePrices = ex_szChargeMoney[0][0] != '\0';
    for (int i = 0; i < kShopProducts; ++i) {
        // Null on the first run only. Later the old caption leaves its button here, and its
        // pointer is replaced further down in the same pass, so no stale pointer is kept.
        if (m_shopPrices[i])
            m_shopPrices[i]->removeFromParent();
        const eng::Size size = m_shopButtons[i]->getContentSize();
        eng::Label* price;
        if (havePrices) {
            // The buffer is zeroed and two bytes longer than the copy, so the caption is
            // terminated even when the first 15 bytes of the source hold no zero.
            char caption[17] = {};
            std::memcpy(caption, ex_szChargeMoney[i], 15);
            price = eng::Label::createWithSystemFont(caption, "Arial", 20);
        } else {
            price = eng::Label::createWithTTF("BUY", "fonts/arial.ttf", 20);
        }
        // The price sits on the right-hand part of the product picture, where its buy tab is drawn.
        price->setPosition(size.width * 0.8f, size.height * 0.5f);
        m_shopButtons[i]->addChild(price, 1);
        m_shopPrices[i] = price;
    }
}

void CasinoBaseLayer::buildOptionPopup() {
    auto onPopup = [this](eng::MenuItem* s) { cb_popupbtn_touched(s); };
    // The picture shows the present state while the tag names the change a press asks for, hence
    // the crossed names. Both buttons share one place, so just one of them should be visible at a
    // time.
    m_soundOnButton = makeButton("option/SoundOn.webp", kTagSoundOff, onPopup);
    m_soundOffButton = makeButton("option/SoundOff.webp", kTagSoundOn, onPopup);
    m_reviewButton = makeButton("option/Review.webp", kTagReview, onPopup);
    m_socialButton = makeButton("option/Facebook.webp", kTagSocialPage, onPopup);
    m_csButton = makeButton("option/CS.webp", kTagCustomerService, onPopup);
    m_optionMenu = eng::Menu::create(m_soundOnButton, m_soundOffButton, m_reviewButton, m_socialButton, m_csButton);

    const bool privacy = ump_getConsentOn();
    // Without the privacy button the column moves down to stay centred in the window.
    const float shift = privacy ? 0 : -20;
    // With the privacy button the rows lie at cy + 80, 0, -80, -160 and -240; without it the four
    // rows lie at cy + 60, -20, -100 and -180.
    m_soundOnButton->setPosition(cx(), cy() + 80 + shift);
    m_soundOffButton->setPosition(cx(), cy() + 80 + shift);
    m_reviewButton->setPosition(cx(), cy() + shift);
    m_socialButton->setPosition(cx(), cy() - 80 + shift);
    m_csButton->setPosition(cx(), cy() - 160 + shift);
    if (privacy) {
        m_privacyButton = makeButton("option/bt_option_gdpr.webp", kTagPrivacyOptions, onPopup);
        m_privacyButton->setPosition(cx(), cy() - 240);
        m_optionMenu->addChild(m_privacyButton);
    }
    m_optionMenu->setVisible(false);
    addChild(m_optionMenu, 52);

    // Without an id the label is never created and m_userIdLabel stays null. Otherwise it is drawn
    // over the customer service button, at the same height and one z order above the menu.
    if (ex_szUuid[0] != '\0') {
        m_userIdLabel = eng::Label::createWithTTF("User Id: " + uuid_shown_part(), "fonts/arial.ttf", 20);
        m_userIdLabel->setPosition(cx() + 30, cy() - 160 + shift);
        m_userIdLabel->setVisible(false);
        addChild(m_userIdLabel, 53);
    }
}

void CasinoBaseLayer::buildPopupButtons() {
    auto onPopup = [this](eng::MenuItem* s) { cb_popupbtn_touched(s); };
    m_closeButton = makeButton("popup/Close.webp", kTagClose, onPopup);
    m_closeButton->setPosition(cx() + 189, cy() + 113);
    m_okButton = makeButton("popup/Ok.webp", kTagOk, onPopup);
    m_okButton->setPosition(cx(), cy() - 218);
    m_shareButton = makeButton("popup/Share.webp", kTagShare, onPopup);
    m_popupMenu = eng::Menu::create(m_closeButton, m_okButton, m_shareButton);
    // Here the items are hidden one by one and the menu itself stays visible, unlike the other
    // popup menus, so each popup can show its own choice of these buttons.
    for (eng::MenuItemImage* item : {m_closeButton, m_okButton, m_shareButton})
        item->setVisible(false);
    addChild(m_popupMenu, 52);
}

void CasinoBaseLayer::buildClassSelectPopup() {
    m_selectBetPanel = eng::Sprite::create("class/SelectBet.webp");
    m_selectBetPanel->setPosition(cx(), cy() - 104);
    addChild(m_selectBetPanel, 52);
    m_nowSign = eng::Sprite::create("class/Now.webp");
    m_nowSign->setPosition(cx() - 83.75f, cy() + 105);
    addChild(m_nowSign, 52);
    setNextBackGroud();
    setGrade();

    const int grade = current_grade();
    for (int i = 0; i < 2; ++i) {
        // Label 0 belongs to the current grade and label 1 to the next. At the top grade there is
        // no next one, so m_gradeMoneyLabels[1] stays null.
        if (i == 1 && grade >= kTopGrade)
            break;
        eng::Label* label = eng::Label::createWithTTF("", "fonts/arial.ttf", 20);
        label->setColor(eng::colors::Yellow);
        label->setPosition(i == 0 ? cx() - 73.75f : cx() + 93.75f, cy() + 64);
        addChild(label, 53);
        m_gradeMoneyLabels[i] = label;
    }

    m_maxBetFrame = namedSprite("class/MaxBet.webp");
    m_maxBetFrame->setPosition(cx(), cy());
    addChild(m_maxBetFrame, 52);
    m_minBetLabel = eng::Label::createWithTTF("", "fonts/arial.ttf", 20);
    m_minBetLabel->setPositionY(53);
    // Both limit labels are children of the frame: they move and hide with it, and their positions
    // count from its corner, not the screen's.
    m_maxBetFrame->addChild(m_minBetLabel);
    m_maxBetLabel = eng::Label::createWithTTF("", "fonts/arial.ttf", 20);
    m_maxBetLabel->setPositionY(22);
    m_maxBetFrame->addChild(m_maxBetLabel);
    // Needs both labels in place, as setMaxMinBetTxt() writes to the two of them.
    setMaxMinBetTxt(shownMinimumBet(), ex_nMaxBet);

    setPopupBettingChip();

    m_checkMark = eng::Sprite::create("class/Check.webp");
    addChild(m_checkMark, 54);
    setChipMark();
    m_arrow = eng::Sprite::create("class/Arrow.webp");
    m_arrow->setPosition(cx() - 43, cy() + 156);
    addChild(m_arrow, 54);

    // Comes last because the pieces above are added visible; this hides the finished popup until
    // it is opened.
    setClassSelectVisible(false);
}

void CasinoBaseLayer::buildMessageBar() {
    m_msgBar = eng::Sprite::create("popup/PostMessage.webp");
    m_msgBar->setPosition(cx(), cy());
    m_msgBar->setOpacity(208);
    m_msgBar->setVisible(false);
    addChild(m_msgBar, 55);

    // The texts are children of the bar, so switching the bar's visibility is enough to show or
    // hide them.
    m_msgBarText = eng::Label::createWithSystemFont("", "Arial", 20, {}, eng::TextHAlign::Center);
    m_msgBarText->setPosition(240, 68);
    m_msgBar->addChild(m_msgBarText);
    m_msgBarMaxBet = eng::Label::createWithSystemFont("", "Arial", 20, {}, eng::TextHAlign::Center);
    m_msgBarMaxBet->setPosition(240, 22);
    m_msgBar->addChild(m_msgBarMaxBet);
}

void CasinoBaseLayer::showBalance(long long amount) {
    const std::string text = commaNumber(amount);
    m_moneyLabel->setString(text);
    // The x depends on the text's characters, so it is worked out again with every new amount; the
    // y set in init() stays.
    m_moneyLabel->setPositionX(rightAlignedAmountX(cx() + 111, text));
}

void CasinoBaseLayer::view_user_ownmoney() {
    showBalance(ex_lMyMoney);
}

void CasinoBaseLayer::setMessageBar(int kind) {
    struct Kind {
        int text;
        float height;
        bool maxBet;
        const char* sound;
    };
    // Indexed by kind: number of the language text, its height in the bar, whether the bet limit
    // is shown, and the sound. With the limit at y 22 the text moves up to 68; alone it sits at
    // 53.5.
    static constexpr Kind kKinds[3] = {
        {3, 68, true, "snd/max_bet.ogg"},
        {4, 53.5f, false, "snd/no_money.ogg"},
        {6, 53.5f, false, nullptr},
    };
    // An unknown kind changes nothing, so a bar already showing keeps its text and its count. The
    // bound must follow the size of kKinds.
    if (kind < 0 || kind > 2)
        return;
    const Kind& k = kKinds[kind];
    m_msgBar->setVisible(true);
    // Restarts the count, so a message that replaces another gets its full time.
    m_nMsgBarTicks = 0;
    m_msgBarText->setString(lang_desc(k.text));
    m_msgBarText->setPositionY(k.height);
    m_msgBarMaxBet->setString("Max Bet " + commaNumber(ex_nMaxBet));
    m_msgBarMaxBet->setVisible(k.maxBet);
    if (k.sound)
        playEffect(k.sound);
}

void CasinoBaseLayer::messageBarTick(int hideAfterTicks) {
    if (!m_msgBar->isVisible())
        return;
    // The count goes up before the test: with hideAfterTicks = 3 the third call hides the bar, and
    // with 0 or less the first call does.
    if (++m_nMsgBarTicks >= hideAfterTicks) {
        m_msgBar->setVisible(false);
        m_nMsgBarTicks = 0;
    }
}

bool CasinoBaseLayer::isMessageBarVisible() const {
    // The null test lets dumpScreen() ask before buildMessageBar() has run; the answer is then
    // false.
    return m_msgBar && m_msgBar->isVisible();
}

long long CasinoBaseLayer::shownMinimumBet() const {
    // The machines' smallest stake is a row's third chip, so their limits start at the first row's.
    return usesThirdChipTest() ? chip_row_test_value(0, true) : ex_nMinBet;
}

void CasinoBaseLayer::setMaxMinBetTxt(long long minBet, long long maxBet) {
    // The limit labels exist at the tables only, so on a lobby screen the call does nothing. They
    // are created together, and one test covers both.
    if (!m_minBetLabel)
        return;
    const std::string minText = commaNumber(minBet);
    const std::string maxText = commaNumber(maxBet);
    m_minBetLabel->setString(minText);
    m_minBetLabel->setPositionX(rightAlignedAmountX(246, minText));
    m_maxBetLabel->setString(maxText);
    m_maxBetLabel->setPositionX(rightAlignedAmountX(246, maxText));
}

void CasinoBaseLayer::pre_replaceScene() {
    releaseCapturedSprite();
}

void CasinoBaseLayer::showCapturedSprite(eng::Sprite* sprite, eng::Vec2 position, int z) {
    m_capture.show(this, sprite, position, z);
}

void CasinoBaseLayer::releaseCapturedSprite() {
    m_capture.release();
}

void CasinoBaseLayer::dumpScreen(Json::Value& out) const {
    out["messageBar"] = isMessageBarVisible();
    out["levelUp"] = isLvlUpShowing();
}
