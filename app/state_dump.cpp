/*
 * Collects the running game's global variables, the screen in front and the registered sections
 * into one JSON object. The order of writing decides who wins on equal keys: general keys first,
 * then the player state, then the sections, and the screen last on the same object. Sections are
 * kept as functions and called during the dump, so their values are as fresh as the rest.
 */
#include "app/state_dump.h"

#include "app/scene_flow.h"
#include "app/screen_capture.h"
#include "app/screen_info.h"
#include "engine/texture.h"
#include "state/coach_setting.h"
#include "state/money.h"
#include "state/player_state.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace {

// Takes the array by reference so that N is deduced; a plain pointer does not compile here. The
// cast makes char elements come out as numbers, not characters.
template <typename Byte, std::size_t N> Json::Value byteArray(const Byte (&bytes)[N]) {
    Json::Value list(Json::arrayValue);
    for (Byte b : bytes) {
        list.append(static_cast<int>(b));
    }
    return list;
}

// The table is built on first use, so a section can be registered even while other static objects
// are still being constructed.
std::map<std::string, std::function<Json::Value()>>& sections() {
    static std::map<std::string, std::function<Json::Value()>> table;
    return table;
}

// A zero-terminated text of at most `size` bytes (a full buffer without terminator stops at its end).
std::string text(const char* bytes, std::size_t size) {
    return std::string(bytes, strnlen(bytes, size));
}

} // namespace

void dump_player_state(Json::Value& out) {
    out["ex_cInfo"] = byteArray(ex_cInfo);
    out["ex_lMyMoney"] = Json::Int64(ex_lMyMoney);
    out["heldStakes"] = Json::Int64(held_stakes()); // stakes down but not yet dealt: still the player's
    out["ex_lTmpMyMoney"] = Json::Int64(ex_lTmpMyMoney);
    out["ex_lCloudMoney"] = Json::Int64(ex_lCloudMoney);
    out["ex_cTimeInfo"] = byteArray(ex_cTimeInfo);
    out["ex_szUuid"] = text(ex_szUuid, sizeof ex_szUuid);
    out["ex_cLanguage"] = ex_cLanguage;
    out["ex_cMsg"] = byteArray(ex_cMsg);
    out["ex_nMinBet"] = ex_nMinBet;
    out["ex_nMaxBet"] = ex_nMaxBet;
    out["ex_cTmpGradeOffset"] = ex_cTmpGradeOffset;
    out["ex_cTmpChipOffset"] = ex_cTmpChipOffset;
    out["ex_cPopupType"] = ex_cPopupType;
    out["ex_bFirst"] = ex_bFirst;
    out["ex_bCall"] = ex_bCall;
    out["ex_bNextGame"] = ex_bNextGame;
    out["ex_cCharge"] = ex_cCharge;
    out["ex_bFreeCharge"] = ex_bFreeCharge;
    out["ex_cLogin"] = ex_cLogin;
    out["ex_cPushflag"] = ex_cPushflag;
    out["ex_nRewardMoney"] = ex_nRewardMoney;
    out["ex_nRewardAdMoney"] = ex_nRewardAdMoney;
    out["ex_nYoutube"] = ex_nYoutube;
    Json::Value prices(Json::arrayValue);
    // `slot` is only a pointer, so the limit must come from the size of a row, not from `sizeof
    // slot`.
    for (const char* slot : ex_szChargeMoney) {
        prices.append(text(slot, sizeof ex_szChargeMoney[0]));
    }
    out["ex_szChargeMoney"] = prices;
    out["ex_bFireStop"] = ex_bFireStop;
    out["g_bBonusgame"] = g_bBonusgame;
    out["g_nSeed"] = Json::UInt64(g_nSeed);
}

Json::Value dump_game_state() {
    Json::Value out(Json::objectValue);
    // Null when no screen describes itself; name, state and tick then fall back to "", 0 and 0.
    const ScreenInfo* screen = running_screen_info();
    out["scene"] = screen != nullptr ? screen->screenName() : "";
    out["popup"] = ex_cPopupType;
    out["state"] = screen != nullptr ? screen->screenState() : 0;
    out["tick"] = screen != nullptr ? screen->screenTick() : 0;
    out["capturedScreen"] = GameManager::getInstance().isCapturedScreen(); // a host picture was decoded and kept
    out["decodedPictureBytes"] = Json::UInt64(eng::TextureCache::get().decodedBytes()); // what the pictures cost
    dump_player_state(out);
    out["coach"]["on"] = coach_on();
    for (const auto& [key, section] : sections()) {
        out[key] = section();
    }
    if (screen != nullptr) {
        screen->dumpScreen(out);
    }
    return out;
}

void set_state_dump_section(const std::string& key, std::function<Json::Value()> section) {
    // An empty function would throw when the dump calls it, so it is taken as a request to remove
    // the key and is never stored.
    if (section) {
        sections()[key] = std::move(section);
    } else {
        sections().erase(key);
    }
}
