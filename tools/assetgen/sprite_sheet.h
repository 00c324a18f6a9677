#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/output_dir.h"

#include <string>
#include <vector>

namespace assetgen {

struct SheetFrame {
    std::string name; // the frame's name in the sheet ("1K.webp")
    Canvas picture;
};

struct FramePlace {
    int x = 0;
    int y = 0;
};

// Places frames on shelves, tallest first, `padding` pixels apart, in a sheet `sheetWidth` wide.
// Returns one place per frame (same order) and the sheet's height.
std::vector<FramePlace> packFrames(const std::vector<SheetFrame>& frames, int sheetWidth, int padding,
                                   int& sheetHeight);

// Writes a sprite sheet: the atlas picture (PNG or WebP by the texture file's extension) beside the plist,
// and the plist in the frame-dictionary format 2 ("frames", "metadata"). `plistName` is a resource name
// ("gfx/chip.plist"); `textureFile` is relative to the plist's folder ("chip.png").
void writeSpriteSheet(OutputDir& out, const std::string& plistName, const std::string& textureFile,
                      const std::vector<SheetFrame>& frames);

} // namespace assetgen
