#pragma once

#include "engine/letterbox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// The desktop's window around the embedded game: it shows each frame in the largest area of the design's
// shape that the window holds (black bars around it), and the game draws its frames at that area's own
// size. The mouse is the finger, Escape and Backspace the back key, minimising the background; letter keys
// go to a handler of their own.
class DesktopWindow {
public:
    struct Settings {
        float scale = 0; // of the 480 x 800 design; 0 = fit the screen
        std::string title = "Lumaro";
        std::string appId = "lumaro"; // the window's class on X11 and application id on Wayland
        std::string iconFile;         // a resource; none when empty
    };
    // nullptr, with a message on standard error, when no window can be opened.
    static std::unique_ptr<DesktopWindow> open(const Settings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Where the frames are shown in the window's pixels; its size is the game's surface.
    eng::PixelArea shownArea() const { return shown_; }
    // Hands the window's events to the game (embed/game_embedding.h): the mouse as touches at surface
    // pixels, the back key, a new surface size, pause and resume. False once the window was closed.
    bool handleEvents();
    // Told of every letter key (lower case 'a'..'z') pressed in the window, on the thread that handles the
    // events; a held key repeats nothing.
    void setLetterKeyHandler(std::function<void(char letter)> handler) { letterKeys_ = std::move(handler); }
    // Shows a frame of the surface's size.
    void present(const std::uint8_t* rgba, int width, int height);
    SDL_Window* sdlWindow() const { return window_; }

private:
    DesktopWindow() = default;
    void takeOutputSize();
    // A mouse position in window units as a place on the surface.
    void toSurface(int x, int y, float& sx, float& sy) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* presenter_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    eng::PixelArea shown_;
    int outWidth_ = 0, outHeight_ = 0;
    bool fingerDown_ = false;
    std::function<void(char)> letterKeys_;
};
