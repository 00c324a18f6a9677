#pragma once

// Registers the video poker machine with the scene flow (app/scene_flow.h).
void register_videopoker_screens();
