/*
 * Loads a particle file into an emitter, then simulates and draws its particles.
 * ParticleSystem::create fills an EmitterConfig, finds a picture and marks the system loaded;
 * until then update, draw and resetSystem return at once. Once per frame update spends the elapsed
 * time on new particles, moves the live ones and drops the dead, and draw turns each particle with
 * a positive size into one textured quad. Particles are kept relative to the node and meet its
 * world transform only in draw, so moving the node carries its live particles along.
 */
#include "engine/particles.h"

#include "engine/encoded_data.h"
#include "engine/file_system.h"
#include "engine/plist.h"
#include "engine/renderer.h"
#include "engine/texture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

namespace eng {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr int MaxParticlesAllowed = 10000;
constexpr int GlOne = 1;

struct RGBA {
    float r = 0, g = 0, b = 0, a = 0;
};

// The emitter as the particle file describes it.
struct EmitterConfig {
    int maxParticles = 0;
    float duration = -1; // -1: emits until stopped
    bool radiusMode = false;
    // A Var field is the largest deviation either way from its partner: angle 90 with angleVar 10
    // gives 80 to 100 degrees.
    float angle = 0, angleVar = 0;
    float speed = 0, speedVar = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    float life = 0, lifeVar = 0;
    float startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    RGBA startColor, startColorVar, endColor, endColorVar;
    Vec2 positionVar;
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    float emissionRate = 0;
    bool additive = false;
};

// One live particle. The delta fields are changes per second, worked out once at birth from the
// start value, the end value and the lifetime. In gravity mode dir is the velocity, speed
// included.
struct Particle {
    Vec2 pos;
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0; // radius mode
    RGBA color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
};

// Every emitter draws from its own generator: the game's rand() sequence must not move.
std::minstd_rand& seedSource() {
    // The fixed seed makes the n-th emitter created in a run get the same random sequence every
    // time. An emitter whose file fails to load uses up a seed as well.
    static std::minstd_rand source(20240601u);
    return source;
}

float num(const PlistValue& d, const char* key, float fallback = 0) {
    const PlistValue* v = d.find(key);
    return v != nullptr ? float(v->number(fallback)) : fallback;
}

// Builds four keys with the channel between the two parts: "startColor" and "Variance" give
// "startColorRedVariance" and so on. A missing channel reads as 0, alpha included.
RGBA colorOf(const PlistValue& d, const std::string& prefix, const std::string& suffix = "") {
    return {num(d, (prefix + "Red" + suffix).c_str()), num(d, (prefix + "Green" + suffix).c_str()),
            num(d, (prefix + "Blue" + suffix).c_str()), num(d, (prefix + "Alpha" + suffix).c_str())};
}

EmitterConfig readConfig(const PlistValue& d) {
    EmitterConfig c;
    // A negative count becomes 0 and a huge one is capped, which bounds both the memory reserved
    // in create and the work done per frame.
    c.maxParticles = std::clamp(int(num(d, "maxParticles")), 0, MaxParticlesAllowed);
    // A missing duration counts as endless. update treats any negative value that way, not just
    // -1.
    c.duration = num(d, "duration", -1);
    c.radiusMode = int(num(d, "emitterType")) == 1;
    c.angle = num(d, "angle");
    c.angleVar = num(d, "angleVariance");
    c.speed = num(d, "speed");
    c.speedVar = num(d, "speedVariance");
    c.gravity = {num(d, "gravityx"), num(d, "gravityy")};
    c.radialAccel = num(d, "radialAcceleration");
    c.radialAccelVar = num(d, "radialAccelVariance");
    c.tangentialAccel = num(d, "tangentialAcceleration");
    c.tangentialAccelVar = num(d, "tangentialAccelVariance");
    c.life = std::max(0.0f, num(d, "particleLifespan"));
    c.lifeVar = num(d, "particleLifespanVariance");
    c.startSize = num(d, "startParticleSize");
    c.startSizeVar = num(d, "startParticleSizeVariance");
    // The default is negative on purpose: without a finish size, emit keeps each particle at its
    // start size.
    c.endSize = num(d, "finishParticleSize", -1);
    c.endSizeVar = num(d, "finishParticleSizeVariance");
    c.startSpin = num(d, "rotationStart");
    c.startSpinVar = num(d, "rotationStartVariance");
    c.endSpin = num(d, "rotationEnd");
    c.endSpinVar = num(d, "rotationEndVariance");
    c.startColor = colorOf(d, "startColor");
    c.startColorVar = colorOf(d, "startColor", "Variance");
    c.endColor = colorOf(d, "finishColor");
    c.endColorVar = colorOf(d, "finishColor", "Variance");
    c.positionVar = {num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey")};
    c.maxRadius = num(d, "maxRadius");
    c.maxRadiusVar = num(d, "maxRadiusVariance");
    c.minRadius = num(d, "minRadius");
    c.minRadiusVar = num(d, "minRadiusVariance");
    c.rotatePerSecond = num(d, "rotatePerSecond");
    c.rotatePerSecondVar = num(d, "rotatePerSecondVariance");
    // Without a positive rate, one is derived that keeps the emitter about full: 100 particles
    // living 2 seconds give 50 per second. A zero life would divide by zero, so the particle count
    // itself serves as the rate.
    float rate = num(d, "emissionRate");
    if (rate > 0) {
        c.emissionRate = rate;
    } else {
        c.emissionRate = c.life > 0 ? float(c.maxParticles) / c.life : float(c.maxParticles);
    }
    // Only the destination factor decides the blending; any value other than GlOne, the default
    // included, gives ordinary blending.
    c.additive = int(num(d, "blendFuncDestination", 771)) == GlOne;
    return c;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

// The state behind ParticleSystem. It owns one reference to the texture, which is null only when
// loading failed.
struct ParticleSystem::Impl {
    EmitterConfig config;
    std::vector<Particle> particles;
    Texture* texture = nullptr;
    std::minstd_rand rng{seedSource()()};
    // Seconds of emission time saved up but not yet spent on particles.
    float emitCounter = 0;
    float elapsed = 0;
    bool active = false;

    ~Impl() {
        if (texture != nullptr) {
            texture->release();
        }
    }

    // Uniform in [-1, 1].
    float spread() { return float(rng() - rng.min()) / float(rng.max() - rng.min()) * 2.0f - 1.0f; }

    // Creates one particle from the config, drawing a fresh random number for each varied value.
    // The order of the spread() calls is part of the result: reordering them changes what a given
    // seed produces.
    void emit() {
        const EmitterConfig& c = config;
        Particle p;
        p.timeToLive = std::max(0.0f, c.life + c.lifeVar * spread());
        // The rates below divide by the lifetime, so a particle without one is never born. The
        // caller still pays for the attempt, which keeps its loop finite.
        if (p.timeToLive <= 0) {
            return;
        }
        p.pos = {c.positionVar.x * spread(), c.positionVar.y * spread()};
        RGBA start{clamp01(c.startColor.r + c.startColorVar.r * spread()),
                   clamp01(c.startColor.g + c.startColorVar.g * spread()),
                   clamp01(c.startColor.b + c.startColorVar.b * spread()),
                   clamp01(c.startColor.a + c.startColorVar.a * spread())};
        RGBA end{clamp01(c.endColor.r + c.endColorVar.r * spread()), clamp01(c.endColor.g + c.endColorVar.g * spread()),
                 clamp01(c.endColor.b + c.endColorVar.b * spread()),
                 clamp01(c.endColor.a + c.endColorVar.a * spread())};
        float t = p.timeToLive;
        p.color = start;
        // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
        p.deltaColor = {(end.r - start.r) / t, (end.g - start.g) / t, (end.b - start.b) / t, (end.a - start.a) / t};
        p.size = std::max(0.0f, c.startSize + c.startSizeVar * spread());
        // A finish size of -1 keeps the start size.
        float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVar * spread());
        p.deltaSize = (endSize - p.size) / t;
        p.rotation = c.startSpin + c.startSpinVar * spread();
        float endRotation = c.endSpin + c.endSpinVar * spread();
        p.deltaRotation = (endRotation - p.rotation) / t;
        float a = (c.angle + c.angleVar * spread()) * Pi / 180.0f;
        if (!c.radiusMode) {
            float speed = c.speed + c.speedVar * spread();
            p.dir = {std::cos(a) * speed, std::sin(a) * speed};
            p.radialAccel = c.radialAccel + c.radialAccelVar * spread();
            p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * spread();
        } else {
            // Radius mode runs from maxRadius at birth to minRadius at death: 100 to 20 over 2
            // seconds is -40 per second.
            float startRadius = c.maxRadius + c.maxRadiusVar * spread();
            float endRadius = c.minRadius + c.minRadiusVar * spread();
            p.radius = startRadius;
            p.deltaRadius = (endRadius - startRadius) / t;
            p.angle = a;
            // Held in radians per second, because advance adds it straight to angle, which is in
            // radians: 90 in the file becomes about 1.57.
            p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * spread()) * Pi / 180.0f;
            // Replaces the random offset set above, so positionVar has no effect in this mode. The
            // minus signs put angle 0 on the left: radius 10 gives (-10, 0).
            p.pos = {-std::cos(a) * p.radius, -std::sin(a) * p.radius};
        }
        particles.push_back(p);
    }

    // Moves one particle by dt seconds. Gravity mode integrates forces, while radius mode
    // recomputes the position from angle and radius.
    void advance(Particle& p, float dt) {
        if (!config.radiusMode) {
            Vec2 radial;
            float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            // A particle exactly at the emitter's origin has no outward direction, and the test
            // avoids dividing by zero.
            if (len > 0) {
                radial = {p.pos.x / len, p.pos.y / len};
            }
            // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0,
            // tangentialAccel). It must be taken before the next line scales radial, which has to
            // be a unit vector here.
            Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
            radial = radial * p.radialAccel;
            Vec2 accel = radial + tangential + config.gravity;
            // Velocity changes first and the position then uses the new velocity; swapping the two
            // lines would alter the paths.
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        // Keeps the channels within 0 to 1, which draw relies on when it converts them to bytes.
        p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
        p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
        p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
        p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
};

ParticleSystem::ParticleSystem() : impl_(new Impl) {}

ParticleSystem::~ParticleSystem() {
    delete impl_;
}

// Returns an emitter even when the file is missing or malformed; it then stays unloaded and
// inactive, and the problem is logged.
ParticleSystem* ParticleSystem::create(const std::string& plistName) {
    auto* system = new ParticleSystem();
    auto bytes = FileSystem::get().readResource(plistName);
    if (!bytes) {
        AssetLog::get().reportMissing(plistName, "no such particle file");
        return system;
    }
    std::string error;
    auto root = parsePlist(std::string(bytes->begin(), bytes->end()), error);
    if (!root || !root->isDict()) {
        AssetLog::get().reportMissing(plistName, root ? "not a particle dictionary" : error);
        return system;
    }
    Impl& impl = *system->impl_;
    impl.config = readConfig(*root);

    // The picture: a file next to the particle file, else the one embedded in it (gzip, base64).
    std::string textureName;
    if (const PlistValue* v = root->find("textureFileName"); v != nullptr && !v->string().empty()) {
        // The name is relative to the particle file: "fx/fire.plist" naming "../img/spark.png"
        // gives "img/spark.png".
        textureName = (std::filesystem::path(plistName).parent_path() / v->string()).lexically_normal().string();
    }
    Texture* texture = nullptr;
    if (!textureName.empty() && FileSystem::get().resourceExists(textureName)) {
        texture = TextureCache::get().addImage(textureName);
    } else if (const PlistValue* data = root->find("textureImageData"); data != nullptr && !data->string().empty()) {
        auto packed = decodeBase64(data->string());
        auto unpacked = packed ? inflateData(*packed) : std::nullopt;
        // Names the first decoding step that failed; it stays empty when both worked, and a
        // picture that cannot be read sets it below.
        std::string why = !packed ? "embedded picture is not base64" : !unpacked ? "embedded picture is not gzip" : "";
        if (unpacked) {
            texture = Texture::createFromBytes(*unpacked, plistName);
            if (texture == nullptr) {
                why = "embedded picture cannot be decoded";
            }
        }
        if (texture == nullptr) {
            AssetLog::get().reportMissing(plistName, why);
        }
    } else {
        AssetLog::get().reportMissing(textureName.empty() ? plistName : textureName, "no particle picture");
    }
    // A missing picture does not stop the emitter: it runs with the placeholder, so draw has a
    // texture to use.
    if (texture == nullptr) {
        texture = TextureCache::get().getPlaceholder();
    }
    // Balanced by the release in ~Impl.
    texture->retain();
    impl.texture = texture;
    impl.particles.reserve(std::size_t(impl.config.maxParticles));
    impl.active = true;
    system->loaded_ = true;
    return system;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Ends emission only; live particles go on moving until their time is up.
void ParticleSystem::stopSystem() {
    impl_->active = false;
    impl_->elapsed = impl_->config.duration;
    impl_->emitCounter = 0;
}

// Starts over at once, discarding the live particles. An unloaded emitter is left inactive.
void ParticleSystem::resetSystem() {
    if (!loaded_) {
        return;
    }
    impl_->active = true;
    impl_->elapsed = 0;
    impl_->emitCounter = 0;
    impl_->particles.clear();
}

bool ParticleSystem::isActive() const {
    return impl_->active;
}

std::size_t ParticleSystem::getParticleCount() const {
    return impl_->particles.size();
}

// Emits before it advances, so a new particle already ages and moves by this frame's dt.
void ParticleSystem::update(float dt) {
    if (!loaded_ || dt <= 0) {
        return;
    }
    Impl& impl = *impl_;
    const EmitterConfig& c = impl.config;
    if (impl.active && c.emissionRate > 0) {
        float rate = 1.0f / c.emissionRate;
        // Time is saved only while there is room, so a full emitter does not build up a burst for
        // later.
        if (int(impl.particles.size()) < c.maxParticles) {
            impl.emitCounter += dt;
        }
        // At 50 per second a particle costs 0.02 s: a frame of 0.05 s emits two and carries 0.01 s
        // over to the next.
        while (int(impl.particles.size()) < c.maxParticles && impl.emitCounter > rate) {
            impl.emit();
            impl.emitCounter -= rate;
        }
        impl.elapsed += dt;
        // A duration of 0 therefore emits during a single update and then stops.
        if (c.duration >= 0 && impl.elapsed > c.duration) {
            stopSystem();
        }
    }
    for (std::size_t i = 0; i < impl.particles.size();) {
        Particle& p = impl.particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            impl.advance(p, dt);
            ++i;
        } else {
            // Fills the gap with the last particle instead of shifting the rest. The index stays
            // put so that the moved particle gets its own step; particle order, and so drawing
            // order, is not kept.
            p = impl.particles.back();
            impl.particles.pop_back();
        }
    }
    // Waits until the last particle has died, so an effect fades out fully before its node leaves
    // the tree.
    if (!impl.active && impl.particles.empty() && autoRemove_ && getParent() != nullptr) {
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, Color4B color) {
    if (!loaded_ || impl_->particles.empty()) {
        return;
    }
    Texture* t = impl_->texture;
    Size ts = t->getContentSize();
    // Corners run bottom left, bottom right, top right, top left, matching offsets below. Texture
    // coordinates are in the texture's content size with y pointing down, hence the full height at
    // the bottom.
    Vec2 uv[4] = {{0, ts.height}, {ts.width, ts.height}, {ts.width, 0}, {0, 0}};
    for (const Particle& p : impl_->particles) {
        if (p.size <= 0) {
            continue;
        }
        float h = p.size / 2;
        float r = p.rotation * Pi / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        // Clockwise rotation of the quad's corners about the particle's centre.
        const Vec2 offsets[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 o = offsets[i];
            // The particle's own turn comes before the world transform, so the node's scale and
            // rotation act on the quad too. At 90 degrees the corner (h, h) goes to (h, -h).
            corners[i] = world.apply({p.pos.x + o.x * cs + o.y * sn, p.pos.y - o.x * sn + o.y * cs});
        }
        // Particle channels are 0 to 1 and the inherited tint 0 to 255, so the product is already
        // a byte value: 0.5 times 200 gives 100.
        Color4B c{std::uint8_t(std::lround(p.color.r * color.r)), std::uint8_t(std::lround(p.color.g * color.g)),
                  std::uint8_t(std::lround(p.color.b * color.b)), std::uint8_t(std::lround(p.color.a * color.a))};
        renderer.drawQuad(t, corners, uv, c, impl_->config.additive);
    }
}

} // namespace eng
