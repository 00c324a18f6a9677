#pragma once

#include "desktop/script.h"
#include "embed/game_embedding.h"

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class DesktopHost;

// A game made through the embedding in a scratch folder of its own (removed at the end) with the desktop
// host, at a surface of any size. A script's commands are played as a phone's host would: its places
// become touches in surface pixels, its waits frames at 60 per second.
class EmbeddedPlay {
public:
    // clock: the virtual clock's local start, YYYY-MM-DDTHH:MM:SS.
    EmbeddedPlay(int width, int height, const std::string& clock);
    ~EmbeddedPlay();
    EmbeddedPlay(const EmbeddedPlay&) = delete;
    EmbeddedPlay& operator=(const EmbeddedPlay&) = delete;

    // Writes a save file before start().
    void writeSave(const std::string& file, const std::vector<std::uint8_t>& bytes) const;
    bool start();
    // Plays the script text; each "dump" line keeps the game's state in dumps(), each "expect-scene"
    // line that fails is a test failure. Returns the last frame's status.
    embed::FrameStatus play(const std::string& scriptText);
    embed::FrameStatus frame();
    embed::FrameStatus frames(int count);

    // A design point (origin bottom left) as a place on this surface (origin top left).
    float pixelX(float designX) const { return designX * float(width_) / 480.0f; }
    float pixelY(float designY) const { return (800.0f - designY) * float(height_) / 800.0f; }
    void tap(float designX, float designY);

    int width() const { return width_; }
    int height() const { return height_; }
    // The last frame, rows from the top, R, G, B, A.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    const std::vector<Json::Value>& dumps() const { return dumps_; }
    std::vector<std::uint8_t> saveBytes(const std::string& file) const;
    std::filesystem::path dataDir() const { return folder_ / "data"; }
    // Resizes the game and the buffer its frames are drawn into.
    bool resize(int width, int height);

private:
    std::filesystem::path folder_;
    int width_;
    int height_;
    long long clockStart_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<Json::Value> dumps_;
};

// The Unix time of a local time YYYY-MM-DDTHH:MM:SS; a test failure and 0 when malformed.
long long local_clock(const std::string& clock);
