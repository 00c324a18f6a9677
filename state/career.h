#pragma once

#include "state/career_record.h"
#include "state/coach_setting.h"

#include <cstdint>
#include <string>

// The process-wide career record and its file "lumaroCareer.dat" in the writable directory (format in
// state/career_format.h). The tables' rules report each settlement here at the moment it is credited and
// saved, so the record's chips staked less chips paid is always what the tables took from the balance.
//
// Like the other save files, the path is built by the read; a write before it in this process writes nothing.
// A file that cannot be used (short, long, another version, a checksum that does not match, impossible values)
// is set aside as "lumaroCareer.dat.damaged" and a fresh record starts; the other save files are not touched.

inline constexpr const char* kCareerFileName = "lumaroCareer.dat";
extern std::string g_strCareerName;

const CareerRecord& career_record();
CareerTableRecord& career_table(CareerTable table);

// Reads the file into the record; false (a fresh record) when it is missing or was set aside.
bool careerRead();
bool careerWrite();

// What the tables report; each saves the record.
void career_stake(CareerTable table, std::int64_t amount); // stakes dealt, doubles, splits, insurance
void career_pay(CareerTable table, std::int64_t amount);   // a credit from a settlement
// A table's own counter (no save; the game's close carries it).
void career_count(CareerTable table, int counter, std::int64_t n = 1);
// The game is decided and every payout credited: counted as won, lost or pushed, its balance charted.
void career_game_over(CareerTable table);
// The out-of-chips restart: games still open are closed, the records since the restart start again.
void career_restart();

// What the table paid back less what it took, since the first launch: the balance change it made.
std::int64_t career_net(CareerTable table);

// The coach's on switch, kept in the record.
bool career_coach_on();
void career_set_coach_on(bool on);
// At launch, after the read: a coach saved as on is switched on, and from now on every change of the coach's
// switch (state/coach_setting.h) is saved in the record. The listener's id, to take it off at the end.
CoachListenerId keep_coach_in_career();

// A fresh record in memory, for tests and tools that run several sessions in one process.
void reset_career();
