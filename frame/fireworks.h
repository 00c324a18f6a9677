#pragma once

#include <functional>

namespace eng {
class Node;
struct Size;
struct Vec2;
} // namespace eng

// The class-change celebration's screen capture and fireworks, shared by the casino screens and the
// out-of-chips screen.

// Asks the host for a picture of the celebration panel (to be shared) and lets the fireworks go: the
// draws of their places are seeded from the game clock and ex_bFireStop is cleared.
void captureCelebration(eng::Vec2 visibleOrigin);

// One firework on layer at a random place of the middle of area (x then y drawn), its emitters gone after
// 4 s; a third draw sets when next is called, 0.5 to 1.4 s later. next decides whether the show goes on.
void fireworkBurst(eng::Node* layer, eng::Size area, std::function<void()> next);
