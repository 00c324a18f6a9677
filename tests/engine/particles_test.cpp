/*
 * Loads particle emitters from small property lists written on the spot and steps them by hand
 * with a fixed time step. Checks cover the number of live particles over time, the pixels they
 * leave, and what becomes of broken files or pictures. The helpers at the top build the property
 * list and pack an embedded picture the way the loader unpacks it, base64 around gzip. Failures to
 * load are observed through the asset log, which gathers names across loads and must be cleared
 * between cases.
 */
#include "engine/encoded_data.h"
#include "engine/particles.h"

#include "platform_fixture.h"

#include <zlib.h>

#include <cstdlib>

using namespace eng;
using namespace test_support;

namespace {

// The caller's text goes inside the dictionary, usually to name or embed the picture. Fifty
// particles living one second give 50 a second for half a second. The green and blue finish
// colours are left out, so each load also covers missing keys.
std::string emitter(const std::string& extra, int emitterType = 0) {
    return "<plist><dict>"
           "<key>maxParticles</key><integer>50</integer>"
           "<key>duration</key><real>0.5</real>"
           "<key>emitterType</key><integer>" +
           std::to_string(emitterType) +
           "</integer>"
           "<key>particleLifespan</key><real>1.0</real><key>particleLifespanVariance</key><real>0</real>"
           "<key>speed</key><real>100</real><key>angle</key><real>90</real><key>angleVariance</key><real>30</real>"
           "<key>gravityx</key><real>0</real><key>gravityy</key><real>-50</real>"
           "<key>startParticleSize</key><real>8</real><key>finishParticleSize</key><real>2</real>"
           "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>"
           "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
           "<key>finishColorRed</key><real>1</real><key>finishColorAlpha</key><real>0</real>"
           "<key>maxRadius</key><real>60</real><key>minRadius</key><real>0</real>"
           "<key>rotatePerSecond</key><real>90</real>"
           "<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>" +
           extra + "</dict></plist>";
}

// Turns three bytes into four characters of six bits: {1, 2, 3} becomes "AQID". Bytes missing at
// the end count as zero and their characters are written as "=", so five bytes end in one "=" and
// four in two.
std::string base64(const std::vector<std::uint8_t>& data) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        unsigned v = unsigned(data[i]) << 16 | (i + 1 < data.size() ? unsigned(data[i + 1]) << 8 : 0) |
                     (i + 2 < data.size() ? unsigned(data[i + 2]) : 0);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += i + 1 < data.size() ? table[(v >> 6) & 63] : '=';
        out += i + 2 < data.size() ? table[v & 63] : '=';
    }
    return out;
}

// Adding 16 to the window bits makes zlib write a gzip header and trailer. The buffer is sized for
// the worst case, so one call with Z_FINISH completes the stream and no loop is needed.
std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& data) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&s, uLong(data.size())) + 32);
    // zlib's input pointer is not const by default, although the input is only read.
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = uInt(data.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

class Particles : public PlatformTest {
protected:
    void SetUp() override {
        // The base class goes first because the picture is written into its directory.
        PlatformTest::SetUp();
        writePng(dir_.file("gfx/spark.png"), 8, 8, solid(White));
    }
    // Each call overwrites the same file, so a loader that kept earlier results by name would fail
    // the tests that load twice. The picture lies beside this file and is named without its
    // folder.
    ParticleSystem* load(const std::string& text) {
        dir_.writeText("gfx/fx.plist", text);
        return ParticleSystem::create("gfx/fx.plist");
    }
    // Updates the emitter directly, without running frames, so nothing removed along the way is
    // deleted in between.
    static void run(ParticleSystem* p, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            p->update(1.0f / 60);
        }
    }
};

} // namespace

TEST_F(Particles, EmitsUpToTheLimitAndStopsAfterItsDuration) {
    ParticleSystem* p = load(emitter("<key>textureFileName</key><string>spark.png</string>"));
    ASSERT_TRUE(p->isLoaded());
    EXPECT_TRUE(p->isActive());
    run(p, 0.25f);
    // 50 particles over a 1 s life: 50 a second, about 12 in a quarter second.
    EXPECT_GE(p->getParticleCount(), 10u);
    EXPECT_LE(p->getParticleCount(), 14u);
    // That makes 0.6 s in all, past the 0.5 s duration: emission has ended, but particles live for
    // 1 s and are still there.
    run(p, 0.35f);
    EXPECT_FALSE(p->isActive());
    std::size_t atStop = p->getParticleCount();
    EXPECT_GT(atStop, 0u);
    // The last particle is born at about 0.5 s and gone by 1.5 s; this brings the clock to 1.7 s.
    run(p, 1.1f);
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_TRUE(AssetLog::get().missing().empty());
}

TEST_F(Particles, AutoRemoveTakesTheFinishedEmitterOffItsParent) {
    Node* parent = Node::create();
    // The parent is in no scene, so the test itself has to keep it alive.
    parent->retain();
    ParticleSystem* p = load(emitter("<key>textureFileName</key><string>spark.png</string>"));
    p->setAutoRemoveOnFinish(true);
    parent->addChild(p);
    run(p, 0.3f);
    EXPECT_EQ(p->getParent(), parent);
    // The emitter leaves its parent part of the way through and goes on being updated, which must
    // do no harm.
    run(p, 2.0f);
    EXPECT_TRUE(parent->getChildren().empty());
    parent->release();
}

