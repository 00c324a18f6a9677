/*
 * Gives the scene flow a factory for the blackjack table's scene.
 */
#include "blackjack/blackjack_screens.h"

#include "app/scene_flow.h"
#include "blackjack/scene/blackjack_layer.h"

void register_blackjack_screens() {
    register_screen(Screen::Blackjack, [] { return BlackjackLayer::createScene(); });
}
