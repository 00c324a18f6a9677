/*
 * Picks one action from the buttons that can be pressed and translates it into a popup button tag.
 */
#include "frame/back_key.h"

#include "frame/popup_rules.h"

BackKeyAction chooseBackKeyAction(const BackKeyButtons& buttons) {
    // The order of the tests is the priority: with close and yes both set, the answer is Close.
    if (buttons.levelUpOk)
        return BackKeyAction::DismissLevelUp;
    if (buttons.close)
        return BackKeyAction::Close;
    if (buttons.ok)
        return BackKeyAction::Ok;
    if (buttons.no)
        return BackKeyAction::No;
    if (buttons.yes)
        return BackKeyAction::Yes;
    return BackKeyAction::Nothing;
}

int backKeyPopupTag(BackKeyAction action) {
    switch (action) {
        case BackKeyAction::Close:
            return kTagClose;
        case BackKeyAction::Ok:
            return kTagOk;
        case BackKeyAction::No:
            return kTagNo;
        case BackKeyAction::Yes:
            return kTagYes;
        // Named instead of using a default, so that compilers can warn about an unhandled action.
        case BackKeyAction::DismissLevelUp:
        case BackKeyAction::Nothing:
            break;
    }
    return -1;
}
