#pragma once

#include "engine/node.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

#include <string>

namespace eng {

// A picture. Anchor point (0.5, 0.5) by default. A picture that cannot be found shows a visible
// placeholder of the asked size (or 32 x 32) and is reported to the missing-asset list.
class Sprite : public Node {
public:
    static Sprite* create(); // empty, content size 0
    // A file picture ("common/TopUi.webp"); when no such file exists but a loaded sprite sheet has a
    // frame of that name, the frame is used.
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, Rect rectInPixels);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rectInPixels);
    ~Sprite() override;

    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    void setTextureRect(Rect rectInPixels);
    Rect getTextureRect() const { return rect_; }
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Renderer& renderer, const Affine& world, Color4B color) override;

protected:
    Sprite();

private:
    Texture* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 trimOffset_;
    bool flipX_ = false;
    bool flipY_ = false;
};

// A nine-slice picture: corners kept, edges and centre stretched to the preferred size.
class NineSlice : public Node {
public:
    // sourceRect: the part of the picture used (pixels); insets: the centre rectangle inside it.
    static NineSlice* create(const std::string& fileName, Rect sourceRect, Rect centreRect);
    ~NineSlice() override;
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    void draw(Renderer& renderer, const Affine& world, Color4B color) override;

    // The nine destination rectangles in local space, row by row from the bottom left (for tests).
    struct Slices {
        Rect src[9];
        Rect dst[9];
    };
    Slices computeSlices() const;

protected:
    NineSlice(Texture* texture, Rect sourceRect, Rect centreRect);

private:
    Texture* texture_;
    Rect source_;
    Rect centre_;
};

} // namespace eng
