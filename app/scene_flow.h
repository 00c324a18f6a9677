#pragma once

#include <functional>

namespace eng {
class Scene;
}

// The screens one screen can hand over to. Each screen library registers how its scene is made, so
// that screens can replace each other without linking each other (the select screen opens a table, the
// table returns to the select screen).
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

using SceneCreator = std::function<eng::Scene*()>;

void register_screen(Screen screen, SceneCreator creator);
bool is_screen_available(Screen screen);
// A new scene of that screen, or nullptr when no library provides it.
eng::Scene* create_screen(Screen screen);
// Replaces the running scene with a new one of that screen; false (and one log line) when unavailable.
bool replace_screen(Screen screen);
