/*
 * Registers a creator that calls BaccaratLayer::createScene() whenever the table is opened.
 */
#include "baccarat/baccarat_screens.h"

#include "app/scene_flow.h"
#include "baccarat/scene/baccarat_layer.h"

void register_baccarat_screens() {
    register_screen(Screen::Baccarat, [] { return BaccaratLayer::createScene(); });
}
