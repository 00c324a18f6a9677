#pragma once

#include <json/value.h>

// The whole picture of the running game as one JSON object, for the harness's "dump" and for tests:
// "scene" (the class name of the screen in front, "" when none describes itself), "popup"
// (ex_cPopupType), "state" and "tick" (the screen's state machine), every player-state variable under
// its own name, and the screen's own keys.
Json::Value dump_game_state();

// The player-state variables alone, under their own names.
void dump_player_state(Json::Value& out);
