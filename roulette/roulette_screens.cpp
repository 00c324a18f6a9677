/*
 * Hands the scene flow a factory for the roulette layer's scene.
 */
#include "roulette/roulette_screens.h"

#include "app/scene_flow.h"
#include "roulette/scene/roulette_layer.h"

void register_roulette_screens() {
    register_screen(Screen::Roulette, [] { return RouletteLayer::createScene(); });
}
