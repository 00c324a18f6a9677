/*
 * Registers a scene factory for each bonus mode, differing only in the chance flag.
 */
#include "bonus/bonus_screens.h"

#include "app/scene_flow.h"
#include "bonus/bonus_layer.h"

void register_bonus_screens() {
    register_screen(Screen::BonusDaily, [] { return BonusLayer::createScene(false); });
    register_screen(Screen::BonusTitle, [] { return BonusLayer::createScene(true); });
}
