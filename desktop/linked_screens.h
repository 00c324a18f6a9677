#pragma once

// Registers the screens of every screen library this program links (see app/scene_flow.h).
void register_linked_screens();
