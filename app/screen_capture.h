#pragma once

#include "engine/types.h"

#include <cstdint>
#include <vector>

namespace eng {
class Sprite;
}

// Asks the host for a picture of part of the screen and hands it back when it arrives.
class Adapter {
public:
    static Adapter& getInstance();
    // rect in design points; converted to device pixels for the host.
    void captureScreen(eng::Rect rect);
    void bitmapData(const std::vector<std::uint8_t>& bytes);
    // The hook for sharing the captured picture.
    void sendData() {}
};

// Keeps the last captured picture as a sprite.
class GameManager {
public:
    static GameManager& getInstance();
    // Decodes the picture; an undecodable one leaves the kept sprite and the flag unchanged.
    void setBitmap(const std::vector<std::uint8_t>& bytes);
    eng::Sprite* getBitmapSprite() const { return sprite_; }
    void setCapturedScreen(bool captured) { captured_ = captured; }
    bool isCapturedScreen() const { return captured_; }
    // Drops the kept picture once; a second call does nothing.
    void releaseReferenceCount();

private:
    eng::Sprite* sprite_ = nullptr;
    bool captured_ = false;
};

// Routes the host's bitmapData callback to the Adapter (called once at launch).
void install_screen_capture();
