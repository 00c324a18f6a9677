#include "app/app_delegate.h"

#include "app/engine_hookup.h"
#include "app/logo_layer.h"
#include "app/scene_flow.h"
#include "app/sound.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/sprite_frame.h"
#include "host/host_calls.h"
#include "host/host_credits.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdlib>
#include <vector>

namespace {

// Exact fit scales each axis on its own: a surface of 720 by 1280 stretches x by 1.5 and y by 1.6.
constexpr eng::Size kDesignSize{480, 800};
constexpr double kFrameInterval = 1.0 / 60;
const char* const kChipSheet = "gfx/chip.plist";

std::vector<std::function<void()>>& endWork() {
    // Created on first use, so work can be registered even while other static objects are still
    // being built.
    static std::vector<std::function<void()>> work;
    return work;
}

} // namespace

void at_application_end(std::function<void()> work) {
    endWork().push_back(std::move(work));
}

AppDelegate::~AppDelegate() {
    if (m_bLaunched) {
        host_credits_finish(); // the last chance for a credit not yet applied and a save the disk refused
        eng::SpriteFrameCache::get().removeSpriteFramesFromFile(kChipSheet);
    }
    std::vector<std::function<void()>> work = std::move(endWork());
    endWork().clear();
    for (auto it = work.rbegin(); it != work.rend(); ++it) {
        (*it)();
    }
}

void AppDelegate::applicationDidFinishLaunching() {
    connect_game_to_engine();
    m_bLaunched = true;

    // The design area is stretched over the whole surface in both axes (exact fit, the engine's only
    // policy). The engine draws no frame statistics, so there is no overlay to switch off.
    eng::Director& director = eng::Director::get();
    director.setDesignSize(kDesignSize);
    director.setAnimationInterval(kFrameInterval);

    eng::SpriteFrameCache::get().addSpriteFramesWithFile(kChipSheet);
    preloadAllEffect();

    // Catalogue pictures a killed process was still writing would otherwise stay for good.
    eng::FileSystem::removeInterruptedWrites(eng::FileSystem::get().getWritablePath());

    // A save file that cannot be read is created from the built-in values.
    if (!infoRead()) {
        infoWrite();
    }
    if (!moneyInfoRead()) {
        moneyInfoWrite();
    }
    if (!uuidInforead()) {
        uuidInfoWrite();
    }
    careerRead(); // a missing or damaged record starts fresh; it is first written when a game is played
    const CoachListenerId coachKept = keep_coach_in_career();
    at_application_end([coachKept] { remove_coach_listener(coachKept); });
    ex_bFirst = 1;
    ex_nYoutube = 0;

    std::srand(static_cast<unsigned>(game_time()));
    ump_consentRequest();

    register_screen(Screen::Logo, [] { return LogoLayer::scene(); });
    director.runWithScene(LogoLayer::scene());
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::get().stopAnimation();
    eng::Audio::get().pauseBackgroundMusic();
    // The process may end in the background without another frame: what is owed is applied and saved now.
    host_credits_enter_background();
}

void AppDelegate::applicationWillEnterForeground() {
    host_credits_enter_foreground();
    ex_bCall = 1;
    eng::Director::get().startAnimation();
    eng::Audio::get().resumeBackgroundMusic();
}

bool AppDelegate::applicationScreenSizeChanged(int width, int height) {
    eng::Director& director = eng::Director::get();
    if (width <= 0 || height <= 0 || director.getRenderer() == nullptr) {
        return false;
    }
    const eng::Size size{static_cast<float>(width), static_cast<float>(height)};
    // A repeated report of the same size ends here, and the caller learns that nothing changed.
    if (director.getFrameSize() == size) {
        return false;
    }
    director.setFrameSize(width, height);
    director.setDesignSize(kDesignSize);
    return true;
}
