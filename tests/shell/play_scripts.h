#pragma once

#include <string>

// Play scripts in the harness's form (design points, origin at the bottom left) that the native runs share.
// Every one starts at the logo of a game whose daily bonus was taken today, on the clock of native_run.h.

// The title, the game select screen, then the roulette table: a chip on black, Spin, and the ball's run.
inline std::string to_roulette_spin() {
    return "wait 2.5\nexpect-scene TitleLayer\ntap 240 300\nwait 0.5\nexpect-scene SelectLayer\ntap 160 243\n"
           "wait 0.5\nexpect-scene RouletteLayer\ntap 315 182\ntouch-down 150 112\ntouch-move 148 400\n"
           "touch-up 148 400\nwait 0.3\ndump roulette_staked.json\nscreenshot roulette_staked.png\ntap 365 38\n";
}

// The roulette spin to its payout, then leaving the table for the game select screen.
inline std::string roulette_spin_and_leave() {
    return to_roulette_spin() +
           "wait 4\ndump roulette_spinning.json\nscreenshot roulette_spinning.png\nwait 14.5\n"
           "dump roulette_result.json\nscreenshot roulette_result.png\nback\nwait 0.5\ntap 320 120\nwait 1\n"
           "expect-scene SelectLayer\n";
}

// From the game select screen: the blackjack table and a stake in the user's circle.
inline std::string blackjack_stake() {
    return "tap 80 531\nwait 0.5\nexpect-scene BlackjackLayer\ntap 315 182\nwait 2.5\ntap 240 280\n"
           "wait 0.5\ndump blackjack_staked.json\nscreenshot blackjack_staked.png\n";
}

// Deal, and one game played by standing (and declining insurance) until its settlement; a further wait
// before the last dump when it is given.
inline std::string blackjack_play(const std::string& settle = "") {
    std::string s = "tap 360 38\nwait 0.1\n";
    for (int step = 0; step < 90; ++step) {
        s += "tap 260 38\ntap 110 280\nwait 0.2\n"; // Stand, and No to insurance: nothing else lies there
    }
    return s + settle + "dump blackjack_end.json\nscreenshot blackjack_end.png\n";
}

inline std::string blackjack_game() {
    return blackjack_stake() + blackjack_play();
}

// A roulette spin and a blackjack game, from the logo.
inline std::string roulette_then_blackjack() {
    return roulette_spin_and_leave() + blackjack_game();
}

// A roulette spin, the coach turned on by the host, then at the blackjack table with a stake down: the shop's first
// product bought (a dump while the purchase is on its way, before the host's half second is over, and one after), and
// the game played; its win lifts the balance into the next class, whose celebration captures the screen.
inline std::string purchase_then_class_up() {
    return roulette_spin_and_leave() + "host setCoach 1\n" + blackjack_stake() +
           "tap 197 696\nwait 1\ntap 345 116\nwait 0.4\ndump buying.json\nwait 0.6\ndump charged.json\n"
           "screenshot charged.png\n" +
           blackjack_play() + "wait 2\ndump class_up.json\nscreenshot class_up.png\n";
}
