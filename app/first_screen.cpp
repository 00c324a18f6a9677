#include "app/first_screen.h"

#include "state/game_clock.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdio>
#include <cstring>

void month_day_digits(char out[4]) {
    const std::tm local = game_localtime();
    char text[16];
    std::snprintf(text, sizeof text, "%.2d%.2d", local.tm_mon + 1, local.tm_mday);
    // Four digits are copied without the terminator, so out is not a C string and has to be
    // compared by length.
    std::memcpy(out, text, 4);
}

Screen first_screen_after_logo() {
    char today[4];
    month_day_digits(today);
    const bool stored = timeInfoRead();
    // A reading before 1970 is a clock that failed (a 32-bit time after January 2038): with the day unknown,
    // the stored day and stamp stay as they are and no daily bonus is given.
    if (game_time() < 0 || (stored && std::memcmp(ex_cTimeInfo, today, 4) == 0)) {
        return can_show_screen(Screen::MoreGames) ? Screen::MoreGames : Screen::Title;
    }
    std::memcpy(ex_cTimeInfo, today, 4);
    set_time_info_stamp(0);
    timeInfoWrite();
    return Screen::BonusDaily;
}
