#pragma once

#include "engine/types.h"

#include <cstdint>
#include <string>

namespace eng {
class Label;
class Node;
class Sprite;
} // namespace eng

// The panel of a seat at the card tables: the player's money, name and picture on the seat's plate.

// Adds the plate at `at` (z-order 1 of `parent`) with its empty money and name labels.
eng::Sprite* addSeatPanel(eng::Node* parent, eng::Vec2 at, bool visible);
eng::Label* seatPanelMoney(eng::Sprite* panel);
eng::Label* seatPanelName(eng::Sprite* panel);

// Puts up the player's picture, its own face or the default one, in place of the one shown.
void showSeatPicture(eng::Sprite* panel, bool defaultPicture, int nameIndex);
// A new player on the seat: the name and the picture.
void showSeatPlayer(eng::Sprite* panel, const std::string& name, bool defaultPicture, int nameIndex);

// The hurry bubble over a seat's panel at `panelAt`: 0 takes it down, n puts up "hurry/Hurry<n>.webp" 50
// points above the panel (z-order 49 of `parent`). `shown` and `picture` hold what is up now.
void syncSeatBubble(eng::Node* parent, eng::Vec2 panelAt, std::int8_t bubble, std::int8_t& shown,
                    eng::Sprite*& picture);
