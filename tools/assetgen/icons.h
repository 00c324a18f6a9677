#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint.h"

namespace assetgen {

// Simple pictograms for buttons, drawn light with a dark outline and shadow, centred on (cx, cy) in a
// square `size` across.
enum class Icon {
    BackArrow,
    Gear,
    ChipStack,
    SpeakerOn,
    SpeakerOff,
    Star,
    People,
    Headset,
    Shield,
    Trophy,
    Podium,
    Grid,
    Share,
    Play,
    Menu,
    Gift,
    Plus,
    Magnifier,
    Person,
};

void drawIcon(const Canvas& canvas, Icon icon, double cx, double cy, double size, Color ink = hex(0x1a1a1a),
              Color fill = hex(0xffffff));

} // namespace assetgen
