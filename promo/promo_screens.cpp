/*
 * Connects the more-games screen and its catalogue to the scene flow, the host, the state dump and
 * the application's end, all by callbacks. They fetch the MoreManager instance when they run
 * instead of holding a pointer, so closeInstance leaves none dangling here.
 */
#include "promo/promo_screens.h"

#include "app/app_delegate.h"
#include "app/scene_flow.h"
#include "app/state_dump.h"
#include "host/host_callbacks.h"
#include "promo/more_layer.h"
#include "promo/more_manager.h"

#include <json/value.h>

namespace {

Json::Value promoDump() {
    const MoreManager* manager = MoreManager::getInstance();
    Json::Value out(Json::objectValue);
    // ready() is read instead of isMoreViewOk(), because asking the latter would use up the first
    // offer.
    out["ready"] = manager->ready();
    out["rate"] = manager->rate();
    Json::Value apps(Json::arrayValue);
    for (const std::string& id : manager->appIds()) {
        apps.append(id);
    }
    out["apps"] = apps;
    out["picturesDownloaded"] = manager->picturesDownloaded();
    out["iconsDownloaded"] = manager->iconsDownloaded();
    return out;
}

} // namespace

void register_promo_screens() {
    register_screen(Screen::MoreGames, [] { return MoreLayer::scene(); });
    set_screen_ready_check(Screen::MoreGames, [] { return MoreManager::getInstance()->isMoreViewOk(); });
    host_set_more_games_receivers(
        [](const MoreGamesSettings& s) {
            more_games_settings(s.storeKey, s.pictureType, s.country, s.ownId, s.extra, s.orientation, s.noFirstOffer);
        },
        [](const std::string& packageId) { MoreManager::getInstance()->addInstalledPackage(packageId); });
    set_state_dump_section("promo", promoDump);
    at_application_end([] { MoreManager::closeInstance(); });
}
