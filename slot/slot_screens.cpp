/*
 * Hands the scene flow a factory that builds the slot scene.
 */
#include "slot/slot_screens.h"

#include "app/scene_flow.h"
#include "slot/scene/slotmachine_layer.h"

void register_slot_screens() {
    register_screen(Screen::Slot, [] { return SlotmachineLayer::createScene(); });
}
