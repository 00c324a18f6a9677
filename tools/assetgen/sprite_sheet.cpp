/*
 * Packs a set of pictures into one atlas and writes it with a plist that tells where each frame
 * lies. writeSpriteSheet picks a sheet width from the total area, lets packFrames place the frames
 * and fix the height, then paints and records them from the same list of places, so picture and
 * plist agree. Places are matched to frames by index, so the frame list must keep its order
 * throughout.
 */
#include "tools/assetgen/sprite_sheet.h"

#include "tools/assetgen/image_encoding.h"
#include "tools/assetgen/plist_writer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace assetgen {

std::vector<FramePlace> packFrames(const std::vector<SheetFrame>& frames, int sheetWidth, int padding,
                                   int& sheetHeight) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not frames, so that places can be returned in the caller's order. The stable
    // sort keeps frames of equal height in their given order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return frames[a].picture.height() > frames[b].picture.height();
    });
    std::vector<FramePlace> places(frames.size());
    int x = padding;
    int y = padding;
    int shelfHeight = 0;
    for (std::size_t i : order) {
        const int w = frames[i].picture.width();
        const int h = frames[i].picture.height();
        if (w + 2 * padding > sheetWidth) {
            throw std::invalid_argument("frame " + frames[i].name + " is wider than its sheet");
        }
        // Starts a new shelf below the current one. Six frames of 100 x 72 in a sheet 256 wide sit
        // at x = 2 and 104; a third would end at 308, so the shelves start at y = 2, 76 and 150
        // and the sheet is 224 high.
        if (x + w + padding > sheetWidth) {
            x = padding;
            y += shelfHeight + padding;
            shelfHeight = 0;
        }
        places[i] = {x, y};
        x += w + padding;
        shelfHeight = std::max(shelfHeight, h);
    }
    sheetHeight = y + shelfHeight + padding;
    return places;
}

namespace {

// Doubles from 64 until the widest frame fits and a square of that width would hold the padded
// area plus 15 % for gaps. Six 100 x 72 frames need about 228, which gives 256.
int chooseSheetWidth(const std::vector<SheetFrame>& frames, int padding) {
    double area = 0;
    int widest = 0;
    for (const auto& f : frames) {
        area += double(f.picture.width() + padding) * (f.picture.height() + padding);
        widest = std::max(widest, f.picture.width() + 2 * padding);
    }
    int width = 64;
    while (width < widest || width < std::sqrt(area * 1.15)) {
        width *= 2;
    }
    return width;
}

} // namespace

void writeSpriteSheet(OutputDir& out, const std::string& plistName, const std::string& textureFile,
                      const std::vector<SheetFrame>& frames) {
    const int padding = 2;
    const int sheetWidth = chooseSheetWidth(frames, padding);
    int sheetHeight = 0;
    const auto places = packFrames(frames, sheetWidth, padding, sheetHeight);

    Canvas atlas(sheetWidth, sheetHeight);
    PlistDict frameDict;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        atlas.paint(f.picture, places[i].x, places[i].y);
        const int w = f.picture.width();
        const int h = f.picture.height();
        frameDict.dict(f.name, PlistDict()
                                   .string("frame", plistRect(places[i].x, places[i].y, w, h))
                                   .string("offset", plistPoint(0, 0))
                                   .boolean("rotated", false)
                                   .string("sourceColorRect", plistRect(0, 0, w, h))
                                   .string("sourceSize", plistPoint(w, h)));
    }
    PlistDict root;
    root.dict("frames", std::move(frameDict));
    root.dict("metadata", PlistDict()
                              .integer("format", 2)
                              .string("realTextureFileName", textureFile)
                              .string("size", plistPoint(sheetWidth, sheetHeight))
                              .string("textureFileName", textureFile));

    const auto slash = plistName.rfind('/');
    // Keeps the slash, so the texture lands beside the plist; a plist name without a folder gives
    // an empty prefix.
    const std::string folder = slash == std::string::npos ? "" : plistName.substr(0, slash + 1);
    out.write(folder + textureFile, encodeForName(atlas, textureFile));
    const std::string xml = root.document();
    out.write(plistName, Bytes(xml.begin(), xml.end()));
}

} // namespace assetgen
