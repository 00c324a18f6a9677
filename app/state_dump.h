#pragma once

#include <json/value.h>

#include <functional>
#include <string>

// The whole picture of the running game as one JSON object, for the harness's "dump" and for tests:
// "scene" (the class name of the screen in front, "" when none describes itself), "popup"
// (ex_cPopupType), "state" and "tick" (the screen's state machine), "capturedScreen" (a host's screen
// picture is held), every player-state variable under its own name, and the screen's own keys.
Json::Value dump_game_state();

// The player-state variables alone, under their own names.
void dump_player_state(Json::Value& out);

// A part of the game that lives beside the screens (the more-games catalogue) adds its keys under `key`; a
// second section under the same key replaces the first, none removes it.
void set_state_dump_section(const std::string& key, std::function<Json::Value()> section);
