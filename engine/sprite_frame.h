#pragma once

#include "engine/ref.h"
#include "engine/texture.h"
#include "engine/types.h"

#include <string>

namespace eng {

// One frame of a sprite sheet: a rectangle of a texture, maybe stored rotated 90 degrees clockwise and
// trimmed (offset of the trimmed box's centre from the untrimmed centre, and the untrimmed size).
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, Rect rectInPixels, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {});
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture_; }
    Rect getRect() const { return rect_; } // in the texture, as stored (rotated frames keep w/h unswapped)
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);
    Texture* texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

// Frames by name, read from ".plist" sprite-sheet dictionaries.
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();
    // Reads the sheet and its texture (the texture named in the plist, else the plist name with .png).
    // A malformed or missing sheet logs one line and adds nothing. Returns false then.
    bool addSpriteFramesWithFile(const std::string& plistName);
    void removeSpriteFramesFromFile(const std::string& plistName);
    bool isSheetLoaded(const std::string& plistName) const;
    // nullptr when unknown (the caller shows the placeholder).
    SpriteFrame* getSpriteFrameByName(const std::string& frameName) const;
    void removeAll();
};

} // namespace eng
