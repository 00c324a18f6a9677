/*
 * Turns a rectangle in design points into a capture request to the host, and turns the bytes that
 * come back into a retained sprite. The answer does not return from captureScreen(): it arrives
 * through the receiver set by install_screen_capture() and passes through bitmapData() to
 * setBitmap(). The receiver therefore has to be installed before an answer can be kept.
 */
#include "app/screen_capture.h"

#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "host/host_callbacks.h"
#include "host/host_calls.h"

Adapter& Adapter::getInstance() {
    static Adapter instance;
    return instance;
}

void Adapter::captureScreen(eng::Rect rect) {
    auto& director = eng::Director::get();
    const eng::Size frame = director.getFrameSize();
    const eng::Size visible = director.getVisibleSize();
    const eng::Vec2 origin = director.getVisibleOrigin();
    // Pixels per design point. With a frame 1440 wide and a visible width of 720, sx is 2: a rect
    // 100 points wide asks for 200 pixels, and the unscaled 100 is passed along as well.
    const float sx = frame.width / visible.width;
    const float sy = frame.height / visible.height;
    doCaptureScreen(static_cast<int>(origin.x + rect.origin.x * sx), static_cast<int>(origin.y + rect.origin.y * sy),
                    static_cast<int>(rect.size.width * sx), static_cast<int>(rect.size.height * sy),
                    static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
}

void Adapter::bitmapData(const std::vector<std::uint8_t>& bytes) {
    GameManager::getInstance().setBitmap(bytes);
}

GameManager& GameManager::getInstance() {
    static GameManager instance;
    return instance;
}

void GameManager::setBitmap(const std::vector<std::uint8_t>& bytes) {
    eng::Texture* texture = eng::Texture::createFromBytes(bytes, "captured screen");
    if (texture == nullptr) {
        return;
    }
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    // The sprite has no parent to hold it, so this reference keeps it alive. The previous sprite
    // gives up its reference below, which leaves one owned reference however many pictures arrive.
    sprite->retain();
    if (sprite_ != nullptr) {
        sprite_->release();
    }
    sprite_ = sprite;
    captured_ = true;
}

void GameManager::releaseReferenceCount() {
    if (!captured_ || sprite_ == nullptr) {
        return;
    }
    sprite_->release();
    sprite_ = nullptr;
    captured_ = false;
}

void install_screen_capture() {
    host_set_bitmap_receiver([](std::vector<std::uint8_t> bytes) { Adapter::getInstance().bitmapData(bytes); });
}
