// The popups of the casino base layer: opening by type, closing, the popup and top-bar buttons and the
// back-key order.

#include "frame/casino_base_layer.h"

#include "app/sound.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/back_key.h"
#include "frame/popup_layout.h"
#include "frame/popup_rules.h"
#include "host/host_calls.h"
#include "host/languages.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

namespace {

// The class-select popup's OK beats gently until pressed.
constexpr int kPulseTag = 0x51;

} // namespace

// Shows the shared window and then the pieces of one popup type. It does not hide the pieces of a
// popup that is already open, so popup_disable has to come first when switching.
void CasinoBaseLayer::popup_visible(char type, bool closable) {
    // The type is also read outside this method: grade rebuilds use it for visibility, the marker
    // blink for its condition and hostCreditsProc to hold back credits.
    ex_cPopupType = static_cast<std::int8_t>(type);
    // Keeps the top-bar buttons from opening a second popup over this one; popup_disable enables
    // them again when the screen's state allows it.
    m_topMenu->setEnabled(false);
    m_dimmer->setVisible(true);
    m_msgBar->setVisible(false);
    playEffect("snd/popup.ogg");

    const PopupWindowLayout layout = popupWindowLayout(type);
    m_popupWindow->setPosition(cx(), cy() + layout.offsetY);
    m_popupWindow->setPreferredSize({layout.width, layout.height});
    m_popupWindow->setVisible(true);

    switch (type) {
        case kPopupClassSelect:
            // The class-select pieces exist only at the tables, so a lobby screen gets just the
            // empty window for this type.
            if (m_bTable)
                showClassSelectContent(closable);
            break;
        case kPopupShop:
            m_closeButton->setPosition(cx() + 189, cy() + 264);
            m_closeButton->setVisible(true);
            // Prices are refreshed on each opening, before the shop menu becomes visible.
            refreshShopPrices();
            m_shopTitle->setVisible(true);
            m_shopMenu->setVisible(true);
            break;
        case kPopupLeaveTable:
        case kPopupExit:
            // Both questions share the text label and the Yes/No menu. They differ in the string,
            // 1 or 2, in the text's height, and in the more-games menu, which only the exit
            // question shows if it was built.
            m_popupText->setString(lang_desc(type == kPopupLeaveTable ? 1 : 2));
            m_popupText->setPosition(cx(), type == kPopupLeaveTable ? cy() - 110 : cy() - 160);
            m_popupText->setVisible(true);
            m_yesButton->setPosition(cx() + 80, cy() - 280);
            m_noButton->setPosition(cx() - 80, cy() - 280);
            m_yesNoMenu->setVisible(true);
            if (type == kPopupExit && m_moreMenu)
                m_moreMenu->setVisible(true);
            // Paired with doMiddleAdOff in popup_disable, which recognises these two types by the
            // visible Yes/No menu.
            doMiddleAdOn();
            break;
        case kPopupOptions:
            if (m_optionMenu)
                showOptionContent();
            break;
        case kPopupMessage:
            // The string must already be set by the caller, as rewardCheck does; this case only
            // places and shows it.
            m_popupText->setPosition(cx(), cy() + 40);
            m_popupText->setVisible(true);
            m_okButton->setPosition(cx(), cy() - 72);
            m_okButton->setVisible(true);
            break;
        case kPopupReview:
            m_popupText->setString(lang_desc(0));
            m_popupText->setPosition(cx(), cy() + 30);
            m_popupText->setVisible(true);
            m_okButton->setPosition(cx(), cy() - 100);
            m_okButton->setVisible(true);
            m_closeButton->setPosition(cx() + 189, cy() + 148);
            m_closeButton->setVisible(true);
            break;
        case kPopupClassInfo:
            showClassInfoContent();
            break;
        // Other types get the dimmer and the window, and the screen adds its own content.
        default:
            break;
    }
}

