/*
 * Hands the scene flow one captureless lambda per lobby screen, each calling that layer's
 * createScene when it is invoked.
 */
#include "lobby/lobby_screens.h"

#include "app/scene_flow.h"
#include "lobby/allin_layer.h"
#include "lobby/select_layer.h"
#include "lobby/title_layer.h"

void register_lobby_screens() {
    register_screen(Screen::Title, [] { return TitleLayer::createScene(); });
    register_screen(Screen::Select, [] { return SelectLayer::createScene(); });
    register_screen(Screen::Allin, [] { return AllinLayer::createScene(); });
}
