/*
 * Draws small pictures and plain quads into an offscreen renderer, reads the frame back and
 * compares chosen pixels with the expected colours. Most tests write a PNG into the temporary
 * resource folder, hang a sprite for it under root_ and draw that tree; the others call the
 * renderer directly between beginFrame and endFrame. Design points count y upwards from the bottom
 * left while image rows run down from the top, and pixelAt converts between them. The last group
 * steps an Application frame by frame through the shared Director and, in one test, the shared
 * Clock, so the state left there matters to later tests.
 */
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/sdl_renderer.h"
#include "engine/sprite.h"

#include "platform_fixture.h"

using namespace eng;
using namespace test_support;

namespace {

class Render : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        renderer_ = SdlRenderer::createOffscreen(480, 800);
        ASSERT_TRUE(renderer_);
        root_ = Node::create();
        // The fixture holds its own reference, so root_ outlives a drainReleasePool in the middle
        // of a test; TearDown gives it back.
        root_->retain();
    }
    // Undoes SetUp backwards: the tree and the renderer go while the texture cache is still
    // filled, and only then does the base class empty the caches and drain the pool.
    void TearDown() override {
        root_->release();
        renderer_.reset();
        PlatformTest::TearDown();
    }
    // The tree keeps the sprite; the returned pointer is borrowed and is meant for further set-up
    // while the sprite is still a child of root_.
    Sprite* addSprite(const std::string& name, Vec2 at) {
        Sprite* s = Sprite::create(name);
        s->setPosition(at);
        root_->addChild(s);
        return s;
    }
    std::unique_ptr<SdlRenderer> renderer_;
    Node* root_ = nullptr;
};

