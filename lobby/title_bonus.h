#pragma once

#include <cstdint>
#include <string>

// The title bonus: taken from the title screen, then unavailable for ten minutes. The time it was taken is
// kept in bytes 4-11 of ex_cTimeInfo ("lumaroTime.dat"), 0 when it is available, so the wait survives a
// restart of the app.

inline constexpr std::int64_t kTitleBonusWaitSeconds = 600;

enum class TitleBonusState {
    Ready,   // no stamp: the bonus can be taken
    Waiting, // taken less than ten minutes ago; a stamp later than now counts as now
    Expired, // the wait is over: the stamp is to be cleared
};

struct TitleBonusCheck {
    TitleBonusState state = TitleBonusState::Ready;
    std::int64_t remaining = 0; // seconds left while waiting, 1 to 600
};

TitleBonusCheck check_title_bonus(std::int64_t stamp, std::int64_t now);

// "%.2d:%.2d" of the minutes and seconds left.
std::string title_countdown_text(std::int64_t remaining);

// The stamp in ex_cTimeInfo checked against now. An expired stamp is cleared, and one later than now becomes
// now; either way "lumaroTime.dat" is written.
TitleBonusCheck title_bonus_status(std::int64_t now);
// The bonus is taken: the stamp becomes now and "lumaroTime.dat" is written.
void title_bonus_take(std::int64_t now);
// The wait is over: the stamp becomes 0 and "lumaroTime.dat" is written.
void title_bonus_clear();