TEST_F(Particles, RadiusEmitterKeepsParticlesWithinItsRadius) {
    ParticleSystem* p = load(emitter("<key>textureFileName</key><string>spark.png</string>", 1));
    p->setPosition({240, 400});
    run(p, 0.4f);
    ASSERT_GT(p->getParticleCount(), 0u);
    auto renderer = SdlRenderer::createOffscreen(480, 800);
    Image frame = render(*renderer, p);
    // Additive sparks start orange; nothing lands farther than the radius plus a particle.
    int lit = 0, far = 0;
    for (int y = 300; y < 500; ++y) {
        for (int x = 140; x < 340; ++x) {
            Color4B c = pixelAt(frame, x, y);
            if (c.r > 40) {
                ++lit;
                float dx = float(x - 240), dy = float(y - 400);
                // The limit of 70 is the maximum radius of 60 plus room for a particle 8 points
                // wide.
                far += dx * dx + dy * dy > 70.0f * 70.0f ? 1 : 0;
            }
        }
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(far, 0);
}

TEST_F(Particles, EmbeddedPictureIsInflatedAndUsed) {
    // Green sets this picture apart from both the white spark and the placeholder.
    writePng(dir_.file("embedded.png"), 4, 4, solid(Green));
    auto png = FileSystem::readFile(dir_.file("embedded.png")).value();
    ParticleSystem* p = load(emitter("<key>textureImageData</key><string>" + base64(gzip(png)) + "</string>"));
    ASSERT_TRUE(p->isLoaded());
    EXPECT_TRUE(AssetLog::get().missing().empty());
    p->setPosition({240, 400});
    run(p, 0.2f);
    auto renderer = SdlRenderer::createOffscreen(480, 800);
    Image frame = render(*renderer, p);
    // The start colour (1, 0.5, 0) keeps half of a green picture's green; the magenta placeholder has none.
    int green = 0;
    // The particles head upward at 100 points a second and have had 0.2 s, so the searched area
    // reaches well above the emitter.
    for (int y = 380; y < 480; ++y) {
        for (int x = 190; x < 290; ++x) {
            green += pixelAt(frame, x, y).g > 30 ? 1 : 0;
        }
    }
    EXPECT_GT(green, 0);
}

TEST_F(Particles, BrokenFilesGiveAnEmitterThatEmitsNothing) {
    const std::pair<const char*, std::string> cases[] = {
        {"not xml", "<<< nope"},
        {"array instead of dict", "<plist><array/></plist>"},
    };
    for (const auto& [name, text] : cases) {
        // The log is compared as a whole, so an entry from the previous case would spoil this one.
        AssetLog::get().clear();
        ParticleSystem* p = load(text);
        EXPECT_FALSE(p->isLoaded()) << name;
        // Updating an emitter that failed to load must be harmless.
        run(p, 0.5f);
        EXPECT_EQ(p->getParticleCount(), 0u) << name;
        EXPECT_EQ(AssetLog::get().missing(), std::vector<std::string>{"gfx/fx.plist"}) << name;
    }
    ParticleSystem* absent = ParticleSystem::create("gfx/absent.plist");
    EXPECT_FALSE(absent->isLoaded());
}

TEST_F(Particles, BadEmbeddedPictureFallsBackToThePlaceholder) {
    // The first text fails to decode; the second decodes well, but its six bytes are no picture.
    for (const std::string& data : {std::string("!!!not base64!!!"), base64({1, 2, 3, 4, 5, 6})}) {
        AssetLog::get().clear();
        ParticleSystem* p = load(emitter("<key>textureImageData</key><string>" + data + "</string>"));
        // The settings themselves are readable, so the emitter counts as loaded and still emits.
        // The picture has no file name of its own and is reported under that of the property list.
        EXPECT_TRUE(p->isLoaded());
        EXPECT_EQ(AssetLog::get().missing(), std::vector<std::string>{"gfx/fx.plist"});
        run(p, 0.2f);
        EXPECT_GT(p->getParticleCount(), 0u);
    }
}

TEST_F(Particles, EmittingLeavesTheGameRandomSequenceAlone) {
    std::srand(1234);
    int expected[5];
    for (int& v : expected) {
        v = std::rand();
    }
    // The same seed again, set before loading, so a random number drawn while loading or emitting
    // would shift the sequence compared below.
    std::srand(1234);
    ParticleSystem* p = load(emitter("<key>textureFileName</key><string>spark.png</string>"));
    run(p, 0.5f);
    for (int v : expected) {
        EXPECT_EQ(std::rand(), v);
    }
}

TEST(EncodedData, Base64AndInflateRefuseWhatTheyCannotRead) {
    EXPECT_EQ(decodeBase64("aGVsbG8="), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    // Line breaks are skipped and the final padding may be missing.
    EXPECT_EQ(decodeBase64("aGVs\nbG8"), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_FALSE(decodeBase64("aGV*bG8=").has_value());
    // Padding is accepted only at the end; characters after it make the text invalid.
    EXPECT_FALSE(decodeBase64("aGVs=bG8").has_value());
    std::vector<std::uint8_t> data(5000, 'x');
    auto packed = gzip(data);
    EXPECT_EQ(inflateData(packed), data);
    // Ten bytes are just the gzip header, so the stream breaks off before any data.
    EXPECT_FALSE(inflateData(std::vector<std::uint8_t>(packed.begin(), packed.begin() + 10)).has_value());
    EXPECT_FALSE(inflateData({1, 2, 3}).has_value());
    // The same data unpacks without a limit; here its 5000 bytes exceed the 1000 allowed, and the
    // result is nothing rather than a shortened copy.
    EXPECT_FALSE(inflateData(packed, 1000).has_value()); // grows beyond the limit
}
