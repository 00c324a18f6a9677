#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace eng {

namespace {

// The clock is read from the frame thread and from host threads (time stamps of host logs), so its state
// is guarded.
struct ClockState {
    std::mutex lock;
    bool virtualTime = false;
    std::time_t virtualStart = 0;
    long long virtualElapsedNs = 0;
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
};

ClockState& state() {
    static ClockState s;
    return s;
}

} // namespace

Clock& Clock::get() {
    static Clock clock;
    return clock;
}

void Clock::useRealTime() {
    std::lock_guard<std::mutex> guard(state().lock);
    state().virtualTime = false;
}

void Clock::useVirtualTime(std::time_t start) {
    std::lock_guard<std::mutex> guard(state().lock);
    state().virtualTime = true;
    state().virtualStart = start;
    state().virtualElapsedNs = 0;
}

bool Clock::isVirtual() const {
    std::lock_guard<std::mutex> guard(state().lock);
    return state().virtualTime;
}

void Clock::advance(double seconds) {
    if (!(seconds > 0)) {
        return; // time never runs backwards (and NaN is ignored)
    }
    std::lock_guard<std::mutex> guard(state().lock);
    if (state().virtualTime) {
        // Rounded to whole nanoseconds: sixty frames of 1/60 s reach the next second exactly at frame 60.
        state().virtualElapsedNs += std::llround(seconds * 1e9);
    }
}

std::time_t Clock::now() const {
    return timeOfDay().tv_sec;
}

timeval Clock::timeOfDay() const {
    std::lock_guard<std::mutex> guard(state().lock);
    timeval tv{};
    if (state().virtualTime) {
        long long ns = state().virtualElapsedNs;
        tv.tv_sec = state().virtualStart + std::time_t(ns / 1000000000LL);
        tv.tv_usec = suseconds_t((ns % 1000000000LL) / 1000);
        return tv;
    }
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    tv.tv_sec = std::time_t(us / 1000000);
    tv.tv_usec = suseconds_t(us % 1000000);
    return tv;
}

std::tm Clock::localTime() const {
    std::time_t t = now();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

double Clock::monotonicSeconds() const {
    std::lock_guard<std::mutex> guard(state().lock);
    if (state().virtualTime) {
        return double(state().virtualElapsedNs) / 1e9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - state().realStart).count();
}

bool Clock::parseLocal(const char* text, std::time_t& out) {
    if (text == nullptr) {
        return false;
    }
    // Exactly "YYYY-MM-DDTHH:MM:SS": digits and separators at fixed places, nothing before or after.
    static const char pattern[] = "dddd-dd-ddTdd:dd:dd";
    for (int i = 0; i < 19; ++i) {
        bool ok = pattern[i] == 'd' ? (text[i] >= '0' && text[i] <= '9') : text[i] == pattern[i];
        if (!ok) {
            return false;
        }
    }
    if (text[19] != '\0') {
        return false;
    }
    auto number = [text](int at, int digits) {
        int v = 0;
        for (int i = 0; i < digits; ++i) {
            v = v * 10 + (text[at + i] - '0');
        }
        return v;
    };
    int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    // mktime rolls 31 February over into March: such a date does not exist.
    if (t == std::time_t(-1) || tm.tm_mday != day || tm.tm_mon != month - 1 || tm.tm_year != year - 1900) {
        return false;
    }
    out = t;
    return true;
}

} // namespace eng