// Prepares the class-select popup from the player's present chips, so covers and check mark are
// worked out anew on each opening.
void CasinoBaseLayer::showClassSelectContent(bool closable) {
    m_closeButton->setPosition(cx() + 189, cy() + 199);
    // Without Close, the popup can only be left through the other buttons the screen handles.
    m_closeButton->setVisible(closable);
    m_okButton->setPosition(cx() + 75, cy() - 218);
    m_okButton->setVisible(true);
    restartPulse(m_okButton, kPulseTag);
    m_shareButton->setPosition(cx() - 100, cy() - 218);
    m_shareButton->setVisible(true);

    setClassSelectVisible(true);
    const bool thirdChip = usesThirdChipTest();
    // Must run before setChipMark, which reads the chosen row: the mark would otherwise stand on
    // the row chosen before the lowering.
    lower_chip_row_for_popup(thirdChip);
    // Starts at 1 because row 0 has no cover. Each higher row is greyed exactly when the
    // affordability test fails for it, by the same chip that chipRowTouched tests.
    for (int row = 1; row < kChipRows; ++row)
        if (m_chipRowCovers[row])
            m_chipRowCovers[row]->setVisible(!chip_row_affordable(row, thirdChip));
    setChipMark();
}

void CasinoBaseLayer::showOptionContent() {
    m_closeButton->setPosition(cx() + 189, cy() + 148);
    m_closeButton->setVisible(true);
    m_optionMenu->setVisible(true);
    // The two sound buttons take turns showing the present state, so exactly one of them is
    // visible.
    const bool soundOn = ex_cInfo[kInfoSound] == 1;
    m_soundOnButton->setVisible(soundOn);
    m_soundOffButton->setVisible(!soundOn);
    if (m_userIdLabel)
        m_userIdLabel->setVisible(true);
}

void CasinoBaseLayer::showClassInfoContent() {
    m_closeButton->setPosition(cx() + 179, cy() + 250);
    m_closeButton->setVisible(true);
    m_nowMarker->setPosition(left() + 96, m_fNowMarkerY);
    // Restarting the count makes each opening begin with the marker lit instead of somewhere in
    // the dark half of the cycle.
    m_nNowBlink = 0;
    setClassInfoVisible(true);
}

// Hides the pieces of every popup type without asking which one is open, so it also works after a
// type change. Optional parts are tested for null because not every screen builds them.
void CasinoBaseLayer::hidePopupElements() {
    m_yesNoMenu->setVisible(false);
    m_shopTitle->setVisible(false);
    m_shopMenu->setVisible(false);
    if (m_optionMenu)
        m_optionMenu->setVisible(false);
    if (m_userIdLabel)
        m_userIdLabel->setVisible(false);
    for (eng::MenuItemImage* item : {m_closeButton, m_okButton, m_shareButton})
        item->setVisible(false);
    // The class-select OK pulses; a later popup must find it still and at its normal size.
    m_okButton->stopActionByTag(kPulseTag);
    m_okButton->setScale(1);
    setClassInfoVisible(false);
    setClassSelectVisible(false);
    if (m_moreMenu)
        m_moreMenu->setVisible(false);
}

// Closes whatever popup is open and gives the screen back. The window, message bar and text are
// hidden here, the rest by hidePopupElements.
void CasinoBaseLayer::popup_disable() {
    m_popupWindow->setVisible(false);
    m_msgBar->setVisible(false);
    m_popupText->setVisible(false);
    // Has to be tested before hidePopupElements, which hides the Yes/No menu and with it the sign
    // that the ad was turned on.
    if (m_yesNoMenu->isVisible())
        doMiddleAdOff();
    hidePopupElements();
    // In states where this test fails, the dimmer stays up and the top bar stays disabled although
    // the popup is gone.
    if (popupCloseRestoresScreen(m_cState)) {
        m_topMenu->setEnabled(true);
        m_dimmer->setVisible(false);
    }
    releaseCapturedSprite();
    // From here on hostCreditsProc may open the next message or start a celebration.
    ex_cPopupType = kPopupNone;
}

// An unaffordable row leaves the current choice and the check mark alone and only raises the
// message bar for too few chips.
void CasinoBaseLayer::chipRowTouched(int row) {
    if (!chip_row_affordable(row, usesThirdChipTest())) {
        setMessageBar(1);
        return;
    }
    // The choice is saved when the table applies it (OK); Close puts the old row back.
    ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(row);
    setChipMark();
}

