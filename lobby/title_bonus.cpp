#include "lobby/title_bonus.h"

#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdint>
#include <cstdio>

TitleBonusCheck check_title_bonus(std::int64_t stamp, std::int64_t now) {
    if (stamp == 0)
        return {TitleBonusState::Ready, 0};
    // A stamp later than now (the clock was set back, or the file is damaged) counts as now; one from before
    // 1970 is long past. Either way the difference fits.
    std::int64_t elapsed = 0;
    if (stamp > now)
        elapsed = 0;
    else if (__builtin_sub_overflow(now, stamp, &elapsed))
        elapsed = INT64_MAX;
    if (elapsed >= kTitleBonusWaitSeconds)
        return {TitleBonusState::Expired, 0};
    return {TitleBonusState::Waiting, kTitleBonusWaitSeconds - elapsed};
}

std::string title_countdown_text(std::int64_t remaining) {
    char text[48];
    // 125 seconds give 02:05; minutes above 99 simply take more digits.
    std::snprintf(text, sizeof text, "%.2lld:%.2lld", static_cast<long long>(remaining / 60),
                  static_cast<long long>(remaining % 60));
    return text;
}

TitleBonusCheck title_bonus_status(std::int64_t now) {
    // A reading before 1970 is a clock that failed (a 32-bit time after January 2038): the stamp is kept as
    // it is and the bonus waits.
    if (now < 0)
        return {TitleBonusState::Waiting, kTitleBonusWaitSeconds};
    // Stored as now, a stamp from the future runs out ten minutes from now instead of never.
    if (time_info_stamp() > now)
        title_bonus_take(now);
    const TitleBonusCheck check = check_title_bonus(time_info_stamp(), now);
    if (check.state == TitleBonusState::Expired)
        title_bonus_clear();
    return check;
}

void title_bonus_take(std::int64_t now) {
    set_time_info_stamp(now);
    timeInfoWrite();
}

void title_bonus_clear() {
    set_time_info_stamp(0);
    timeInfoWrite();
}
