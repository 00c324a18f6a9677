#pragma once

#include "state/career_record.h"

#include <iosfwd>
#include <string>

// `lumaro --career`: the career record of a save folder as a table for people or, with --json, one JSON object
// with a member per table ("blackjack", "baccarat", "roulette", "videopoker", "slot").

std::string career_text(const CareerRecord& record);
std::string career_json(const CareerRecord& record);

// Reads "lumaroCareer.dat" in dataDir (a damaged file is set aside as the game does) and prints it. 0.
int print_career(const std::string& dataDir, bool json, std::ostream& out);
