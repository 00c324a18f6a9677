#include "lobby/lobby_screens.h"

#include "app/scene_flow.h"
#include "lobby/title_layer.h"

void register_lobby_screens() {
    register_screen(Screen::Title, [] { return TitleLayer::createScene(); });
}
