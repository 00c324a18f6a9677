/*
 * Turns a texture, or a named frame of a loaded sheet, into one textured quad. The factories
 * resolve names through the file system, the frame cache and the texture cache, then pass the
 * result to setTexture or setSpriteFrame. Those setters keep texture, rectangle, rotation, trim
 * offset and content size in step, and draw reads them to build four corners with matching texel
 * positions. A frame name that cannot be found ends in the placeholder texture, which draw
 * stretches over the whole content box.
 */
#include "engine/sprite.h"

#include "engine/file_system.h"
#include "engine/renderer.h"

#include <utility>

namespace eng {

namespace {

constexpr Size PlaceholderSize{32, 32};

} // namespace

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

// The sprite holds one reference on the frame and a separate one on the texture, so each is
// released on its own.
Sprite::~Sprite() {
    if (frame_ != nullptr) {
        frame_->release();
    }
    if (texture_ != nullptr) {
        texture_->release();
    }
}

Sprite* Sprite::create() {
    return new Sprite();
}

Sprite* Sprite::create(const std::string& fileName) {
    // A real file wins over a sheet frame of the same name. If neither exists, addImage still gets
    // the name.
    if (!FileSystem::get().resourceExists(fileName)) {
        // The game names frames of loaded sheets and files alike ("C01.webp", "common/TopUi.webp").
        if (SpriteFrame* frame = SpriteFrameCache::get().getSpriteFrameByName(fileName)) {
            return createWithSpriteFrame(frame);
        }
    }
    return createWithTexture(TextureCache::get().addImage(fileName));
}

Sprite* Sprite::create(const std::string& fileName, Rect rectInPixels) {
    return createWithTexture(TextureCache::get().addImage(fileName), rectInPixels);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::get().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        AssetLog::get().reportMissing(frameName, "no such sprite frame");
        return createWithTexture(TextureCache::get().getPlaceholder());
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    if (frame != nullptr) {
        sprite->setSpriteFrame(frame);
    } else {
        sprite->setTexture(TextureCache::get().getPlaceholder());
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rectInPixels) {
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    // Must follow setTexture, which resets the rectangle to the whole texture.
    sprite->setTextureRect(rectInPixels);
    return sprite;
}

// Retains the new texture before releasing the old one, so passing the texture already in use
// cannot destroy it midway. Any frame is dropped, and its rotation and trim go with it.
void Sprite::setTexture(Texture* texture) {
    if (texture != nullptr) {
        texture->retain();
    }
    if (texture_ != nullptr) {
        texture_->release();
    }
    texture_ = texture;
    if (frame_ != nullptr) {
        frame_->release();
        frame_ = nullptr;
    }
    rotated_ = false;
    trimOffset_ = {};
    rect_ =
        texture_ != nullptr ? Rect(0, 0, texture_->getContentSize().width, texture_->getContentSize().height) : Rect();
    setContentSize(texture_ != nullptr && texture_->isPlaceholder() ? PlaceholderSize : rect_.size);
}

void Sprite::setTextureRect(Rect rectInPixels) {
    rect_ = rectInPixels;
    rotated_ = false;
    trimOffset_ = {};
    setContentSize(rectInPixels.size);
}

// A null frame leaves the sprite as it was. Otherwise both new references are taken before the old
// ones go, which keeps a repeated call with the same frame valid. The content size becomes the
// untrimmed size, so trimming does not shift the layout.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    frame->retain();
    Texture* texture = frame->getTexture();
    texture->retain();
    if (frame_ != nullptr) {
        frame_->release();
    }
    if (texture_ != nullptr) {
        texture_->release();
    }
    frame_ = frame;
    texture_ = texture;
    rect_ = frame->getRect();
    rotated_ = frame->isRotated();
    trimOffset_ = frame->getOffset();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::get().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        AssetLog::get().reportMissing(frameName, "no such sprite frame");
        // Read before setTexture, which overwrites the content size with the placeholder's. A
        // sprite of 200 x 50 stays 200 x 50; an empty one becomes 32 x 32.
        Size keep = getContentSize();
        setTexture(TextureCache::get().getPlaceholder());
        setContentSize(keep.width > 0 && keep.height > 0 ? keep : PlaceholderSize);
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::draw(Renderer& renderer, const Affine& world, Color4B color) {
    if (texture_ == nullptr) {
        return;
    }
    Size cs = getContentSize();
    Vec2 local[4];
    Vec2 uv[4];
    if (texture_->isPlaceholder()) {
        // The checkerboard fills the whole box the picture would have had.
        float tw = texture_->getContentSize().width, th = texture_->getContentSize().height;
        // Corners run bottom-left, bottom-right, top-right, top-left. Local y points up while
        // texel y points down, so the bottom corners take the texel row th.
        local[0] = {0, 0};
        local[1] = {cs.width, 0};
        local[2] = {cs.width, cs.height};
        local[3] = {0, cs.height};
        uv[0] = {0, th};
        uv[1] = {tw, th};
        uv[2] = {tw, 0};
        uv[3] = {0, 0};
    } else {
        float w = rect_.size.width, h = rect_.size.height;
        float rx = rect_.origin.x, ry = rect_.origin.y;
        // A trimmed frame keeps its untrimmed box; the stored part sits at its offset from the centre.
        Vec2 offset{flipX_ ? -trimOffset_.x : trimOffset_.x, flipY_ ? -trimOffset_.y : trimOffset_.y};
        // With a 100 x 80 box, a 60 x 40 stored part and offset (5, -10), the part starts at (25,
        // 10). Flipped in x the offset becomes -5 and it starts at x = 15, so the left and right
        // margins change places.
        float x0 = (cs.width - w) / 2 + offset.x;
        float y0 = (cs.height - h) / 2 + offset.y;
        local[0] = {x0, y0};
        local[1] = {x0 + w, y0};
        local[2] = {x0 + w, y0 + h};
        local[3] = {x0, y0 + h};
        if (rotated_) {
            // Stored turned 90 degrees clockwise: the picture's left edge runs along the top of the atlas.
            uv[0] = {rx, ry};
            uv[1] = {rx, ry + w};
            uv[2] = {rx + h, ry + w};
            uv[3] = {rx + h, ry};
        } else {
            uv[0] = {rx, ry + h};
            uv[1] = {rx + w, ry + h};
            uv[2] = {rx + w, ry};
            uv[3] = {rx, ry};
        }
        // Flips exchange texel positions between corners after rotation is settled, so they act on
        // the upright picture for both storage layouts.
        if (flipX_) {
            std::swap(uv[0], uv[1]);
            std::swap(uv[2], uv[3]);
        }
        if (flipY_) {
            std::swap(uv[0], uv[3]);
            std::swap(uv[1], uv[2]);
        }
    }
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = world.apply(local[i]);
    }
    renderer.drawQuad(texture_, corners, uv, color);
}

} // namespace eng
