#include "engine/audio.h"

#include "engine/file_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace eng {

namespace {

enum class MusicState { Stopped, Playing, Paused };

struct AudioState {
    bool device = false; // a mixer device (real or dummy) is open
    bool subsystemStarted = false;
    // Loaded effects; the chunk is null when there is no device (the file was found, nothing decoded).
    std::map<std::string, Mix_Chunk*> effects;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    std::string musicName;
    Mix_Music* music = nullptr; // kept after a stop so that the same track starts again without reloading
    MusicState musicState = MusicState::Stopped;
    unsigned nextEffectId = 1;
    unsigned effectsPlayed = 0;
    std::string lastEffect;
};

AudioState& audio() {
    // Never destroyed: what it holds stays valid for code that runs during exit.
    static AudioState* s = new AudioState;
    return *s;
}

// Decodes a whole effect. The file is opened and closed here: the mixer leaks it when the data is no sound.
Mix_Chunk* loadChunk(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    return chunk;
}

int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void freeMusic() {
    if (audio().music != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(audio().music);
        audio().music = nullptr;
    }
}

} // namespace

Audio& Audio::get() {
    static Audio instance;
    return instance;
}

bool Audio::open(bool withDevice) {
    if (audio().device) {
        return true;
    }
    if (!withDevice) {
        return true; // bookkeeping only
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "[audio] no audio: " << SDL_GetError() << "\n";
        return false;
    }
    audio().subsystemStarted = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::cerr << "[audio] cannot open the audio device: " << Mix_GetError() << "\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio().subsystemStarted = false;
        return false;
    }
    Mix_AllocateChannels(32);
    audio().device = true;
    // Effects noted while there was no device are decoded now.
    for (auto& [name, chunk] : audio().effects) {
        if (chunk == nullptr) {
            chunk = loadChunk(FileSystem::get().fullPathForResource(name));
        }
    }
    return true;
}

void Audio::close() {
    freeMusic();
    audio().musicName.clear();
    audio().musicState = MusicState::Stopped;
    if (audio().device) {
        Mix_HaltChannel(-1);
    }
    for (auto& [name, chunk] : audio().effects) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    audio().effects.clear();
    if (audio().device) {
        Mix_CloseAudio();
        Mix_Quit();
        audio().device = false;
    }
    if (audio().subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio().subsystemStarted = false;
    }
}

bool Audio::preloadEffect(const std::string& name) {
    if (audio().effects.count(name) != 0) {
        return true;
    }
    std::string path = FileSystem::get().fullPathForResource(name);
    if (path.empty()) {
        AssetLog::get().reportMissing(name, "no such sound");
        return false;
    }
    Mix_Chunk* chunk = nullptr;
    if (audio().device) {
        chunk = loadChunk(path);
        if (chunk == nullptr) {
            AssetLog::get().reportMissing(name, std::string("not a sound: ") + Mix_GetError());
            return false;
        }
    }
    audio().effects[name] = chunk;
    return true;
}

void Audio::unloadEffect(const std::string& name) {
    auto it = audio().effects.find(name);
    if (it == audio().effects.end()) {
        return;
    }
    if (it->second != nullptr) {
        // A chunk may not be freed while a channel plays it.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) {
                Mix_HaltChannel(ch);
            }
        }
        Mix_FreeChunk(it->second);
    }
    audio().effects.erase(it);
}

unsigned Audio::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    (void)pitch; // SDL_mixer plays at the recorded pitch; the game only asks for 1.0
    if (!preloadEffect(name)) {
        return 0;
    }
    unsigned id = audio().nextEffectId++;
    audio().effectsPlayed++;
    audio().lastEffect = name;
    Mix_Chunk* chunk = audio().effects[name];
    if (chunk != nullptr) {
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) {
            Mix_Volume(channel, mixVolume(audio().effectsVolume * gain));
            float p = std::clamp(pan, -1.0f, 1.0f);
            Mix_SetPanning(channel, Uint8(std::lround(127 * (1 - p))), Uint8(std::lround(127 * (1 + p))));
        }
    }
    return id;
}

void Audio::stopAllEffects() {
    if (audio().device) {
        Mix_HaltChannel(-1);
    }
}

void Audio::setEffectsVolume(float v) {
    audio().effectsVolume = std::clamp(v, 0.0f, 1.0f);
    if (audio().device) {
        Mix_Volume(-1, mixVolume(audio().effectsVolume));
    }
}

float Audio::getEffectsVolume() const {
    return audio().effectsVolume;
}

void Audio::playBackgroundMusic(const std::string& name, bool loop) {
    std::string path = FileSystem::get().fullPathForResource(name);
    if (path.empty()) {
        AssetLog::get().reportMissing(name, "no such music");
        return;
    }
    if (audio().device) {
        if (audio().music == nullptr || audio().musicName != name) {
            freeMusic();
            audio().music = Mix_LoadMUS(path.c_str());
            if (audio().music == nullptr) {
                AssetLog::get().reportMissing(name, std::string("not music: ") + Mix_GetError());
                audio().musicName.clear();
                audio().musicState = MusicState::Stopped;
                return;
            }
        }
        Mix_VolumeMusic(mixVolume(audio().musicVolume));
        Mix_PlayMusic(audio().music, loop ? -1 : 1);
    }
    audio().musicName = name;
    audio().musicState = MusicState::Playing;
}

void Audio::stopBackgroundMusic() {
    if (audio().device) {
        Mix_HaltMusic();
    }
    audio().musicState = MusicState::Stopped;
}

void Audio::pauseBackgroundMusic() {
    if (audio().musicState != MusicState::Playing) {
        return;
    }
    if (audio().device) {
        Mix_PauseMusic();
    }
    audio().musicState = MusicState::Paused;
}

void Audio::resumeBackgroundMusic() {
    if (audio().musicState != MusicState::Paused) {
        return;
    }
    if (audio().device) {
        Mix_ResumeMusic();
    }
    audio().musicState = MusicState::Playing;
}

bool Audio::isBackgroundMusicPlaying() const {
    if (audio().musicState == MusicState::Stopped) {
        return false;
    }
    // A track that was not looping ends by itself.
    if (audio().device && audio().musicState == MusicState::Playing && !Mix_PlayingMusic()) {
        return false;
    }
    return true;
}

void Audio::setBackgroundMusicVolume(float v) {
    audio().musicVolume = std::clamp(v, 0.0f, 1.0f);
    if (audio().device) {
        Mix_VolumeMusic(mixVolume(audio().musicVolume));
    }
}

float Audio::getBackgroundMusicVolume() const {
    return audio().musicVolume;
}

const std::string& Audio::currentMusic() const {
    static const std::string none;
    return audio().musicState == MusicState::Stopped ? none : audio().musicName;
}

unsigned Audio::effectsPlayed() const {
    return audio().effectsPlayed;
}

const std::string& Audio::lastEffect() const {
    return audio().lastEffect;
}

bool Audio::isBackgroundMusicPaused() const {
    return audio().musicState == MusicState::Paused;
}

bool Audio::hasDevice() const {
    return audio().device;
}

bool Audio::isEffectLoaded(const std::string& name) const {
    return audio().effects.count(name) != 0;
}

} // namespace eng
