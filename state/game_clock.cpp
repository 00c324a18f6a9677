/*
 * Answers time queries from a replaceable source, falling back to the system clock. Either
 * function of the source is enough, since each reading can be derived from the other.
 */
#include "state/game_clock.h"

#include <mutex>
#include <utility>

namespace {

std::mutex g_clockLock;
GameClockSource g_clock;

// Returns a copy, so the source's functions run without the lock held and may themselves call
// set_game_clock without deadlock.
GameClockSource currentSource() {
    std::lock_guard<std::mutex> lock(g_clockLock);
    return g_clock;
}

} // namespace

std::time_t game_time() {
    GameClockSource source = currentSource();
    if (source.now) {
        return source.now();
    }
    if (source.timeOfDay) {
        // The microseconds are dropped.
        return source.timeOfDay().tv_sec;
    }
    return std::time(nullptr);
}

timeval game_timeofday() {
    GameClockSource source = currentSource();
    if (source.timeOfDay) {
        return source.timeOfDay();
    }
    // A source with only whole seconds still drives both readings.
    if (source.now) {
        return timeval{source.now(), 0};
    }
    timeval now{};
    gettimeofday(&now, nullptr);
    return now;
}

std::tm game_localtime() {
    std::time_t now = game_time();
    std::tm local{};
    // Fills the caller's own buffer instead of the shared one of localtime.
    localtime_r(&now, &local);
    return local;
}

void set_game_clock(GameClockSource source) {
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_clock = std::move(source);
}
