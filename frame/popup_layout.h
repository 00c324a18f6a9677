#pragma once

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
