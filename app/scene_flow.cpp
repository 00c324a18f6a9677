/*
 * Keeps a table from screen to creator function and optional readiness check, and uses it to build
 * scenes and hand them to the director. A creator has to be registered before its screen can be
 * opened; replace_screen() builds through create_screen(), which refuses an unregistered screen. A
 * separate search through the running scene's nodes finds the object that describes the screen in
 * front.
 */
#include "app/scene_flow.h"

#include "app/screen_info.h"
#include "engine/director.h"
#include "engine/node.h"

#include <cstdio>
#include <map>

namespace {

struct ScreenEntry {
    SceneCreator create;
    std::function<bool()> ready;
};

// Built on first use, so a registration made while another source file's statics are being
// initialised still finds a constructed table.
std::map<Screen, ScreenEntry>& entries() {
    static std::map<Screen, ScreenEntry> table;
    return table;
}

// Depth-first with the parent before its children, so a describing node hides describing nodes
// below it. The dynamic_cast crosses from the node class to the ScreenInfo base that a layer
// inherits beside it.
ScreenInfo* findScreenInfo(eng::Node* node) {
    if (auto* info = dynamic_cast<ScreenInfo*>(node)) {
        return info;
    }
    for (eng::Node* child : node->getChildren()) {
        if (ScreenInfo* info = findScreenInfo(child)) {
            return info;
        }
    }
    return nullptr;
}

} // namespace

const char* screen_label(Screen screen) {
    switch (screen) {
        case Screen::Logo:
            return "Logo";
        case Screen::Title:
            return "Title";
        case Screen::BonusDaily:
            return "BonusDaily";
        case Screen::BonusTitle:
            return "BonusTitle";
        case Screen::Select:
            return "Select";
        case Screen::Blackjack:
            return "Blackjack";
        case Screen::Baccarat:
            return "Baccarat";
        case Screen::Roulette:
            return "Roulette";
        case Screen::VideoPoker:
            return "VideoPoker";
        case Screen::Slot:
            return "Slot";
        case Screen::Allin:
            return "Allin";
        case Screen::MoreGames:
            return "MoreGames";
    }
    return "?";
}

void register_screen(Screen screen, SceneCreator creator) {
    entries()[screen].create = std::move(creator);
}

void unregister_all_screens() {
    entries().clear();
}

// Finding an entry is not enough: set_screen_ready_check() on its own creates one whose creator is
// still empty.
bool is_screen_available(Screen screen) {
    auto it = entries().find(screen);
    return it != entries().end() && it->second.create;
}

void set_screen_ready_check(Screen screen, std::function<bool()> ready) {
    entries()[screen].ready = std::move(ready);
}

bool can_show_screen(Screen screen) {
    if (!is_screen_available(screen)) {
        return false;
    }
    // The availability test above has proved that the entry exists, so this lookup does not insert
    // an empty one.
    const ScreenEntry& entry = entries()[screen];
    return !entry.ready || entry.ready();
}

eng::Scene* create_screen(Screen screen) {
    if (!is_screen_available(screen)) {
        return nullptr;
    }
    return entries()[screen].create();
}

bool replace_screen(Screen screen) {
    eng::Scene* scene = create_screen(screen);
    if (scene == nullptr) {
        std::fprintf(stderr, "[app] the %s screen is not available\n", screen_label(screen));
        return false;
    }
    auto& director = eng::Director::get();
    // At the first start there is no running scene to replace, so the director is started with
    // this one.
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
    return true;
}

ScreenInfo* running_screen_info() {
    eng::Scene* scene = eng::Director::get().getRunningScene();
    return scene != nullptr ? findScreenInfo(scene) : nullptr;
}
