// The desktop window around the embedded game, with SDL's offscreen video driver standing in for a
// display: the mouse as the finger at the shown frame, the back key, the letterbox after a resize, the
// window's name and icon, closing and minimising.

#include "desktop/desktop_window.h"
#include "desktop/frame_capture.h"
#include "embed/game_embedding.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/input.h"
#include "engine/node.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Feeds synthetic SDL events to a real DesktopWindow and checks what the embedded game gets from
// them. openWithGame opens the window first, because the game's surface takes its size from the
// window's shown area, then starts a game whose listeners append to touches_ and keys_. The input
// tests push events and call frame(), which lets the window handle the queue, draws one game frame
// into pixels_ and presents it; then they compare the recorded lists. TearDown takes the game down
// before the window.
class DesktopWindowTest : public ::testing::Test {
protected:
    // The hints come before any window is opened, since SDL reads the video driver hint when its
    // video part starts. The process id in the folder's name keeps test programs running side by
    // side out of each other's files.
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // No GL driver at all: software drawing and the driver's own framebuffer.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        dir_ = fs::temp_directory_path() / ("lumaro-window-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    // Also runs after a skipped test, when window_ is empty and no game was created.
    void TearDown() override {
        embed::destroy();
        window_.reset();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    // A window at half the design's size and, in it, a game showing an empty scene that records the
    // touches and keys it gets.
    bool openWithGame(const std::string& icon = "") {
        DesktopWindow::Settings settings;
        settings.scale = 0.5f;
        settings.iconFile = icon;
        // Set before opening, so that a relative icon name such as icons/app.png is looked up in
        // the test's folder.
        eng::FileSystem::get().setResourceRoot(dir_.string());
        ::testing::internal::CaptureStderr();
        window_ = DesktopWindow::open(settings);
        // Ends the capture before the early return, as a capture left running would break the next
        // one. The text serves twice: as the reason for a skip and for the icon messages.
        said_ = ::testing::internal::GetCapturedStderr();
        if (!window_) {
            return false;
        }
        embed::GameSetup setup;
        setup.dataDir = dir_.string();
        setup.resourceDir = dir_.string();
        setup.widthPx = window_->shownArea().width;
        setup.heightPx = window_->shownArea().height;
        setup.audible = false;
        setup.firstScene = [this] {
            eng::Director& director = eng::Director::get();
            director.runWithScene(eng::Scene::create());
            auto touches = std::make_shared<eng::TouchListener>();
            touches->onBegan = [this](const eng::Touch& t) {
                touches_.push_back({eng::TouchPhase::Began, t.location});
                return true;
            };
            touches->onMoved = [this](const eng::Touch& t) {
                touches_.push_back({eng::TouchPhase::Moved, t.location});
            };
            touches->onEnded = [this](const eng::Touch& t) {
                touches_.push_back({eng::TouchPhase::Ended, t.location});
            };
            director.getEventDispatcher().addTouchListener(touches, nullptr, 1);
            auto keys = std::make_shared<eng::KeyListener>();
            keys->onKeyPressed = [this](int code) { keys_.push_back({code, true}); };
            keys->onKeyReleased = [this](int code) { keys_.push_back({code, false}); };
            director.getEventDispatcher().addKeyListener(keys, nullptr);
        };
        return embed::create(setup);
    }
    // The window's events, then one frame, shown.
    bool frame() {
        const bool open = window_->handleEvents();
        // Sized after the events, because a resize changes the surface: 240 x 400 needs 384000
        // bytes at four a pixel, 360 x 600 needs 864000.
        pixels_.resize(std::size_t(embed::surfaceWidth()) * std::size_t(embed::surfaceHeight()) * 4);
        EXPECT_EQ(embed::frame(pixels_.data(), pixels_.size()), embed::FrameStatus::Running);
        window_->present(pixels_.data(), embed::surfaceWidth(), embed::surfaceHeight());
        return open;
    }
    // SDL_PushEvent copies the event and answers 1 when it is queued, 0 when a filter drops it and
    // a negative number on error. The assertion leaves only this helper, not the test.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // SDL_Event is a union, so only the member that belongs to the type may be filled: motion for
    // a move, button for a press or release. The held left button in motion.state makes the move a
    // drag.
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        return e;
    }
    static void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        push(e);
    }

    fs::path dir_;
    std::unique_ptr<DesktopWindow> window_;
    std::string said_;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::pair<eng::TouchPhase, eng::Vec2>> touches_;
    std::vector<std::pair<int, bool>> keys_;
};

// A macro, since GTEST_SKIP returns from the function it stands in; in a helper, the test body
// would carry on without a window.
#define OPEN_OR_SKIP(...)                                                                                              \
    if (!openWithGame(__VA_ARGS__)) {                                                                                  \
        GTEST_SKIP() << "no offscreen video driver here: " << said_;                                                   \
    }

