#pragma once

#include <functional>

// Whether the coach shows the best play at the tables (off until someone turns it on). Held in memory only:
// whoever keeps it between launches sets it at start-up and listens for changes to save them. Frame thread
// only, like the rest of the player state.
bool coach_on();
// Changes the setting; the listeners hear of it only when the value really changes.
void set_coach_on(bool on);

using CoachListenerId = unsigned;
// `listener` is called with the new value after every change, in the order the listeners were added.
CoachListenerId add_coach_listener(std::function<void(bool on)> listener);
// Forgets a listener; an id that is not (or no longer) listening is ignored.
void remove_coach_listener(CoachListenerId id);
