#pragma once

#include <cstdint>

// Every change of the chip balance goes through here. The balance never leaves 0 .. INT64_MAX: a win or credit
// past the top stops at the top, a charge or revoked purchase past zero stops at zero.
std::int64_t money_add(std::int64_t balance, std::int64_t delta);

// Applies `delta` to ex_lMyMoney with money_add and returns the new balance. A credit stops where the balance
// and the held stakes (below) together reach the top, so their sum always fits. Nothing is saved here; the
// caller saves where the game saves.
std::int64_t change_money(std::int64_t delta);

// Stakes put down at a table leave the shown balance at once, but they are the player's until the cards are
// dealt or the wheel or reels spin: the save file and the host (moneyInfoWrite) count them as still held, so a
// save during betting (a purchase, a reward) or a kill before the deal loses nothing.
//   stake_down(a)  a stake goes on the table: balance - a, held stakes + a
//   stake_back(a)  a stake taken back (rebet, chip-row change, leaving): balance + a, held stakes - a
//   stakes_dealt() the deal or spin takes every held stake; call it right before that moment's save
void stake_down(std::int64_t amount);
void stake_back(std::int64_t amount);
void stakes_dealt();
std::int64_t held_stakes();

// What the save file and the host are told: the balance plus the stakes not yet dealt.
std::int64_t saved_balance();
