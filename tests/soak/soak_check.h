#pragma once

#include <json/value.h>

#include <string>
#include <vector>

// What one random visit left behind, judged: the balance at every quiet moment equals what the game last
// saved and reported to the host (doMyMoney), stakes not yet dealt counted as the player's; it is never
// negative; the save file ends equal to the last report, and holds the purchase credited in the background
// after the last quiet moment; and no table stands still outside its betting with
// nothing in front of it. Each finding is one line.
struct SoakVisit {
    std::vector<Json::Value> dumps;   // soak_0.json, soak_1.json, ... in order
    std::vector<Json::Value> hostLog; // every line of the host log
    long long savedBalance = -1;      // "lumaroMoney.dat" at the end, -1 when absent
    long long endCredit = 0;          // a purchase credited in the background after the last quiet moment
};

std::vector<std::string> soak_findings(const SoakVisit& visit);
