/*
 * Answers the title screen's questions from the arguments alone and stores nothing, so the caller
 * keeps the tick, the visit count and the swipe's start between calls.
 */
#include "lobby/title_rules.h"

bool title_shows_video_button(std::int32_t titleVisits) {
    return titleVisits % 2 != 0;
}

bool title_start_first_frame(int tick) {
    return tick % 6 <= 2;
}

TitleBackAction title_back_action(const TitleBackState& s) {
    if (s.exiting)
        return TitleBackAction::Nothing;
    if (s.levelUpOkUsable)
        return TitleBackAction::DismissLevelUp;
    if (s.panelMoving)
        return TitleBackAction::Nothing;
    if (s.popupOpen)
        return TitleBackAction::ClosePopup;
    if (s.panelParked)
        return s.topMenuEnabled ? TitleBackAction::OpenExitConfirmation : TitleBackAction::Nothing;
    return TitleBackAction::SlidePanelOut;
}

namespace {

constexpr float kSwipeLeftEdge = 130;
constexpr float kSwipeBottomEdge = 70;
constexpr float kSwipeStartEdge = 170;
constexpr float kSwipeDistance = 120;

bool onPanel(float x, float y) {
    return x > kSwipeLeftEdge && y > kSwipeBottomEdge;
}

} // namespace

float panel_swipe_start(float x, float y) {
    return onPanel(x, y) ? x : -1;
}

bool panel_swipe_closes(float start, float x, float y) {
    // A start of -1 fails the first test, so a touch begun off the panel closes nothing; from a
    // start of 180 the finger must pass x 300.
    return start > kSwipeStartEdge && onPanel(x, y) && x - start > kSwipeDistance;
}
