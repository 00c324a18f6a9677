#pragma once

// Registers the roulette table with the scene flow (app/scene_flow.h).
void register_roulette_screens();
