#pragma once

// Makes the lobby screens known to the scene flow: Screen::Title, Screen::Select and Screen::Allin.
void register_lobby_screens();
