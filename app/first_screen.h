#pragma once

#include "app/scene_flow.h"

// Where the player lands after the logo. The first launch of a calendar day opens the daily bonus wheel
// and stamps the day into the time file; a later launch that day opens the more-games screen when it can
// show something, else the title. A day is its month and day only, so the same date a year later counts
// as the same day. A clock that reads before 1970 (failed) gives no daily bonus and leaves the time file alone.
Screen first_screen_after_logo();

// Today's month and day as four ASCII digits ("0315" for 15 March), from the game clock's local time.
void month_day_digits(char out[4]);
