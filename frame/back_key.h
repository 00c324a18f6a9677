#pragma once

// The back key presses the dismiss button of whatever is in front: the level-up celebration first, then
// the popup's Close, OK, No and Yes buttons, in this order. Each flag: the button is visible and enabled.
struct BackKeyButtons {
    bool levelUpOk = false;
    bool close = false;
    bool ok = false;
    bool no = false;
    bool yes = false;
};

enum class BackKeyAction { DismissLevelUp, Close, Ok, No, Yes, Nothing };

BackKeyAction chooseBackKeyAction(const BackKeyButtons& buttons);

// The popup button tag the action stands for (-1 for DismissLevelUp and Nothing).
int backKeyPopupTag(BackKeyAction action);
