#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class HostBackend;

// The game as a library its host drives: the host owns the surface and the thread that runs the frames;
// touches, the back key and size changes may come from any thread and are applied on the frame thread,
// in the order they came, before the next frame's events. One game runs at a time. Every call is safe
// before create, after destroy and twice in a row: it then does nothing.
namespace embed {

// The largest side of a surface, in pixels.
inline constexpr int kMaxSurfaceSide = 8192;

enum class TouchPhase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

enum class FrameStatus {
    Running = 0,  // drawn; the game goes on
    Ended = 1,    // drawn; the player closed the game (the title's exit confirmation)
    NotDrawn = -1 // no game, or a buffer that cannot hold the frame
};

struct GameSetup {
    std::string dataDir;     // the writable folder of the save files
    std::string resourceDir; // the pictures, sprite sheets, sounds and fonts
    // The device's language as the phone reports it ("ko", "zh_TW", "zh-TW"): applied before the first
    // frame as the host's language report. Empty: the host sends its own report.
    std::string language;
    int widthPx = 480; // the surface, 1 to kMaxSurfaceSide on each side
    int heightPx = 800;
    // 0: the real clock. Otherwise a virtual clock that starts at this Unix time and moves 1/60 s a frame.
    long long clockStartSeconds = 0;
    bool audible = true; // false: sound goes to a silent device
    // Where the game's host calls go; none: every call is skipped as a method the host lacks.
    std::shared_ptr<HostBackend> host;
    // Shows another first scene instead of the game's launch (the desktop's engine demonstration).
    std::function<void()> firstScene;
};

// Starts the game: the first frame shows its logo. False, with the reason in *error, for bad sizes, when a
// game already runs or when the surface cannot be made.
bool create(const GameSetup& setup, std::string* error = nullptr);
bool isCreated();

// The surface takes a new size from the next frame on. False, with the reason, for a bad size.
bool resize(int widthPx, int heightPx, std::string* error = nullptr);
// The size the next frame is drawn at (after the resizes asked for so far); 0 x 0 without a game.
int surfaceWidth();
int surfaceHeight();

// Applies the input that came since the last frame, runs one frame and draws it into rgba: width x height
// pixels of 4 bytes (R, G, B, A), rows from the top. Paused, the last frame is given again. The same buffer
// given again is taken to still hold the frame drawn into it last (only what changed is drawn): the host
// leaves its pixels alone between frames.
FrameStatus frame(std::uint8_t* rgba, std::size_t bytes);

// A finger at (xPx, yPx) in surface pixels, origin at the top left. Only the first finger down plays
// until it is lifted or cancelled (the game takes single touch). Coordinates that are not finite are
// refused with a message.
void touch(TouchPhase phase, int pointerId, float xPx, float yPx);
// The phone's back key, pressed and released.
void backKey();

// The app leaves the foreground: the music pauses and frames stop moving the game. Applied at once, so it
// holds even when no frame follows.
void pause();
// The app is back in front: the tables hear of it (and open their class popup), frames and music go on.
void resume();

// Ends the game: the scenes, the pictures, the sounds and the surface go.
void destroy();

} // namespace embed
