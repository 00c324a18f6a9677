#pragma once

// Popup types every casino screen knows; the tables add their own from 21 up.
enum PopupType : char {
    kPopupNone = 0,
    kPopupClassSelect = 1,
    kPopupShop = 2,
    kPopupLeaveTable = 3,
    kPopupOptions = 4,
    kPopupExit = 5,
    kPopupMessage = 6,
    kPopupReview = 7,
    kPopupClassInfo = 8,
};

// Popup button tags.
enum PopupButtonTag : int {
    kTagYes = 0,
    kTagNo = 1,
    kTagShopFirst = 2, // 2-7: shop products 0-5
    kTagShopLast = 7,
    kTagChipRowFirst = 8, // 8-10: chip rows 0-2
    kTagChipRowLast = 10,
    kTagSoundOff = 11, // shown while sound is on
    kTagSoundOn = 12,  // shown while sound is off
    kTagReview = 13,
    kTagSocialPage = 14,
    kTagCustomerService = 15,
    kTagClose = 16,
    kTagOk = 17,
    kTagMoreGames = 18,
    kTagShare = 19,
    kTagShopShortcut = 20,
    kTagPrivacyOptions = 23,
};

// Top-bar button tags.
enum TopBarTag : int {
    kTopBarBack = 0,
    kTopBarGrade = 1,
    kTopBarShop = 2,
    kTopBarClassSelect = 3, // tables
    kTopBarOptions = 4,     // lobby screens
};

// While a table runs its own early states (1-9: class choice, player search, level-up) the top menu stays
// disabled and the dimmer stays up when a popup closes; the lobby screens (state 0) and the tables' game
// states (above 9) get both back.
inline bool popupCloseRestoresScreen(int screenState) {
    return screenState == 0 || screenState > 9;
}
