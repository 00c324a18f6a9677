#pragma once

#include <string>
#include <vector>

// A random visit through the real screens, as a script of the lumaro harness: taps (most on the places the
// game's own scripts tap, so buttons are hit often), drags, back keys, trips to the background and host
// callbacks (purchases, rewards, sign-in messages, language changes). Every few actions it waits for a quiet
// moment, marks it in the host log with a "setPushFlag" callback and dumps the state as "soak_N.json". An odd
// seed plays with the coach on from the start. A trip to the background sometimes brings a purchase there, as
// the purchase sheet does, and every visit ends in the background with a purchase credited just before the
// process ends.
struct SoakPlan {
    std::string script;
    int dumps = 0;
    int endCredit = 0; // the purchase credited in the background after the last quiet moment
};

struct TapSpot {
    float x, y;
};

// The tap places of every "*.script" below `folder` (recursively), each once.
std::vector<TapSpot> tap_spots_from_scripts(const std::string& folder);

SoakPlan soak_script(unsigned seed, int actions, const std::vector<TapSpot>& spots);
