/*
 * Runs one game at a time inside another program, which supplies the pixels and the input. create
 * builds the game, frame applies the waiting input and then steps and draws, and destroy takes
 * everything down; these share g_game under g_gameLock. Touches, the back key and resizes go into
 * g_input instead and take effect at the next frame. The engine's caches, clock and host backend
 * are process-wide, so create sets up what it needs and tearDown clears up before another game can
 * start.
 */
#include "embed/game_embedding.h"

#include "app/app_delegate.h"
#include "embed/input_queue.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "host/host_backend.h"
#include "host/host_callbacks.h"
#include "state/player_state.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>

namespace embed {

namespace {

// Lives on the heap and is never moved itself, so the references to delegate held by the
// application's callbacks stay good when the unique_ptr changes hands.
struct Game {
    explicit Game(const eng::RunOptions& options) : app(options) {}
    AppDelegate delegate; // outlives the platform below, as the application object outlives its view
    eng::Application app;
    std::optional<int> finger; // the pointer that plays
    bool ended = false;
};

// Held by every call that runs or changes the game: frames, pause, resume, create and destroy.
std::mutex g_gameLock;
// Null when no game runs; create fills it as its last step.
std::unique_ptr<Game> g_game;
// Filled without g_gameLock by touch, backKey and resize, so these need not wait for a frame in
// progress.
InputQueue g_input;

// Empty when the size is accepted; a side of exactly kMaxSurfaceSide still is.
std::string sizeProblem(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
        return "a surface of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels is refused (each side 1 to " + std::to_string(kMaxSurfaceSide) + ")";
    }
    return {};
}

// Returns false in every case, so a caller can store the reason and fail in one statement. A null
// error just drops the reason.
bool refuse(std::string* error, const std::string& why) {
    if (error != nullptr) {
        *error = why;
    }
    return false;
}

// "zh-TW" or "zh_TW" as the phone reports it: the code "zh" and the locale text "zh_TW".
void reportLanguage(const std::string& language) {
    const std::size_t cut = language.find_first_of("-_");
    const std::string code = language.substr(0, cut);
    const std::string locale = cut == std::string::npos ? code : code + "_" + language.substr(cut + 1);
    std::string why;
    const std::vector<HostValue> args{HostValue(std::in_place_type<std::string>, code),
                                      HostValue(std::in_place_type<std::string>, locale)};
    // A refused language is logged and no more: create still succeeds.
    if (!deliver_host_callback("setCountryLang", args, &why)) {
        std::fprintf(stderr, "[embed] the language %s is not applied: %s\n", language.c_str(), why.c_str());
    }
}

eng::TouchPhase enginePhase(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Down:
            return eng::TouchPhase::Began;
        case TouchPhase::Move:
            return eng::TouchPhase::Moved;
        case TouchPhase::Up:
            return eng::TouchPhase::Ended;
        case TouchPhase::Cancel:
            break;
    }
    return eng::TouchPhase::Cancelled;
}

// Lets one finger play at a time. If pointer 3 goes down and then pointer 5, everything from 5 is
// dropped until 3 goes up or is cancelled; after that, 5 has to go down anew to count.
void applyTouch(Game& game, const Input& input) {
    if (input.phase == TouchPhase::Down) {
        if (game.finger) {
            return; // a second finger while the first is down
        }
        // An empty finger equals no pointer id, so a move or an up without a preceding down is
        // dropped by the next test.
        game.finger = input.pointerId;
    } else if (game.finger != input.pointerId) {
        return;
    } else if (input.phase == TouchPhase::Up || input.phase == TouchPhase::Cancel) {
        // Frees the place for the next finger; this last event still goes on to the engine below.
        game.finger.reset();
    }
    eng::Director& director = eng::Director::get();
    director.getEventDispatcher().dispatchTouch(enginePhase(input.phase), director.windowToDesign({input.x, input.y}));
}

void apply(Game& game, const Input& input) {
    switch (input.kind) {
        case Input::Kind::Touch:
            applyTouch(game, input);
            break;
        case Input::Kind::Back: {
            eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
            // Press and release are sent together, since the host reports the back key as a single
            // event.
            events.dispatchKey(eng::KeyBack, true);
            events.dispatchKey(eng::KeyBack, false);
            break;
        }
        case Input::Kind::Resize:
            game.app.resizeSurface(input.width, input.height);
            break;
    }
}

// Also called by create when the surface fails to open, so it must cope with a game that never
// launched.
void tearDown(std::unique_ptr<Game> game) {
    // The scenes go before the platform that draws and plays them.
    eng::Director::get().reset();
    eng::SpriteFrameCache::get().removeAll();
    eng::TextureCache::get().removeAll();
    eng::FontLibrary::get().closeAll();
    // Drained while the application still exists, so that objects waiting for release do not
    // outlive it.
    eng::drainReleasePool();
    game.reset();
    // The host hooks are cleared last, leaving the host in place while the scenes and the
    // application go.
    host_set_frame_poster(nullptr);
    host_set_bitmap_receiver(nullptr);
    set_host_backend(nullptr);
}

} // namespace

