/*
 * Puts the sound switch and a common volume in front of the engine's audio, and walks one table of
 * effect files to load or unload them as a set. Starting music or an effect checks the switch
 * first; stopping, preloading and releasing do not look at it.
 */
#include "app/sound.h"

#include "engine/audio.h"
#include "state/player_state.h"

namespace {

constexpr const char* kEffects[] = {
    "snd/popup.ogg",       "snd/button.ogg",    "snd/command.ogg",        "snd/shuffle.ogg",       "snd/card_flip.ogg",
    "snd/chip_select.ogg", "snd/start.ogg",     "snd/next_game.ogg",      "snd/chip_down.ogg",     "snd/chip_send.ogg",
    "snd/turn.ogg",        "snd/levelup.ogg",   "snd/max_bet.ogg",        "snd/no_money.ogg",      "snd/banker_win.ogg",
    "snd/player_win.ogg",  "snd/tie_win.ogg",   "snd/black_jack.ogg",     "snd/bust.ogg",          "snd/push.ogg",
    "snd/win.ogg",         "snd/lose.ogg",      "snd/plus_button.ogg",    "snd/minus_button.ogg",  "snd/slot_spin.ogg",
    "snd/slot_win.ogg",    "snd/slot_none.ogg", "snd/ro_spin_1.ogg",      "snd/ro_spin_2.ogg",     "snd/no_pair.ogg",
    "snd/video_plus.ogg",  "snd/chip_add.ogg",  "snd/atten_1roullet.ogg", "snd/atten_3result.ogg",
};
constexpr int kEffectCount = sizeof(kEffects) / sizeof(kEffects[0]);
// A file added to or removed from the table stops the build until this number is changed too.
static_assert(kEffectCount == 34);

constexpr float kVolume = 0.5f;

// Read at each call, so a change of the switch counts from the next sound on. Music that is
// already playing goes on until stopBackgroundMusic() is called.
bool sound_on() {
    return ex_cInfo[1] == 1;
}

} // namespace

void playBackgroundMusic(const std::string& path) {
    if (!sound_on()) {
        return;
    }
    auto& audio = eng::Audio::get();
    audio.setBackgroundMusicVolume(kVolume);
    // The volume is set before this test, so a track that keeps playing is brought to 0.5 too. The
    // requested path is ignored while a track plays, even if it is a different one; to change
    // tracks, call stopBackgroundMusic() first.
    if (audio.isBackgroundMusicPlaying()) {
        return;
    }
    audio.playBackgroundMusic(path, true);
}

void stopBackgroundMusic() {
    auto& audio = eng::Audio::get();
    if (audio.isBackgroundMusicPlaying()) {
        audio.stopBackgroundMusic();
    }
}

void playEffect(const std::string& path) {
    if (!sound_on()) {
        return;
    }
    auto& audio = eng::Audio::get();
    audio.setEffectsVolume(kVolume);
    audio.playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void stopEffect() {
    eng::Audio::get().stopAllEffects();
}

// The table has static storage and no null at its end, so walk it with effect_file_count().
const char* const* effect_files() {
    return kEffects;
}
int effect_file_count() {
    return kEffectCount;
}

void preloadAllEffect() {
    for (const char* name : kEffects) {
        eng::Audio::get().preloadEffect(name);
    }
}

void releaseAllEffect() {
    for (const char* name : kEffects) {
        eng::Audio::get().unloadEffect(name);
    }
}
