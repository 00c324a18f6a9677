#pragma once

// Makes the more-games screen known to the scene flow (Screen::MoreGames, offered when the catalogue says
// so), hands the host's more-games callbacks to the catalogue, adds the catalogue's "promo" keys to the state
// dump and closes the catalogue at the application's end.
void register_promo_screens();
