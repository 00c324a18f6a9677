#pragma once

#include <string>

// The game's sound functions. All of them obey the sound switch (byte 1 of ex_cInfo: 1 = on), except
// stopBackgroundMusic and stopEffect, which always stop.

// Starts the track looping unless sound is off or a track is already playing (the playing one continues).
void playBackgroundMusic(const std::string& path);
void stopBackgroundMusic();
// Plays the effect once at volume 0.5.
void playEffect(const std::string& path);
void stopEffect();

// The 34 effects preloaded at launch, in their order.
const char* const* effect_files();
int effect_file_count();
void preloadAllEffect();
void releaseAllEffect();
