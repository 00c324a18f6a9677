#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint.h"
#include "tools/assetgen/text.h"

#include <string>

namespace assetgen {

// The colour families of buttons and plates. One look everywhere: glossy bodies in a gold rim.
enum class Tone { Green, Red, Blue, Gold, Purple, Orange, Teal, Grey, Wood, Navy };

struct ToneColors {
    Color light;
    Color dark;
    Color ink; // the outline of lettering on this tone
};
ToneColors toneColors(Tone tone);

// A glossy rounded body with a gold rim in the given box, with its soft shadow.
void drawButtonBody(const Canvas& canvas, double x, double y, double w, double h, double radius, Tone tone);

// A whole-canvas button: body (leaving room for the shadow) and the word on it.
void drawButton(const Canvas& canvas, Tone tone, const std::string& label, double fontSize = 0);

// White lettering with a dark outline and a soft shadow, the style of every button word.
TextStyle buttonLetters(Tone tone, double size);

// The popup and panel look: a dark green-black body with a double gold frame.
void drawPanel(const Canvas& canvas, double x, double y, double w, double h, double radius, double frame = 3);

// A dark recessed field where the game writes an amount.
void drawInset(const Canvas& canvas, double x, double y, double w, double h, double radius);

// Green baize with a soft light in the middle and fine grain.
void drawFelt(const Canvas& canvas, double x, double y, double w, double h, std::uint32_t seed);

// Dark polished wood, grained along x.
void drawWood(const Canvas& canvas, double x, double y, double w, double h, std::uint32_t seed);

// A round icon plate (the title screen's round buttons and small round badges).
void drawRoundPlate(const Canvas& canvas, double cx, double cy, double r, Tone tone);

} // namespace assetgen
