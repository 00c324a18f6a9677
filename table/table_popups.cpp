/*
 * Moves popup answers between the saved info array and the temporary offsets; the leave answer
 * also closes its popup, the class-select functions do not.
 */
#include "table/table_popups.h"

#include "host/host_calls.h"
#include "state/grades.h"
#include "state/player_state.h"

bool answer_leave_popup(TableView& view, int button, int yes, int no) {
    if (button == yes) {
        if (ex_cInfo[kInfoReviewCounter] > 2 && ex_lMyMoney >= ex_nChipInfo[0])
            doFullAdOn();
        view.closePopup();
        return true;
    }
    // Another button also returns false, but the popup stays open.
    if (button == no)
        view.closePopup();
    return false;
}

void keep_chip_row(TableView& view) {
    ex_cInfo[kInfoChipRow] = ex_cTmpChipOffset;
    view.moveChipMark();
}

void take_class_choice() {
    ex_cTmpChipOffset = ex_cInfo[kInfoChipRow];
    ex_cTmpGradeOffset = ex_cInfo[kInfoGrade];
}
