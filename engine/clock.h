#pragma once

#include <ctime>
#include <sys/time.h>

namespace eng {

// The one source of "now" for the whole program. Real time on the desktop; headless runs and tests use
// a virtual clock that starts at a chosen local time and advances only when told (one frame = 1/60 s).
class Clock {
public:
    static Clock& get();

    void useRealTime();
    // Starts the virtual clock at the given seconds since 1970.
    void useVirtualTime(std::time_t start);
    bool isVirtual() const;
    void advance(double seconds); // virtual clock only

    std::time_t now() const;   // like time(NULL)
    timeval timeOfDay() const; // like gettimeofday
    std::tm localTime() const; // like localtime(time(NULL))
    double monotonicSeconds() const;

    // Parses "YYYY-MM-DDTHH:MM:SS" as local time; false when malformed.
    static bool parseLocal(const char* text, std::time_t& out);
};

} // namespace eng
