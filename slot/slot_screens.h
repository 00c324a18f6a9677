#pragma once

// Registers the slot machine with the scene flow (app/scene_flow.h).
void register_slot_screens();
