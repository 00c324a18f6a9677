#pragma once

#include <string>

namespace eng {

// Sound effects and one looping music track through SDL_mixer. With no audio device (headless) every
// call still keeps its bookkeeping so that tests can see what would play.
class Audio {
public:
    static Audio& get();

    bool preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    // Returns an id (0 when nothing could be played).
    unsigned playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopAllEffects();
    void setEffectsVolume(float v); // 0..1
    float getEffectsVolume() const;

    void playBackgroundMusic(const std::string& name, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True from play until stop, paused or not (like the mixer's own "playing music"); false once a track
    // that was not looping has ended.
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const;
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const;

    // Bookkeeping for tests and the harness.
    // The track last started, empty once stopped.
    const std::string& currentMusic() const;
    unsigned effectsPlayed() const;
    const std::string& lastEffect() const;
    bool isEffectLoaded(const std::string& name) const;

    // Opens the device (SDL's dummy driver when SDL_AUDIODRIVER says so); withDevice false keeps
    // bookkeeping only. Called by the application runner. close() unloads everything.
    bool open(bool withDevice);
    void close();
    bool hasDevice() const;
    // How long one buffer of the open device lasts (0 without a device): a close waits up to three of them.
    double deviceBufferSeconds() const;
};

} // namespace eng
