#pragma once

#include <functional>

namespace eng {
class Scene;
}
class ScreenInfo;

// The screens one screen can hand over to. Each screen library registers how its scene is made, so
// that screens can replace each other without linking each other (the select screen opens a table, the
// table returns to the select screen).
//
// Registration convention: a screen library `lib` (lobby, bonus, blackjack, ...) declares
//     void register_lib_screens();
// in "lib/lib_screens.h" and defines it in "lib/lib_screens.cpp", where it calls register_screen for
// every screen it makes. The program's entry (desktop/linked_screens.cpp) calls the function of every
// screen library it links, before launch.
enum class Screen {
    Logo,
    Title,
    BonusDaily, // bonus wheel, daily mode
    BonusTitle, // bonus wheel, title-bonus mode
    Select,
    Blackjack,
    Baccarat,
    Roulette,
    VideoPoker,
    Slot,
    Allin, // out-of-chips screen
    MoreGames,
};

// The screen's name for messages ("Title", "BonusDaily", ...).
const char* screen_label(Screen screen);

using SceneCreator = std::function<eng::Scene*()>;

void register_screen(Screen screen, SceneCreator creator);
// Forgets every registration (tests that register stand-ins).
void unregister_all_screens();
bool is_screen_available(Screen screen);

// A screen that can be unable to show something for a while (the more-games screen before its catalogue
// has arrived) registers a check; can_show_screen is true when the screen is available and its check, if
// any, says yes.
void set_screen_ready_check(Screen screen, std::function<bool()> ready);
bool can_show_screen(Screen screen);

// A new scene of that screen, or nullptr when no library provides it.
eng::Scene* create_screen(Screen screen);
// Replaces the running scene with a new one of that screen; false (and one log line) when unavailable.
bool replace_screen(Screen screen);

// The screen in front: the running scene itself or the first node under it that describes itself; nullptr
// when nothing does.
ScreenInfo* running_screen_info();
