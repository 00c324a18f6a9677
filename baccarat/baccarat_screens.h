#pragma once

// Registers the baccarat table with the scene flow (app/scene_flow.h).
void register_baccarat_screens();