void CasinoBaseLayer::switchSound(bool on) {
    ex_cInfo[kInfoSound] = on ? 1 : 0;
    m_soundOnButton->setVisible(on);
    m_soundOffButton->setVisible(!on);
    // The sound choice is saved at once, unlike the chip row, which waits for OK.
    infoWrite();
    if (on)
        playBackgroundMusic("snd/main_tilte_bgm.ogg");
    else
        stopBackgroundMusic();
}

// Handles the buttons that act the same on every screen and passes the others to the virtual
// popupbtn_touched. Shop and chip-row tags are ranges, so they are tested first and turned into an
// index by subtracting the first tag.
void CasinoBaseLayer::cb_popupbtn_touched(eng::MenuItem* sender) {
    const int tag = sender->getTag();
    if (tag >= kTagShopFirst && tag <= kTagShopLast) {
        // Only starts the purchase. The credit is handled later by chargeCheck, once ex_cCharge is
        // 1.
        doCharge(tag - kTagShopFirst);
        popup_disable();
    } else if (tag >= kTagChipRowFirst && tag <= kTagChipRowLast) {
        chipRowTouched(tag - kTagChipRowFirst);
    } else if (tag == kTagSoundOff) {
        switchSound(false);
    } else if (tag == kTagSoundOn) {
        switchSound(true);
    } else if (tag == kTagReview) {
        doGameCall("com.velstra.lumaro");
    } else if (tag == kTagSocialPage) {
        doFacebookVelstra();
    } else if (tag == kTagOk && ex_cPopupType == kPopupMessage) {
        // The popup must close before the grade check. A celebration raises the dimmer and
        // disables the top menu, and closing afterwards could undo both. An OK in any other popup
        // type does not come here but goes to popupbtn_touched.
        popup_disable();
        view_user_ownmoney();
        if (check_level() > 0)
            lvlChangeProc();
    } else if (tag == kTagShare) {
        doEtcLink();
    } else if (tag == kTagShopShortcut) {
        // Closing first removes the class-information rows, which would otherwise remain visible
        // behind the shop.
        popup_disable();
        popup_visible(kPopupShop, true);
    } else if (tag == kTagPrivacyOptions) {
        popup_disable();
        ump_showPrivacyOptions();
    } else {
        popupbtn_touched(tag);
    }
}

void CasinoBaseLayer::cb_topuibtn_touched(eng::MenuItem* sender) {
    playEffect("snd/button.ogg");
    // The sound plays here and not in the virtual method, so a screen that overrides
    // topuibtn_touched keeps it.
    topuibtn_touched(sender->getTag());
}

void CasinoBaseLayer::topuibtn_touched(int tag) {
    switch (tag) {
        case kTopBarBack:
            popup_visible(kPopupLeaveTable, true);
            break;
        case kTopBarGrade:
            popup_visible(kPopupClassInfo, true);
            break;
        case kTopBarShop:
            popup_visible(kPopupShop, true);
            break;
        case kTopBarClassSelect:
            popup_visible(kPopupClassSelect, true);
            break;
        case kTopBarOptions:
            popup_visible(kPopupOptions, true);
            break;
        default:
            break;
    }
}

void CasinoBaseLayer::popupbtn_touched(int tag) {
    (void)tag;
}

void CasinoBaseLayer::lvlChangeProc() {}

void CasinoBaseLayer::backPress() {
    // Records which dismiss buttons can be pressed at this moment; chooseBackKeyAction picks one
    // of them, so a single back press dismisses one thing at most.
    const BackKeyButtons buttons{isUsable(m_lvlOkButton), isUsable(m_closeButton), isUsable(m_okButton),
                                 isUsable(m_noButton), isUsable(m_yesButton)};
    const BackKeyAction action = chooseBackKeyAction(buttons);
    if (action == BackKeyAction::DismissLevelUp) {
        dismissLevelUp();
    } else if (action != BackKeyAction::Nothing) {
        // The tag goes straight to the virtual popupbtn_touched, without passing through the
        // branches of cb_popupbtn_touched.
        popupbtn_touched(backKeyPopupTag(action));
    }
}
