#pragma once

#include <cstdint>

// Decisions of the title screen that need no pictures.

// The bottom bar offers the video channel on odd visits of the title screen (counted from 1 at launch) and
// the social page on even ones, so the two alternate.
bool title_shows_video_button(std::int32_t titleVisits);

// The start button's two frames alternate every three ticks: the first while tick mod 6 is 0-2.
bool title_start_first_frame(int tick);

// The opening animation: the card decorations slide in at tick 1, the chips at tick 4, the logo fades in at 7.
inline constexpr int kTitleCardsTick = 1;
inline constexpr int kTitleChipsTick = 4;
inline constexpr int kTitleLogoTick = 7;

// What the back key does on the title screen, in this order of precedence.
struct TitleBackState {
    bool exiting = false;         // the app is closing
    bool levelUpOkUsable = false; // the celebration's OK is visible and enabled
    bool panelMoving = false;
    bool popupOpen = false;
    bool panelParked = false; // beyond the right edge
    bool topMenuEnabled = false;
};
enum class TitleBackAction { Nothing, DismissLevelUp, ClosePopup, OpenExitConfirmation, SlidePanelOut };
TitleBackAction title_back_action(const TitleBackState& s);

// The swipe that closes the open slide panel: it starts right of x 130 above y 70 (otherwise no swipe,
// -1), and closes the panel when it started right of 170 and moves more than 120 points to the right while
// staying right of 130 and above 70.
float panel_swipe_start(float x, float y);
bool panel_swipe_closes(float start, float x, float y);