TEST_F(DesktopWindowTest, TheMouseIsTheFingerInDesignPointsAndEscapeIsTheBackKey) {
    OPEN_OR_SKIP();
    EXPECT_EQ(embed::surfaceWidth(), 240);
    EXPECT_EQ(embed::surfaceHeight(), 400);
    push(mouse(SDL_MOUSEBUTTONDOWN, 120, 200)); // the middle of a 240 x 400 window
    // The design has twice the window's pixels and counts y from the bottom: x is 60 * 2 = 120 and
    // y is (400 - 300) * 2 = 200.
    push(mouse(SDL_MOUSEMOTION, 60, 300));
    push(mouse(SDL_MOUSEBUTTONUP, 60, 300));
    // Only the key going down is pushed, yet a press and a release are expected: the game hears
    // both from it.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    ASSERT_TRUE(frame());

    ASSERT_EQ(touches_.size(), 3u);
    EXPECT_EQ(touches_[0].first, eng::TouchPhase::Began);
    EXPECT_NEAR(touches_[0].second.x, 240, 2);
    EXPECT_NEAR(touches_[0].second.y, 400, 2);
    EXPECT_EQ(touches_[1].first, eng::TouchPhase::Moved);
    EXPECT_EQ(touches_[2].first, eng::TouchPhase::Ended);
    EXPECT_NEAR(touches_[2].second.x, 120, 2);
    EXPECT_NEAR(touches_[2].second.y, 200, 2);
    EXPECT_EQ(keys_, (std::vector<std::pair<int, bool>>{{eng::KeyBack, true}, {eng::KeyBack, false}}));
}

TEST_F(DesktopWindowTest, LetterKeysReachTheHandlerOncePerPress) {
    OPEN_OR_SKIP();
    std::string letters;
    window_->setLetterKeyHandler([&letters](char letter) { letters += letter; });
    SDL_Event key{};
    for (const SDL_Keycode code : {SDLK_h, SDLK_s, SDLK_1, SDLK_ESCAPE}) {
        key.key.keysym.sym = code;
        key.key.repeat = 0;
        key.type = SDL_KEYDOWN;
        push(key);
        key.key.repeat = 1; // held down
        push(key);
        key.type = SDL_KEYUP;
        key.key.repeat = 0;
        push(key);
    }
    ASSERT_TRUE(frame());
    EXPECT_EQ(letters, "hs");
    // Escape's three events give one pair: the repeat and the later release add nothing.
    EXPECT_EQ(keys_, (std::vector<std::pair<int, bool>>{{eng::KeyBack, true}, {eng::KeyBack, false}}));
}

TEST_F(DesktopWindowTest, AResizedWindowDrawsTheFrameAtTheLetterboxedAreaAndTheMouseMeetsItThere) {
    OPEN_OR_SKIP();
    // A wide window: the 480 x 800 shape at full height, 360 x 600, with bars of 220 left and right.
    SDL_SetWindowSize(window_->sdlWindow(), 800, 600);
    // SDL queues the resize itself; frame() handles it before sizing the pixels.
    ASSERT_TRUE(frame());
    EXPECT_EQ(window_->shownArea(), (eng::PixelArea{220, 0, 360, 600}));
    EXPECT_EQ(embed::surfaceWidth(), 360);
    EXPECT_EQ(embed::surfaceHeight(), 600);
    EXPECT_EQ(eng::Director::get().getFrameSize(), eng::Size(360, 600));

    push(mouse(SDL_MOUSEBUTTONDOWN, 400, 300)); // the middle of the window is the middle of the design
    push(mouse(SDL_MOUSEBUTTONUP, 400, 300));
    ASSERT_TRUE(frame());
    // One pixel in from the left bar and from the bottom: 1 * 480 / 360 = 1.33 design points both
    // ways, within the tolerance of 2.
    push(mouse(SDL_MOUSEBUTTONDOWN, 221, 599)); // the bottom left corner of the shown frame
    push(mouse(SDL_MOUSEBUTTONUP, 221, 599));
    ASSERT_TRUE(frame());
    ASSERT_EQ(touches_.size(), 4u);
    EXPECT_NEAR(touches_[0].second.x, 240, 2);
    EXPECT_NEAR(touches_[0].second.y, 400, 2);
    EXPECT_NEAR(touches_[2].second.x, 0, 2);
    EXPECT_NEAR(touches_[2].second.y, 0, 2);
}

TEST_F(DesktopWindowTest, MinimisingPausesTheGameAndRestoringResumesIt) {
    OPEN_OR_SKIP();
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // frame() expects the Running status here too, so a paused game still delivers frames.
    ASSERT_TRUE(frame());
    EXPECT_FALSE(eng::Director::get().isAnimating());
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(frame());
    EXPECT_TRUE(eng::Director::get().isAnimating());
}

TEST_F(DesktopWindowTest, ClosingTheWindowEndsTheLoop) {
    OPEN_OR_SKIP();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window_->handleEvents());
}

TEST_F(DesktopWindowTest, TheWindowCarriesTheProgramsNameIdAndIcon) {
    eng::Image icon;
    icon.width = icon.height = 32;
    icon.rgba.assign(32 * 32 * 4, 200);
    fs::create_directories(dir_ / "icons");
    const std::vector<std::uint8_t> png = encode_png(icon);
    // The temporary stream closes at the end of the statement, so the file is whole before the
    // window reads it.
    std::ofstream(dir_ / "icons" / "app.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    OPEN_OR_SKIP("icons/app.png");
    EXPECT_EQ(said_.find("window icon"), std::string::npos) << said_;
    EXPECT_STREQ(SDL_GetWindowTitle(window_->sdlWindow()), "Lumaro");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_APP_NAME), "Lumaro");
    EXPECT_STREQ(SDL_GetHint("SDL_VIDEO_X11_WMCLASS"), "lumaro");
    EXPECT_STREQ(SDL_GetHint("SDL_VIDEO_WAYLAND_WMCLASS"), "lumaro");
}

TEST_F(DesktopWindowTest, AMissingIconIsReportedAndTheWindowOpensAllTheSame) {
    OPEN_OR_SKIP("icons/none.png");
    EXPECT_NE(said_.find("[window] no window icon icons/none.png"), std::string::npos) << said_;
}

} // namespace
