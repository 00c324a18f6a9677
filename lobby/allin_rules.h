#pragma once

#include <cstdint>

// The out-of-chips screen's rules.

inline constexpr std::int64_t kFreeRestartChips = 100000;

// A visit: the visit counter (ex_cInfo[5]) grows by one; the special offer is shown on the 2nd and 4th of
// every four visits, and the counter starts again after the 4th. A counter outside 0-3 (a damaged file)
// counts as 0. Saves "lumaro.dat". True when this visit shows the special offer.
bool allin_enter_visit();

// The free restart: 100,000 chips, the lowest grade with chip row 1, both saved; the select screen will
// announce the free chips.
void allin_free_restart();

// The grade after a purchase: the highest grade whose threshold the balance reaches, tested from grade 5
// down to 1; below the lowest threshold, and at grade 5, the grade stays.
int allin_grade_after_purchase(int grade, std::int64_t balance);

// Intro blinks by tick: the casino light shows two ticks of every four; the class-change arrows alternate
// every three ticks (the first while tick mod 6 is 0-2).
bool allin_light_visible(int tick);
bool allin_first_arrow(int tick);
inline constexpr int kAllinIntroTicks = 20;

// The back key, in this order of precedence.
struct AllinBackState {
    bool offerOpen = false;
    bool classChangeShown = false;
    bool shareOpen = false;
    bool shopCloseUsable = false; // the shop's Close is shown and enabled
    bool lobbyAvailable = false;  // the Lobby button is shown
    bool chipShopUsable = false;  // the Chip shop button is shown and enabled
};
enum class AllinBackAction { Nothing, CloseOffer, LeaveClassChange, CloseShare, CloseShop, OpenShop, Lobby };
AllinBackAction allin_back_action(const AllinBackState& s);
