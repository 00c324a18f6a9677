#pragma once

// Registers the blackjack table with the scene flow (app/scene_flow.h).
void register_blackjack_screens();
