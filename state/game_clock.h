#pragma once

#include <ctime>
#include <functional>
#include <sys/time.h>

// The game's view of "now". The rules and the save files read the time only through these, so that the
// application can plug in the engine's clock (real on the desktop, virtual headless and in tests).
// Until a source is set they read the system clock.

std::time_t game_time();  // time(NULL)
timeval game_timeofday(); // gettimeofday
std::tm game_localtime(); // localtime of game_time()

struct GameClockSource {
    std::function<std::time_t()> now;
    std::function<timeval()> timeOfDay;
};
void set_game_clock(GameClockSource source);
