#include "state/money.h"

#include "state/player_state.h"

#include <algorithm>
#include <limits>

namespace {

std::int64_t g_heldStakes = 0;

} // namespace

std::int64_t money_add(std::int64_t balance, std::int64_t delta) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(balance, delta, &sum)) {
        // On overflow sum holds the wrapped value, so the sign of delta picks the limit: INT64_MAX
        // + 1 stays INT64_MAX.
        sum = delta > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    }
    return std::max<std::int64_t>(sum, 0);
}

std::int64_t change_money(std::int64_t delta) {
    // The held stakes are still the player's chips: a credit stops where the balance and they still fit.
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - g_heldStakes;
    ex_lMyMoney = std::min(money_add(ex_lMyMoney, delta), std::max(room, ex_lMyMoney));
    return ex_lMyMoney;
}

void stake_down(std::int64_t amount) {
    change_money(-amount);
    g_heldStakes = money_add(g_heldStakes, amount);
}

void stake_back(std::int64_t amount) {
    g_heldStakes = money_add(g_heldStakes, -amount); // first, so that the stake finds its room again
    change_money(amount);
}

void stakes_dealt() {
    g_heldStakes = 0;
}

std::int64_t held_stakes() {
    return g_heldStakes;
}

std::int64_t saved_balance() {
    return money_add(ex_lMyMoney, g_heldStakes);
}
