/*
 * Works out the title bonus's wait from a stored stamp. check_title_bonus only computes, while
 * title_bonus_status also clears and saves a stamp that has expired. Taking and clearing change
 * the stamp in memory first and then write the file.
 */
#include "lobby/title_bonus.h"

#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdint>
#include <cstdio>

TitleBonusCheck check_title_bonus(std::int64_t stamp, std::int64_t now) {
    if (stamp == 0)
        return {TitleBonusState::Ready, 0};
    // A damaged file can hold any stamp: differences that do not fit saturate instead of wrapping.
    std::int64_t elapsed = 0;
    // Overflow needs operands of opposite sign, so the stamp's sign gives the direction: a
    // negative stamp saturates upwards and counts as expired, a positive one downwards and counts
    // as waiting.
    if (__builtin_sub_overflow(now, stamp, &elapsed))
        elapsed = stamp < 0 ? INT64_MAX : INT64_MIN;
    if (elapsed >= kTitleBonusWaitSeconds)
        return {TitleBonusState::Expired, 0};
    std::int64_t remaining = 0;
    if (__builtin_sub_overflow(kTitleBonusWaitSeconds, elapsed, &remaining))
        remaining = INT64_MAX;
    return {TitleBonusState::Waiting, remaining};
}

std::string title_countdown_text(std::int64_t remaining) {
    char text[48];
    // 125 seconds give 02:05; minutes above 99 simply take more digits.
    std::snprintf(text, sizeof text, "%.2lld:%.2lld", static_cast<long long>(remaining / 60),
                  static_cast<long long>(remaining % 60));
    return text;
}

TitleBonusCheck title_bonus_status(std::int64_t now) {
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
