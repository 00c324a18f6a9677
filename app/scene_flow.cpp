#include "app/scene_flow.h"

#include "engine/director.h"
#include "engine/node.h"

#include <cstdio>
#include <map>

namespace {

std::map<Screen, SceneCreator>& creators() {
    static std::map<Screen, SceneCreator> table;
    return table;
}

} // namespace

void register_screen(Screen screen, SceneCreator creator) {
    creators()[screen] = std::move(creator);
}

bool is_screen_available(Screen screen) {
    auto it = creators().find(screen);
    return it != creators().end() && it->second;
}

eng::Scene* create_screen(Screen screen) {
    if (!is_screen_available(screen)) {
        return nullptr;
    }
    return creators()[screen]();
}

bool replace_screen(Screen screen) {
    eng::Scene* scene = create_screen(screen);
    if (scene == nullptr) {
        std::fprintf(stderr, "[app] screen %d is not available\n", static_cast<int>(screen));
        return false;
    }
    auto& director = eng::Director::get();
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
    return true;
}
