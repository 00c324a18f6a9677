/*
 * Ties Screen::VideoPoker to a lambda, deferring createScene() until that lambda is called.
 */
#include "videopoker/videopoker_screens.h"

#include "app/scene_flow.h"
#include "videopoker/scene/videopoker_layer.h"

void register_videopoker_screens() {
    register_screen(Screen::VideoPoker, [] { return VideoPokerLayer::createScene(); });
}