bool create(const GameSetup& setup, std::string* error) {
    std::lock_guard lock(g_gameLock);
    // This and the size check come before any shared state changes, so a refused create leaves a
    // running game alone.
    if (g_game) {
        return refuse(error, "a game already runs");
    }
    if (std::string why = sizeProblem(setup.widthPx, setup.heightPx); !why.empty()) {
        return refuse(error, why);
    }
    eng::FileSystem::get().setResourceRoot(setup.resourceDir);
    eng::FileSystem::get().setWritablePath(setup.dataDir);
    // Zero selects real time. That is set explicitly because the clock may still be virtual from
    // an earlier game.
    if (setup.clockStartSeconds != 0) {
        eng::Clock::get().useVirtualTime(static_cast<std::time_t>(setup.clockStartSeconds));
    } else {
        eng::Clock::get().useRealTime();
    }
    set_host_backend(setup.host);
    // Each game starts from its save files and the built-in values, as in a new process, also when an
    // earlier game of this process left its state behind.
    reset_player_state();

    eng::RunOptions options;
    options.surfaceWidth = setup.widthPx;
    options.surfaceHeight = setup.heightPx;
    options.audible = setup.audible;
    auto game = std::make_unique<Game>(options);
    if (!game->app.open()) {
        tearDown(std::move(game));
        return refuse(error, "the surface cannot be made");
    }
    AppDelegate& delegate = game->delegate;
    game->app.setDelegate({
        [&delegate] { delegate.applicationDidFinishLaunching(); },
        [&delegate] { delegate.applicationDidEnterBackground(); },
        [&delegate] { delegate.applicationWillEnterForeground(); },
        [&delegate](int w, int h) { delegate.applicationScreenSizeChanged(w, h); },
    });
    // Opened before the first scene, so input sent meanwhile waits in the queue for the first
    // frame.
    g_input.open(setup.widthPx, setup.heightPx);
    // Runs with g_gameLock held, and std::mutex is not recursive: firstScene must not call
    // isCreated, frame, pause, resume, create or destroy on this thread.
    if (setup.firstScene) {
        setup.firstScene();
    } else {
        game->app.launch();
    }
    // Sent after the first scene has been started; an empty language sends nothing.
    if (!setup.language.empty()) {
        reportLanguage(setup.language);
    }
    g_game = std::move(game);
    return true;
}

bool isCreated() {
    std::lock_guard lock(g_gameLock);
    return g_game != nullptr;
}

bool resize(int widthPx, int heightPx, std::string* error) {
    if (std::string why = sizeProblem(widthPx, heightPx); !why.empty()) {
        return refuse(error, why);
    }
    // True means the resize is queued, not yet applied.
    return g_input.push(Input::resize(widthPx, heightPx)) || refuse(error, "no game runs");
}

int surfaceWidth() {
    return g_input.size().first;
}

int surfaceHeight() {
    return g_input.size().second;
}

FrameStatus frame(std::uint8_t* rgba, std::size_t bytes) {
    std::lock_guard lock(g_gameLock);
    if (!g_game) {
        return FrameStatus::NotDrawn;
    }
    Game& game = *g_game;
    // Input is applied before the buffer is checked, so it is used up even when this call returns
    // NotDrawn.
    for (const Input& input : g_input.take()) {
        apply(game, input);
    }
    // Computed after the input, because a resize may just have changed the surface. At four bytes
    // a pixel, 480 x 800 needs 1536000 bytes.
    const std::size_t needed = std::size_t(game.app.surfaceWidth()) * std::size_t(game.app.surfaceHeight()) * 4;
    if (rgba == nullptr || bytes < needed) {
        return FrameStatus::NotDrawn;
    }
    // The frame is drawn straight into the host's pixels when they can be written a pixel at a time.
    const bool direct = reinterpret_cast<std::uintptr_t>(rgba) % alignof(std::uint32_t) == 0;
    // With a null target the pixels are fetched from the application and copied below. An ended
    // game stays in g_game until destroy.
    game.ended = !game.app.step(direct ? rgba : nullptr);
    if (!direct) {
        const std::uint8_t* pixels = game.app.framePixels();
        if (pixels == nullptr) {
            return FrameStatus::NotDrawn;
        }
        std::memcpy(rgba, pixels, needed);
    }
    return game.ended ? FrameStatus::Ended : FrameStatus::Running;
}

void touch(TouchPhase phase, int pointerId, float xPx, float yPx) {
    if (!std::isfinite(xPx) || !std::isfinite(yPx)) {
        // Takes g_gameLock, so a refused touch may wait for a frame, unlike an accepted one.
        if (isCreated()) {
            std::fprintf(stderr, "[embed] a touch at (%g, %g) is refused: not a place on the surface\n", double(xPx),
                         double(yPx));
        }
        return;
    }
    g_input.push(Input::touch(phase, pointerId, xPx, yPx));
}

void backKey() {
    g_input.push(Input::back());
}

void pause() {
    // Not queued like the input: this waits for a running frame to finish and then acts at once.
    std::lock_guard lock(g_gameLock);
    if (g_game) {
        g_game->app.enterBackground();
    }
}

void resume() {
    std::lock_guard lock(g_gameLock);
    if (g_game) {
        g_game->app.enterForeground();
    }
}

void destroy() {
    std::lock_guard lock(g_gameLock);
    if (!g_game) {
        return;
    }
    // Closed first, so no new input is taken for a game that is going away.
    g_input.close();
    // The move leaves g_game null, so a later create can start afresh.
    tearDown(std::move(g_game));
}

} // namespace embed
