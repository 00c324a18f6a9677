#pragma once

#include <string>

namespace eng {
class Label;
class Node;
} // namespace eng

// What the tables' layers do alike when they mirror their rules' look.

// Sets the label's text only when it changed: a label lays its text out again on every new string.
void setLabel(eng::Label* label, const std::string& text);

// The amount on the "TOTAL" plate under the table, its label centred `centreX` points right of the screen
// centre (the field's middle by default); a long amount shrinks to stay inside the plate's field.
inline constexpr float kTotalFieldMiddle = 90;
void showTotalPlate(eng::Label* label, const std::string& amount, float centreX = kTotalFieldMiddle);

// The beat of a table's main button (Deal, Spin) while the rules want it pressed: it starts from the
// normal size when `beating` turns on and stops at the normal size when it turns off. `shown` is what the
// button shows now.
void syncButtonBeat(eng::Node* button, bool beating, bool& shown);
