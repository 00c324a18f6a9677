#pragma once

// Plugs the engine into the game's own services: the engine's clock becomes the game clock (real on the
// desktop, virtual headless and in tests), the engine's writable directory holds the save files, host
// callbacks are carried over to the frame thread, and captured screen pictures reach the capture manager.
// Launch does it first; a program that shows other scenes (the harness's demonstration) does it too.
void connect_game_to_engine();
