/*
 * Checks which button the back key stands for when several are showing, and which tag that choice
 * passes to the popup.
 */
#include "frame/back_key.h"

#include <gtest/gtest.h>

namespace {

TEST(BackKeyPrecedence, CelebrationFirstThenCloseOkNoYes) {
    struct Case {
        // The flags are listed in order of precedence, so the first true one decides: {false,
        // true, false, true, false} gives Close with tag 16. Dismissing the celebration has no
        // popup tag and gives -1.
        BackKeyButtons buttons;
        BackKeyAction action;
        int tag;
    } cases[] = {
        {{true, true, true, true, true}, BackKeyAction::DismissLevelUp, -1},
        {{false, true, true, true, true}, BackKeyAction::Close, 16},
        {{false, false, true, true, true}, BackKeyAction::Ok, 17},
        {{false, false, false, true, true}, BackKeyAction::No, 1},
        {{false, false, false, false, true}, BackKeyAction::Yes, 0},
        {{false, false, false, false, false}, BackKeyAction::Nothing, -1},
        {{true, false, false, false, false}, BackKeyAction::DismissLevelUp, -1},
        {{false, true, false, true, false}, BackKeyAction::Close, 16},
    };
    for (const Case& c : cases) {
        const BackKeyAction action = chooseBackKeyAction(c.buttons);
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(backKeyPopupTag(action), c.tag);
    }
}

} // namespace
