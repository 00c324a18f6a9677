#pragma once

#include "engine/menu.h"

#include <span>
#include <string>

namespace eng {
class Label;
class NineSlice;
class Node;
class Scene;
class Sprite;
} // namespace eng

// The pieces every casino screen builds its pictures and buttons from.

// A new scene holding one screen's layer.
eng::Scene* sceneWith(eng::Node* layer);

// A sprite of a picture, named after it (the harness dump and the tests read the name).
eng::Sprite* namedSprite(const std::string& picture);

// A picture of a screen's fixed background: its name, place and z-order.
struct PlacedPicture {
    const char* name;
    eng::Vec2 at;
    int z;
};
// Adds each picture, named after it, to `parent`, in this order.
void addPictures(eng::Node* parent, std::span<const PlacedPicture> pictures);

// An empty label in the screens' font, `size` points high.
eng::Label* textLabel(float size);

// A button of a picture with a grey-tinted copy as its pressed look, named after the picture.
eng::MenuItemImage* makeButton(const std::string& picture, int tag, eng::MenuCallback callback);

// The veil that darkens the screen behind a popup, centred on the visible area.
eng::Sprite* makeDimmer(eng::Vec2 centre);
// The popup window: the window picture stretched by its nine slices to size.
eng::NineSlice* makePopupWindow(eng::Size size, eng::Vec2 centre);

// Starts the gentle beat of a button waiting to be pressed (OK, Get) from its normal size; a beat
// started before under the same tag stops first.
void restartPulse(eng::Node* node, int tag);

// The picture of a grade's letter in a picture folder: "<folder>/Class<letter>.webp".
std::string gradePicture(const char* folder, int grade);

// A button the player can press now: enabled, visible along its ancestors, and no enclosing menu disabled.
bool isUsable(const eng::MenuItem* item);
