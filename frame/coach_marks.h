#pragma once

#include "engine/node.h"

#include <string>

namespace eng {
class Label;
class LayerColor;
} // namespace eng

// The coach's marks, drawn alike at every table that has a coach: a bright frame around what it advises and
// short captions on a dark band.

// A run may leave the coach out altogether: the tables then build none of its marks, so every screen is
// drawn exactly as it was before there was a coach. Set before the first table is built.
void set_coach_left_out(bool leftOut);
bool coach_left_out();

// The coach's gold.
inline constexpr eng::Color4B kCoachGold{255, 214, 64, 255};

// A frame `thickness` wide just outside a rectangle of `size` centred on the node's position.
class CoachFrame : public eng::Node {
public:
    static CoachFrame* create(eng::Size size, float thickness = 3);
    void setFrameSize(eng::Size size);

private:
    explicit CoachFrame(float thickness);
    float thickness_;
    eng::LayerColor* sides_[4] = {};
};

// One line of text, `fontSize` points high, on a dark band that fits it, centred on the node's position.
class CoachCaption : public eng::Node {
public:
    static CoachCaption* create(float fontSize);
    void setText(const std::string& text);
    const std::string& text() const;

private:
    explicit CoachCaption(float fontSize);
    eng::LayerColor* band_ = nullptr;
    eng::Label* label_ = nullptr;
};
