#pragma once

#include "engine/types.h"

#include <functional>

namespace eng {
class Node;
} // namespace eng

// The shuffle at the card tables' shoe: the card at the shoe mouth rocks, every 0.1 s it dips and comes back
// to `mouth`, then `step` runs (the rules' shuffle tick). Each rock sounds while `reshuffling` says so.
void startShoeRock(eng::Node* card, eng::Vec2 mouth, std::function<bool()> reshuffling, std::function<void()> step);
void stopShoeRock(eng::Node* card);
