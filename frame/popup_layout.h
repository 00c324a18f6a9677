#pragma once

#include <string>

// Where the popup window sits for each popup type (offset of its centre below or above the screen centre)
// and how large it is.
struct PopupWindowLayout {
    float offsetY;
    float width;
    float height;
};

// Types 1-8 have their own window; any other type (the tables' own popups) gets this one, which the
// table then resizes for its content.
inline constexpr PopupWindowLayout kDefaultPopupWindow{0, 360, 360};

PopupWindowLayout popupWindowLayout(int type);

// The shop's products, from the cheapest: their pictures and where they sit above or below the screen
// centre.
inline constexpr int kShopProducts = 5;
inline constexpr float kShopProductY[kShopProducts] = {-284, -184, -84, 16, 131};
std::string shopProductPicture(int product);
