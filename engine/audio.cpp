#include "engine/audio.h"

#include "engine/file_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace eng {

namespace {

enum class MusicState { Stopped, Playing, Paused };

// One effect's decoded sound. Effects in a format we know are decoded on the decoder thread in the order they
// were preloaded (one asked to play goes to the front); a play asked for before its effect is ready is kept
// and started by the decoder the moment the effect is ready, so no frame waits for a decode.
struct EffectSlot {
    std::string name;
    std::string path;
    Mix_Chunk* chunk = nullptr;
    bool decoded = false;  // chunk is set, or the decode failed (chunk null)
    bool unloaded = false; // dropped while the decoder worked on it: the decoder frees the chunk
    struct Play {
        int loops; // 0 once, -1 for ever
        int volume;
        Uint8 left, right;
    };
    std::vector<Play> waiting; // plays asked for before the effect was ready
};

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 2048;
constexpr int kDummyBufferFrames = 128; // about 3 ms (SDL needs at least 1 ms, or its thread never sleeps)

struct AudioState {
    bool device = false; // a mixer device (real or dummy) is open
    double bufferSeconds = 0.0;
    bool subsystemStarted = false;
    // Loaded effects; without a device the slot only notes that the file was found.
    std::map<std::string, std::shared_ptr<EffectSlot>> effects;
    std::set<std::string> refused; // effects that turned out to be no sound: not tried again
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    std::string musicName;
    Mix_Music* music = nullptr; // kept after a stop so that the same track starts again without reloading
    MusicState musicState = MusicState::Stopped;
    unsigned nextEffectId = 1;
    unsigned effectsPlayed = 0;
    std::string lastEffect;

