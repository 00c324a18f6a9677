// The two firework effects of the class-up celebration, in the common particle ".plist" format, and the soft
// dot they are drawn with ("gfx/firework_dot.png", beside them): a slow wide glow and a burst of sparks
// that falls under gravity.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/paint.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/plist_writer.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

struct Rgba {
    double r, g, b, a;
};

struct Emitter {
    int maxParticles;
    double duration;
    double speed, speedVariance;
    double gravityY;
    double life, lifeVariance;
    double startSize, startSizeVariance, finishSize;
    Rgba start, startVariance, finish, finishVariance;
    double positionVariance;
};

// The prefix forms the keys: "startColor" yields startColorAlpha, startColorBlue and so on.
void addColor(PlistDict& d, const std::string& prefix, const Rgba& c) {
    d.real(prefix + "Alpha", c.a).real(prefix + "Blue", c.b).real(prefix + "Green", c.g).real(prefix + "Red", c.r);
}

// Only what differs between the effects comes from the Emitter. Keys for spin, radial and
// tangential motion are written as zero.
std::string particleFile(const Emitter& e) {
    PlistDict d;
    // A variance of a full turn sends particles in every direction.
    d.real("angle", 90).real("angleVariance", 360);
    d.integer("blendFuncDestination", 1).integer("blendFuncSource", 770);
    d.string("configName", "firework");
    d.real("duration", e.duration);
    // Spreads the whole particle count over the duration: 40 / 0.1 is 400 a second, 160 / 0.08 is
    // 2000. The shortest life, 0.65 seconds, outlasts both durations, so the pool fills before the
    // first particle dies. The duration must not be zero.
    d.real("emissionRate", e.maxParticles / e.duration);
    d.integer("emitterType", 0);
    // Both effects finish at alpha 0 with no alpha variance, so each particle has faded out
    // completely when its life ends.
    addColor(d, "finishColor", e.finish);
    addColor(d, "finishColorVariance", e.finishVariance);
    d.real("finishParticleSize", e.finishSize).real("finishParticleSizeVariance", 0);
    d.real("gravityx", 0).real("gravityy", e.gravityY);
    d.integer("maxParticles", e.maxParticles);
    d.real("maxRadius", 0).real("maxRadiusVariance", 0).real("minRadius", 0).real("minRadiusVariance", 0);
    d.real("particleLifespan", e.life).real("particleLifespanVariance", e.lifeVariance);
    d.real("radialAccelVariance", 0).real("radialAcceleration", 0);
    d.real("rotatePerSecond", 0).real("rotatePerSecondVariance", 0);
    d.real("rotationEnd", 0).real("rotationEndVariance", 0).real("rotationStart", 0).real("rotationStartVariance", 0);
    d.real("sourcePositionVariancex", e.positionVariance).real("sourcePositionVariancey", e.positionVariance);
    d.real("sourcePositionx", 0).real("sourcePositiony", 0);
    d.real("speed", e.speed).real("speedVariance", e.speedVariance);
    addColor(d, "startColor", e.start);
    addColor(d, "startColorVariance", e.startVariance);
    // Particles shrink as they age: from 70 give or take 24 down to 20 in the glow, and from 12
    // give or take 5 down to 3 in the sparks.
    d.real("startParticleSize", e.startSize).real("startParticleSizeVariance", e.startSizeVariance);
    d.real("tangentialAccelVariance", 0).real("tangentialAcceleration", 0);
    // A bare file name, so it must match the picture added in addParticles and both must stay in
    // the same folder.
    d.string("textureFileName", "firework_dot.png");
    return d.document();
}

void addParticleFile(JobList& jobs, const std::string& name, const Emitter& e) {
    // Name and emitter are captured by copy, since the Emitter passed in is a temporary that is
    // gone once the statement in addParticles ends.
    jobs.add(name, [name, e](OutputDir& out) {
        const std::string xml = particleFile(e);
        out.write(name, Bytes(xml.begin(), xml.end()));
    });
}

} // namespace

void addParticles(JobList& jobs) {
    // The glow behind the burst: few large warm particles that swell out slowly and fade.
    addParticleFile(jobs, "gfx/effect_plist_firecrackerbg.plist",
                    {40,
                     0.1,
                     45,
                     20,
                     -15,
                     0.9,
                     0.25,
                     70,
                     24,
                     20,
                     {1.0, 0.75, 0.35, 0.55},
                     {0.0, 0.2, 0.2, 0.1},
                     {1.0, 0.35, 0.1, 0.0},
                     {0.0, 0.1, 0.1, 0.0},
                     6});
    // The sparks: many small bright particles of every colour, flung out and falling.
    addParticleFile(jobs, "gfx/effect_plist_firecracker.plist",
                    {160,
                     0.08,
                     170,
                     55,
                     -140,
                     1.1,
                     0.35,
                     12,
                     5,
                     3,
                     {0.85, 0.75, 0.55, 1.0},
                     {0.15, 0.25, 0.45, 0.0},
                     {1.0, 0.55, 0.25, 0.0},
                     {0.0, 0.3, 0.3, 0.0},
                     3});
    // The radius of 16 just reaches the edges of the 32 by 32 picture, and beyond the last stop
    // the gradient stays clear, so the corners are empty. Every stop is white and only alpha
    // falls, leaving the colour to the particles. Halfway out, alpha is about 0.42, between the
    // stops at 0.25 and 0.6.
    addPicture(jobs, "gfx/firework_dot.png", 32, 32, [](const Canvas& c) {
        Pattern::radial(
            16, 16, 0, 16,
            {{0, hex(0xffffff)}, {0.25, hex(0xffffff, 0.85)}, {0.6, hex(0xffffff, 0.25)}, {1, hex(0xffffff, 0)}})
            .set(c.cr());
        cairo_paint(c.cr());
    });
}

} // namespace assetgen
