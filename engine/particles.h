#pragma once

#include "engine/node.h"

#include <string>

namespace eng {

// A particle emitter read from the common particle ".plist" format (gravity and radius emitters,
// colours with variance, sizes, life, emission rate, duration, blend function, embedded or named texture).
// A file that cannot be read gives an emitter that emits nothing (and one log line).
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistName);
    ~ParticleSystem() override;

    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    void stopSystem();
    void resetSystem();
    bool isActive() const;
    std::size_t getParticleCount() const;
    bool isLoaded() const { return loaded_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world, Color4B color) override;
    void onEnter() override;

protected:
    ParticleSystem();

private:
    struct Impl;
    Impl* impl_ = nullptr;
    bool autoRemove_ = false;
    bool loaded_ = false;
};

} // namespace eng