    // The decoder thread and what it shares with the frame thread, all under `lock`.
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::shared_ptr<EffectSlot>> toDecode;
    bool stopDecoder = false;
    // An SDL thread, so that SDL's per-thread data (the last error text of a failed decode) goes with it.
    SDL_Thread* decoder = nullptr;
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

// Ogg and WAV files are decoded on the decoder thread; anything else at once, so that a file that is no sound
// at all is refused by the preload itself.
bool decodesLater(const std::string& path) {
    char magic[4] = {};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    const bool read = std::fread(magic, 1, 4, f) == 4;
    std::fclose(f);
    return read && (std::memcmp(magic, "OggS", 4) == 0 || std::memcmp(magic, "RIFF", 4) == 0);
}

void startChannel(Mix_Chunk* chunk, const EffectSlot::Play& play) {
    int channel = Mix_PlayChannel(-1, chunk, play.loops);
    if (channel >= 0) {
        Mix_Volume(channel, play.volume);
        Mix_SetPanning(channel, play.left, play.right);
    }
}

void decoderLoop() {
    AudioState& a = audio();
    std::unique_lock held(a.lock);
    for (;;) {
        a.wake.wait(held, [&a] { return a.stopDecoder || !a.toDecode.empty(); });
        if (a.stopDecoder) {
            return;
        }
        std::shared_ptr<EffectSlot> slot = a.toDecode.front();
        a.toDecode.pop_front();
        held.unlock();
        Mix_Chunk* chunk = loadChunk(slot->path);
        held.lock();
        if (slot->unloaded) {
            if (chunk != nullptr) {
                Mix_FreeChunk(chunk);
            }
            continue;
        }
        slot->chunk = chunk;
        slot->decoded = true;
        if (chunk != nullptr) {
            for (const EffectSlot::Play& play : slot->waiting) {
                startChannel(chunk, play);
            }
        }
        slot->waiting.clear();
    }
}

int decoderMain(void*) {
    decoderLoop();
    return 0;
}

// Hands the effect to the decoder thread, starting the thread the first time; decodes it at once when no
// thread can be started.
void decodeLater(const std::shared_ptr<EffectSlot>& slot) {
    AudioState& a = audio();
    if (a.decoder == nullptr) {
        a.stopDecoder = false;
        a.decoder = SDL_CreateThread(decoderMain, "effect decoder", nullptr);
        if (a.decoder == nullptr) {
            slot->chunk = loadChunk(slot->path);
            slot->decoded = true;
            return;
        }
    }
    {
        std::lock_guard held(a.lock);
        a.toDecode.push_back(slot);
    }
    a.wake.notify_one();
}

void stopDecoder() {
    AudioState& a = audio();
    if (a.decoder == nullptr) {
        return;
    }
    {
        std::lock_guard held(a.lock);
        a.stopDecoder = true;
        a.toDecode.clear();
    }
    a.wake.notify_one();
    SDL_WaitThread(a.decoder, nullptr);
    a.decoder = nullptr;
}

// Reports (on the frame thread) and forgets the effects the decoder could not decode.
void forgetFailedEffects() {
    std::vector<std::string> failed;
    {
        std::lock_guard held(audio().lock);
        for (auto it = audio().effects.begin(); it != audio().effects.end();) {
            if (it->second->decoded && it->second->chunk == nullptr) {
                failed.push_back(it->first);
                audio().refused.insert(it->first);
                it = audio().effects.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const std::string& name : failed) {
        AssetLog::get().reportMissing(name, "not a sound");
    }
}

// Decodes the effect now or on the decoder thread; false (and a report) when it is no sound.
bool loadEffect(const std::shared_ptr<EffectSlot>& slot) {
    if (decodesLater(slot->path)) {
        decodeLater(slot);
        return true;
    }
    slot->chunk = loadChunk(slot->path);
    slot->decoded = true;
    if (slot->chunk == nullptr) {
        AssetLog::get().reportMissing(slot->name, std::string("not a sound: ") + Mix_GetError());
        return false;
    }
    return true;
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
    // SDL's dummy device plays nothing, but its thread sleeps one buffer's length at a time and two more
    // before it lets a close return: with the usual buffer every headless run would wait over 100 ms at its
    // end. Its buffer is kept a few milliseconds long instead.
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool dummy = driver != nullptr && std::strcmp(driver, "dummy") == 0;
    const int bufferFrames = dummy ? kDummyBufferFrames : kBufferFrames;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, bufferFrames) != 0) {
        std::cerr << "[audio] cannot open the audio device: " << Mix_GetError() << "\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio().subsystemStarted = false;
        return false;
    }
    Mix_AllocateChannels(32);
    audio().device = true;
    int frequency = 0;
    Mix_QuerySpec(&frequency, nullptr, nullptr);
    audio().bufferSeconds = frequency > 0 ? double(bufferFrames) / frequency : 0.0;
    // Effects noted while there was no device are decoded now.
    std::vector<std::string> refused;
    for (auto& [name, slot] : audio().effects) {
        if (!loadEffect(slot)) {
            refused.push_back(name);
        }
    }
    for (const std::string& name : refused) {
        audio().effects.erase(name);
    }
    return true;
}

void Audio::close() {
    freeMusic();
    audio().musicName.clear();
    audio().musicState = MusicState::Stopped;
    stopDecoder();
    if (audio().device) {
        Mix_HaltChannel(-1);
    }
    for (auto& [name, slot] : audio().effects) {
        if (slot->chunk != nullptr) {
            Mix_FreeChunk(slot->chunk);
        }
    }
    audio().effects.clear();
    audio().refused.clear();
    if (audio().device) {
        Mix_CloseAudio();
        Mix_Quit();
        audio().device = false;
        audio().bufferSeconds = 0.0;
    }
    if (audio().subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio().subsystemStarted = false;
    }
}

bool Audio::preloadEffect(const std::string& name) {
    forgetFailedEffects();
    if (audio().effects.count(name) != 0) {
        return true;
    }
    if (audio().refused.count(name) != 0) {
        return false;
    }
    std::string path = FileSystem::get().fullPathForResource(name);
    if (path.empty()) {
        AssetLog::get().reportMissing(name, "no such sound");
        return false;
    }
    auto slot = std::make_shared<EffectSlot>();
    slot->name = name;
    slot->path = path;
    if (audio().device && !loadEffect(slot)) {
        audio().refused.insert(name);
        return false;
    }
    audio().effects[name] = slot;
    return true;
}

void Audio::unloadEffect(const std::string& name) {
    auto it = audio().effects.find(name);
    if (it == audio().effects.end()) {
        return;
    }
    std::shared_ptr<EffectSlot> slot = it->second;
    audio().effects.erase(it);
    std::lock_guard held(audio().lock);
    auto queued = std::find(audio().toDecode.begin(), audio().toDecode.end(), slot);
    if (queued != audio().toDecode.end()) {
        audio().toDecode.erase(queued);
        return;
    }
    if (!slot->decoded) {
        slot->unloaded = true; // the decoder has it now and frees what it makes
        return;
    }
    if (slot->chunk != nullptr) {
        // A chunk may not be freed while a channel plays it.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == slot->chunk) {
                Mix_HaltChannel(ch);
            }
        }
        Mix_FreeChunk(slot->chunk);
        slot->chunk = nullptr;
    }
}

unsigned Audio::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    (void)pitch; // SDL_mixer plays at the recorded pitch; the game only asks for 1.0
    if (!preloadEffect(name)) {
        return 0;
    }
    unsigned id = audio().nextEffectId++;
    audio().effectsPlayed++;
    audio().lastEffect = name;
    if (!audio().device) {
        return id;
    }
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const EffectSlot::Play play{loop ? -1 : 0, mixVolume(audio().effectsVolume * gain),
                                Uint8(std::lround(127 * (1 - p))), Uint8(std::lround(127 * (1 + p)))};
    std::shared_ptr<EffectSlot> slot = audio().effects[name];
    std::lock_guard held(audio().lock);
    if (slot->decoded) {
        if (slot->chunk != nullptr) {
            startChannel(slot->chunk, play);
        }
        return id;
    }
    // Not decoded yet: it plays the moment it is, and is decoded next.
    slot->waiting.push_back(play);
    auto queued = std::find(audio().toDecode.begin(), audio().toDecode.end(), slot);
    if (queued != audio().toDecode.end()) {
        audio().toDecode.erase(queued);
        audio().toDecode.push_front(slot);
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

double Audio::deviceBufferSeconds() const {
    return audio().bufferSeconds;
}

bool Audio::hasDevice() const {
    return audio().device;
}

bool Audio::isEffectLoaded(const std::string& name) const {
    return audio().effects.count(name) != 0;
}

} // namespace eng
