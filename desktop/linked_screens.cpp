/*
 * Calls the registration function of the screen libraries that this build links. A macro that is
 * not defined counts as 0 in #if, so an absent library loses both its include and its call and
 * leaves no unresolved symbol.
 */
#include "desktop/linked_screens.h"

// The build defines LUMARO_LINKS_<LIB> for every screen library it links.
#if LUMARO_LINKS_LOBBY
#include "lobby/lobby_screens.h"
#endif
#if LUMARO_LINKS_BONUS
#include "bonus/bonus_screens.h"
#endif
#if LUMARO_LINKS_BLACKJACK
#include "blackjack/blackjack_screens.h"
#endif
#if LUMARO_LINKS_BACCARAT
#include "baccarat/baccarat_screens.h"
#endif
#if LUMARO_LINKS_ROULETTE
#include "roulette/roulette_screens.h"
#endif
#if LUMARO_LINKS_VIDEOPOKER
#include "videopoker/videopoker_screens.h"
#endif
#if LUMARO_LINKS_SLOT
#include "slot/slot_screens.h"
#endif
#if LUMARO_LINKS_PROMO
#include "promo/promo_screens.h"
#endif

// A new library needs two blocks under the same macro: the include above and the call here.
void register_linked_screens() {
#if LUMARO_LINKS_LOBBY
    register_lobby_screens();
#endif
#if LUMARO_LINKS_BONUS
    register_bonus_screens();
#endif
#if LUMARO_LINKS_BLACKJACK
    register_blackjack_screens();
#endif
#if LUMARO_LINKS_BACCARAT
    register_baccarat_screens();
#endif
#if LUMARO_LINKS_ROULETTE
    register_roulette_screens();
#endif
#if LUMARO_LINKS_VIDEOPOKER
    register_videopoker_screens();
#endif
#if LUMARO_LINKS_SLOT
    register_slot_screens();
#endif
#if LUMARO_LINKS_PROMO
    register_promo_screens();
#endif
}
