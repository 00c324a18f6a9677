/*
 * Both functions depend only on their arguments: one maps a tick to the look of the win display,
 * the other advances the count-up. The caller keeps the tick and the counter between calls.
 */
#include "frame/money_counter.h"

MoneyTimerLook moneyTimerLook(int tick) {
    MoneyTimerLook look{};
    if (tick < 20) {
        look.phase = MoneyTimerPhase::Still;
    } else if (tick < 29) {
        look.phase = MoneyTimerPhase::Rise;
        // Tick 20 gives rise 4 and opacities 245 and 255; tick 28 gives 36, 165 and 175.
        look.rise = 4.0f * static_cast<float>(tick) - 76.0f;
        look.firstFrame = tick % 4 < 2;
        look.pileOpacity = static_cast<std::uint8_t>(445 - 10 * tick);
        look.labelOpacity = static_cast<std::uint8_t>(455 - 10 * tick);
    } else if (tick == 29) {
        look.phase = MoneyTimerPhase::Vanish;
    } else {
        look.phase = MoneyTimerPhase::Count;
    }
    return look;
}

MoneyCountResult moneyCountTick(std::int64_t counted, std::int64_t step, std::int64_t balance) {
    if (step < 1)
        return {balance, balance, true};
    std::int64_t next = 0;
    if (__builtin_add_overflow(counted, step, &next))
        return {balance, balance, true};
    if (next < balance)
        return {next, next, false};
    // The last step may overshoot: 95 + 10 at balance 100 counts 105 but shows 100.
    return {next, balance, true};
}