// Allows each colour channel a small rounding difference, so 126 matches 128 but 125 does not.
// Alpha is not compared, which means that the {0, 0, 0, 0} pixelAt gives for a point outside the
// image also counts as Black.
bool near(Color4B a, Color4B b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace

TEST_F(Render, SpriteCentrePixelLandsAtItsDesignPosition) {
    writePng(dir_.file("red.png"), 20, 20, solid(Red));
    // The bare name is enough because PlatformTest has made dir_ the resource root.
    addSprite("red.png", {100, 200});
    Image frame = render(*renderer_, root_);
    ASSERT_EQ(frame.width, 480);
    ASSERT_EQ(frame.height, 800);
    // pixelAt reads design y 200 from image row 800 - 1 - 200 = 599.
    EXPECT_TRUE(near(pixelAt(frame, 100, 200), Red));
    EXPECT_TRUE(near(pixelAt(frame, 91, 191), Red));
    EXPECT_TRUE(near(pixelAt(frame, 108, 208), Red));
    // Just outside the 20 x 20 box centred on (100, 200).
    EXPECT_TRUE(near(pixelAt(frame, 100, 212), Black));
    EXPECT_TRUE(near(pixelAt(frame, 88, 200), Black));
}

TEST_F(Render, PictureIsNotUpsideDown) {
    // Top half red, bottom half blue in the file: the same on screen (y points up in design space).
    writePng(dir_.file("split.png"), 20, 20, [](int, int y) { return y < 10 ? Red : Blue; });
    // Centred on y 400, the 20 rows span y 390..410, so 405 falls in the upper half and 395 in the
    // lower.
    addSprite("split.png", {240, 400});
    Image frame = render(*renderer_, root_);
    EXPECT_TRUE(near(pixelAt(frame, 240, 405), Red));
    EXPECT_TRUE(near(pixelAt(frame, 240, 395), Blue));
}

struct TransformCase {
    const char* name;
    float rotation;
    float scaleX;
    float scaleY;
    Vec2 inside;  // relative to the sprite's position: covered
    Vec2 outside; // not covered
};

class RenderTransform : public Render, public ::testing::WithParamInterface<TransformCase> {};

// The unscaled bar reaches 20 to each side of its centre and 5 up and down. Each case probes one
// point within the transformed box and one beyond it, so a transform that is ignored or applied to
// the wrong axis fails at least one check.
TEST_P(RenderTransform, CoversTheTransformedBox) {
    const TransformCase& c = GetParam();
    writePng(dir_.file("bar.png"), 40, 10, solid(Green)); // wide and flat
    Sprite* s = addSprite("bar.png", {240, 400});
    s->setRotation(c.rotation);
    s->setScale(c.scaleX, c.scaleY);
    Image frame = render(*renderer_, root_);
    EXPECT_TRUE(near(pixelAt(frame, int(240 + c.inside.x), int(400 + c.inside.y)), Green)) << c.name;
    EXPECT_TRUE(near(pixelAt(frame, int(240 + c.outside.x), int(400 + c.outside.y)), Black)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderTransform,
                         ::testing::Values(TransformCase{"plain", 0, 1, 1, {17, 0}, {0, 8}},
                                           TransformCase{"quarterTurn", 90, 1, 1, {0, 17}, {17, 0}},
                                           TransformCase{"doubleWidth", 0, 2, 1, {37, 0}, {43, 0}},
                                           TransformCase{"tripleHeight", 0, 1, 3, {0, 13}, {0, 17}},
                                           TransformCase{"eighthTurn", 45, 1, 1, {10, -10}, {10, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Render, ColourTintAndOpacityMultiplyThePicture) {
    writePng(dir_.file("white.png"), 20, 20, solid(White));
    Sprite* tinted = addSprite("white.png", {100, 100});
    tinted->setColor({255, 128, 0});
    Sprite* faded = addSprite("white.png", {200, 100});
    faded->setOpacity(128);
    // A parent's opacity reaches its children.
    Node* group = Node::create();
    group->setOpacity(128);
    root_->addChild(group);
    Sprite* child = Sprite::create("white.png");
    child->setPosition({300, 100});
    child->setOpacity(128);
    group->addChild(child);

    Image frame = render(*renderer_, root_);
    EXPECT_TRUE(near(pixelAt(frame, 100, 100), {255, 128, 0, 255}));
    // White at opacity 128 over the black clear: 255 * 128 / 255 = 128.
    EXPECT_TRUE(near(pixelAt(frame, 200, 100), {128, 128, 128, 255}));
    // The two opacities multiply: 128 * 128 / 255 is about 64. The wider tolerance leaves room for
    // one more rounding.
    EXPECT_TRUE(near(pixelAt(frame, 300, 100), {64, 64, 64, 255}, 3));
}

TEST_F(Render, AdditiveQuadAddsToWhatIsBelow) {
    writePng(dir_.file("green.png"), 4, 4, solid(Green));
    Texture* t = TextureCache::get().addImage("green.png");
    Vec2 corners[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    // Texture coordinates are in texels with y down, and corners run from bottom left
    // anticlockwise, so the first corner takes the picture's bottom left, (0, 4).
    Vec2 uv[4] = {{0, 4}, {4, 4}, {4, 0}, {0, 0}};
    renderer_->beginFrame(Red);
    renderer_->drawQuad(t, corners, uv, {255, 255, 255, 255}, true);
    Vec2 right[4] = {{40, 10}, {60, 10}, {60, 30}, {40, 30}};
    renderer_->drawQuad(t, right, uv, {255, 255, 255, 255}, false);
    renderer_->endFrame();
    Image frame = renderer_->readPixels(Rect(0, 0, 480, 800));
    // Green added to the red clear gives yellow; the normal quad beside it replaces the red, being
    // opaque.
    EXPECT_TRUE(near(pixelAt(frame, 20, 20), {255, 255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(frame, 50, 20), Green));
}

TEST_F(Render, QuadCoversExactlyThePixelsWhoseCentresItHolds) {
    writePng(dir_.file("red.png"), 20, 20, solid(Red));
    addSprite("red.png", {100, 200}); // covers x 90..110, y 190..210
    Image frame = render(*renderer_, root_);
    int covered = 0;
    for (int y = 180; y < 220; ++y) {
        for (int x = 80; x < 120; ++x) {
            covered += near(pixelAt(frame, x, y), Red) ? 1 : 0;
        }
    }
    // The edges lie on whole numbers and pixel centres on halves, so 90.5 to 109.5 makes 20 pixels
    // each way and 20 * 20 = 400. The scanned window reaches 10 pixels past every side, so one row
    // too many would count 420.
    EXPECT_EQ(covered, 400);
}

TEST_F(Render, NeighbouringQuadsMeetWithoutGapOrOverlap) {
    // Half-transparent white on black: a pixel drawn twice would be brighter, a gap would stay black.
    const float xs[] = {10.3f, 50.7f, 90.2f};
    // The slant makes the shared edge run from (50.7, 100.4) to (58.3, 160.6), cutting pixels at a
    // different place on each row. Both quads build it from the same xs[1].
    const Vec2 skew{7.6f, 0};
    renderer_->beginFrame(Black);
    for (int i = 0; i < 2; ++i) {
        Vec2 quad[4] = {
            {xs[i], 100.4f}, {xs[i + 1], 100.4f}, Vec2{xs[i + 1], 160.6f} + skew, Vec2{xs[i], 160.6f} + skew};
        renderer_->fillQuad(quad, {255, 255, 255, 128});
    }
    renderer_->endFrame();
    Image frame = renderer_->readPixels(Rect(0, 0, 480, 800));
    for (int y = 110; y < 150; ++y) {
        for (int x = 20; x < 85; ++x) {
            // The scanned block stays clear of the outer slanted edges, so only the shared one can
            // spoil it. A pixel drawn twice would be about 128 + 128 * 127 / 255 = 192.
            ASSERT_TRUE(near(pixelAt(frame, x, y), {128, 128, 128, 255})) << x << "," << y;
        }
    }
}

TEST_F(Render, ClipsNestByIntersection) {
    Vec2 all[4] = {{0, 0}, {480, 0}, {480, 800}, {0, 800}};
    renderer_->beginFrame(Black);
    renderer_->pushClip(Rect(100, 100, 200, 200));
    renderer_->pushClip(Rect(200, 50, 200, 100)); // overlaps the first in x 200..300, y 100..150
    renderer_->fillQuad(all, Red);
    renderer_->popClip();
    renderer_->popClip();
    renderer_->endFrame();
    Image frame = renderer_->readPixels(Rect(0, 0, 480, 800));
    EXPECT_TRUE(near(pixelAt(frame, 250, 125), Red));
    EXPECT_TRUE(near(pixelAt(frame, 150, 125), Black)); // inside the outer clip only
    EXPECT_TRUE(near(pixelAt(frame, 350, 125), Black)); // inside the inner clip only
    // Also inside the inner clip only, this time below the outer clip's lower edge at y 100.
    EXPECT_TRUE(near(pixelAt(frame, 250, 75), Black));
}

TEST_F(Render, ClipWithNothingInCommonDrawsNothing) {
    Vec2 all[4] = {{0, 0}, {480, 0}, {480, 800}, {0, 800}};
    renderer_->beginFrame(Black);
    renderer_->pushClip(Rect(0, 0, 100, 100));
    // An empty intersection has to stay empty: if the inner clip simply replaced the outer one,
    // (250, 250) would turn red.
    renderer_->pushClip(Rect(200, 200, 100, 100));
    renderer_->fillQuad(all, Red);
    renderer_->popClip();
    renderer_->fillQuad(all, Blue); // the outer clip is back in force
    renderer_->popClip();
    renderer_->endFrame();
    Image frame = renderer_->readPixels(Rect(0, 0, 480, 800));
    EXPECT_TRUE(near(pixelAt(frame, 250, 250), Black));
    EXPECT_TRUE(near(pixelAt(frame, 50, 50), Blue));
}

TEST_F(Render, StretchedOutputMapsDesignPointsInBothAxes) {
    // An output of another shape: design points are stretched, reading back gives design resolution.
    auto wide = SdlRenderer::createOffscreen(960, 400);
    ASSERT_TRUE(wide);
    writePng(dir_.file("red.png"), 20, 20, solid(Red));
    addSprite("red.png", {100, 600});
    Image frame = render(*wide, root_);
    ASSERT_EQ(frame.width, 480);
    ASSERT_EQ(frame.height, 800);
    // The output doubles x and halves y, so the sprite takes 40 x 10 output pixels, yet it reads
    // back as x 90..110, y 590..610. The outside points keep 3 away from the edges because one
    // output row stands for two design rows.
    EXPECT_TRUE(near(pixelAt(frame, 100, 600), Red));
    EXPECT_TRUE(near(pixelAt(frame, 108, 592), Red));
    EXPECT_TRUE(near(pixelAt(frame, 113, 600), Black));
    EXPECT_TRUE(near(pixelAt(frame, 100, 613), Black));
}

TEST_F(Render, ReadPixelsOfARegionStartsAtItsTopLeft) {
    writePng(dir_.file("split.png"), 20, 20, [](int, int y) { return y < 10 ? Red : Blue; });
    addSprite("split.png", {50, 50});
    // The full image is dropped; the finished frame stays in the renderer and can be read again by
    // region.
    render(*renderer_, root_);
    Image part = renderer_->readPixels(Rect(40, 40, 20, 20));
    ASSERT_EQ(part.width, 20);
    ASSERT_EQ(part.height, 20);
    // Takes the row from the top as stored, without the flip that pixelAt makes.
    auto at = [&part](int x, int row) {
        const std::uint8_t* p = &part.rgba[(std::size_t(row) * part.width + x) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(at(10, 2), Red)); // first rows: the top of the region
    EXPECT_TRUE(near(at(10, 17), Blue));
}

TEST_F(Render, TextureDestroyedAfterUploadIsForgotten) {
    // Pictures come and go (labels make a new one per text); the renderer must not keep stale copies.
    for (int i = 0; i < 3; ++i) {
        Color4B c = i % 2 == 0 ? Red : Blue;
        std::vector<std::uint8_t> px(4 * 4 * 4);
        for (std::size_t p = 0; p < px.size(); p += 4) {
            px[p] = c.r, px[p + 1] = c.g, px[p + 2] = c.b, px[p + 3] = 255;
        }
        Texture* t = Texture::createFromRGBA(4, 4, px.data());
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition({20, 20});
        s->setScale(4);
        root_->removeAllChildren();
        root_->addChild(s);
        Image frame = render(*renderer_, root_);
        EXPECT_TRUE(near(pixelAt(frame, 20, 20), c)) << "round " << i;
        root_->removeAllChildren();
        // Lets the sprite and its texture die before the next round. The next texture may then get
        // the same address, and a copy still kept for the old one would show the previous round's
        // colour, which is why the colours alternate.
        drainReleasePool();
    }
}

// --- the application runner ---------------------------------------------------------------------------------

class HeadlessApplication : public PlatformTest {};

TEST_F(HeadlessApplication, StepAdvancesTheVirtualClockOneSixtiethPerFrame) {
    std::time_t start = 1700000000;
    Clock::get().useVirtualTime(start);
    Application app(RunOptions{});
    ASSERT_TRUE(app.open());
    int launched = 0;
    app.setDelegate({[&launched] { ++launched; }, {}, {}, {}});
    app.launch();
    EXPECT_EQ(launched, 1);
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    for (int i = 0; i < 59; ++i) {
        ASSERT_TRUE(app.step());
    }
    // After 59 steps 59/60 of a second have passed, and the clock shows whole seconds. The 60th
    // step must complete the second exactly; a rounding loss in the sum would leave the clock at
    // start.
    EXPECT_EQ(Clock::get().now(), start);
    ASSERT_TRUE(app.step());
    EXPECT_EQ(Clock::get().now(), start + 1);
    EXPECT_EQ(Director::get().getFrameCount(), 60u);
    // The clock is shared and the fixture's TearDown does not touch it, so the test puts it back
    // itself.
    Clock::get().useRealTime();
}

TEST_F(HeadlessApplication, StepEndsOnceTheDirectorIsAskedToEnd) {
    Application app(RunOptions{});
    ASSERT_TRUE(app.open());
    Director::get().runWithScene(Scene::create());
    // A running director steps normally, so the false below can only come from end().
    EXPECT_TRUE(app.step());
    Director::get().end();
    EXPECT_FALSE(app.step());
}

TEST_F(HeadlessApplication, SavePngWritesTheLastFrameAtDesignSize) {
    writePng(dir_.file("red.png"), 20, 20, solid(Red));
    Application app(RunOptions{});
    ASSERT_TRUE(app.open());
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create("red.png");
    s->setPosition({30, 770});
    scene->addChild(s);
    Director::get().runWithScene(scene);
    ASSERT_TRUE(app.step());
    std::string out = dir_.file("shot.png");
    ASSERT_TRUE(app.savePng(out));
    SDL_Surface* loaded = IMG_Load(out.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded surface may have another pixel layout; converting it fixes the byte order as r,
    // g, b, a for the reads below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(rgba->w, 480);
    EXPECT_EQ(rgba->h, 800);
    // Design (30, 770) is near the top left of the picture: row 800 - 1 - 770 = 29.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 29 * rgba->pitch + 30 * 4;
    EXPECT_TRUE(near({p[0], p[1], p[2], p[3]}, Red));
    SDL_FreeSurface(rgba);
}

TEST_F(HeadlessApplication, BackgroundAndForegroundReachTheDelegateOncePerChange) {
    Application app(RunOptions{});
    ASSERT_TRUE(app.open());
    int back = 0, front = 0;
    app.setDelegate({{}, [&back] { ++back; }, [&front] { ++front; }, {}});
    app.enterBackground();
    // The repeated call changes no state and so must not reach the delegate; the same holds for
    // the second enterForeground.
    app.enterBackground();
    app.enterForeground();
    app.enterForeground();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
}
