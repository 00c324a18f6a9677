#pragma once

#include "videopoker/rules/draw_odds.h"

#include <cstdint>

// The final hands of a hold by pay code, every draw dealt out one by one from the cards left: the 47 the deal
// did not show, or for an extra hand every card but the held ones.
DrawOdds::Counts dealt_out(const std::int8_t* dealt, int mask, bool extraDeck);
