#pragma once

#include "table/table_view.h"

// Answers to the frame's popups that every table gives the same way.

// A button of the leave popup: Yes closes it (after a full-screen ad once the player has been asked for a review
// three times and can still afford the smallest chip) and returns true, the table then leaves; No closes it.
bool answer_leave_popup(TableView& view, int button, int yes, int no);

// The class-select popup closes without its choice: the chip row it opened on stands again.
void keep_chip_row(TableView& view);

// The class-select popup's choice is taken: the next popup opens on that row and grade.
void take_class_choice();
