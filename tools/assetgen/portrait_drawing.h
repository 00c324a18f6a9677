#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint.h"

namespace assetgen {

enum class HairStyle { Short, Spiky, SidePart, Long, Bob, Bun, Curly, Bald };

// What makes one face differ from another.
struct Person {
    Color skin;
    Color hair;
    HairStyle hairStyle = HairStyle::Short;
    Color shirt;
    bool glasses = false;
    bool beard = false;
    bool lipstick = false;
    bool earrings = false;
    double eyeSpacing = 0.34; // of the head's width
};

// Head and shoulders filling a box of w x h at (x, y); the head is `headShare` of the box height.
void drawPerson(const Canvas& canvas, double x, double y, double w, double h, const Person& person,
                double headShare = 0.62);

} // namespace assetgen
