/*
 * Draws sprites on an offscreen 480 x 800 renderer and reads the picture back pixel by pixel, so
 * that lookup, size, region, rotation, offset and flip are judged by what appears. A test writes
 * its PNG and, for frames, a plist into the fixture's directory, makes a sprite from a file or
 * frame name, hangs it under root_ and renders that tree. The texture cache, frame cache and
 * missing-asset log are shared singletons, so files must be on disk before the first request for
 * them. Screen y grows upwards while rows of a picture count from the top, so a sprite's upper
 * half is sampled at y above 400.
 */
#include "engine/sprite.h"

#include "platform_fixture.h"

#include <algorithm>

using namespace eng;
using namespace test_support;

namespace {

class Sprites : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Comes after the platform is up, and TearDown goes the reverse way: nodes first, then the
        // renderer, then the platform. The centre of this picture is (240, 400), where most
        // sprites are placed.
        renderer_ = SdlRenderer::createOffscreen(480, 800);
        root_ = Node::create();
        // The fixture's own hold, given back in TearDown. It lets root_ and its children outlive a
        // drain of the release pool in the middle of a test.
        root_->retain();
    }
    void TearDown() override {
        root_->release();
        renderer_.reset();
        PlatformTest::TearDown();
    }
    // Puts one atlas and its frame list on disk and loads them. The plist holds nothing but frames
    // and names no picture, so both files share the base name gfx/sheet. A failed ASSERT_TRUE
    // leaves this helper only, not the test that called it.
    void loadSheet(const std::string& frames, int w, int h, const PixelFn& atlas) {
        writePng(dir_.file("gfx/sheet.png"), w, h, atlas);
        dir_.writeText("gfx/sheet.plist", "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
        ASSERT_TRUE(SpriteFrameCache::get().addSpriteFramesWithFile("gfx/sheet.plist"));
    }
    // Adds to whatever root_ already holds and renders all of it. A test that draws several times
    // has to empty root_ in between.
    Image draw(Sprite* s, Vec2 at) {
        s->setPosition(at);
        root_->addChild(s);
        return render(*renderer_, root_);
    }
    // Allows a difference of 2 in each of red, green and blue, so 253 passes for 255 and 252 does
    // not. Alpha is not compared.
    static bool isColour(Color4B got, Color4B want) {
        return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
    }
    std::unique_ptr<SdlRenderer> renderer_;
    Node* root_ = nullptr;
};

// Wraps one plist entry. The body is pasted in as raw XML, and entries can be joined with + to
// form a larger sheet.
std::string frame(const std::string& name, const std::string& body) {
    return "<key>" + name + "</key><dict>" + body + "</dict>";
}

} // namespace

TEST_F(Sprites, NameThatIsNoFileButAFrameUsesTheFrame) {
    loadSheet(frame("C01.webp", "<key>frame</key><string>{{0,0},{12,18}}</string>"), 32, 32, solid(Red));
    Sprite* s = Sprite::create("C01.webp");
    EXPECT_FALSE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getSpriteFrame(), SpriteFrameCache::get().getSpriteFrameByName("C01.webp"));
    // The sheet is 32 x 32, so a size of 12 x 18 shows that the frame's region was taken and not
    // the whole picture.
    EXPECT_EQ(s->getContentSize(), Size(12, 18));
    // Finding no file is not a miss as long as a frame of that name exists.
    EXPECT_TRUE(AssetLog::get().missing().empty());
}

TEST_F(Sprites, AFileWinsOverAFrameOfTheSameName) {
    loadSheet(frame("common/TopUi.webp", "<key>frame</key><string>{{0,0},{4,4}}</string>"), 8, 8, solid(Red));
    writePng(dir_.file("common/TopUi.webp"), 30, 10, solid(Blue)); // a PNG under that name decodes all the same
    Sprite* s = Sprite::create("common/TopUi.webp");
    // Without a sprite frame the picture came from the file; the sizes agree, 30 x 10 for the file
    // against 4 x 4 for the frame.
    EXPECT_EQ(s->getSpriteFrame(), nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 10));
}

TEST_F(Sprites, MissingPictureShowsAPlaceholderOfTheImpliedSize) {
    Sprite* plain = Sprite::create("gfx/none.webp");
    Sprite* again = Sprite::create("gfx/none.webp");
    // A rect given at creation supplies the size of the placeholder, here 50 x 20. Where nothing
    // implies a size it is 32 x 32.
    Sprite* region = Sprite::create("gfx/gone.webp", Rect(0, 0, 50, 20));
    Sprite* byFrame = Sprite::createWithSpriteFrameName("NoSuchFrame.webp");
    EXPECT_TRUE(plain->getTexture()->isPlaceholder());
    EXPECT_EQ(plain->getContentSize(), Size(32, 32));
    EXPECT_EQ(again->getContentSize(), Size(32, 32));
    EXPECT_EQ(region->getContentSize(), Size(50, 20));
    EXPECT_EQ(byFrame->getContentSize(), Size(32, 32));
    // Three names for four sprites: gfx/none.webp was asked for twice and is logged once, and the
    // log keeps the order of first requests.
    EXPECT_EQ(AssetLog::get().missing(),
              (std::vector<std::string>{"gfx/none.webp", "gfx/gone.webp", "NoSuchFrame.webp"}));
    // The placeholder is drawn, magenta and black.
    Image frame = draw(region, {240, 400});
    // The 50 x 20 sprite covers x 215 to 265 and y 390 to 410, so (216, 391) lies just inside its
    // lower left corner. A picture drawn too small would leave the background here.
    Color4B c = pixelAt(frame, 240 - 24, 400 - 9);
    EXPECT_TRUE(isColour(c, {255, 0, 255, 255}) || isColour(c, {0, 0, 0, 255}));
    int magenta = 0;
    // Counts magenta along the middle row, 48 pixels wide. The single sample above would also
    // accept plain black, which is the background colour too.
    for (int x = 216; x < 264; ++x) {
        magenta += isColour(pixelAt(frame, x, 400), {255, 0, 255, 255}) ? 1 : 0;
    }
    EXPECT_GT(magenta, 10);
}

TEST_F(Sprites, RotatedFrameIsDrawnUpright) {
    // The picture is 20 x 10, left half red and right half blue. Stored turned 90 degrees clockwise it is
    // 10 wide and 20 high with its left half at the top.
    loadSheet(frame("turned", "<key>frame</key><string>{{0,0},{20,10}}</string><key>rotated</key><true/>"), 10, 20,
              [](int, int y) { return y < 10 ? Red : Blue; });
    Sprite* s = Sprite::createWithSpriteFrameName("turned");
    // The plist gives the upright size, although the area taken up in the atlas is 10 x 20.
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
    Image frame = draw(s, {240, 400});
    // Upright, the picture covers x 230 to 250 and y 395 to 405. Left unturned it would cover x
    // 235 to 245 only, and both 233 and 247 would be black.
    EXPECT_TRUE(isColour(pixelAt(frame, 233, 400), Red));
    EXPECT_TRUE(isColour(pixelAt(frame, 247, 400), Blue));
    EXPECT_TRUE(isColour(pixelAt(frame, 240, 407), Black)); // only 10 high
}

TEST_F(Sprites, FrameShowsOnlyItsRegionOfTheAtlas) {
    // Atlas: green everywhere except a red 8 x 8 square at (16, 4).
    loadSheet(frame("square", "<key>frame</key><string>{{16,4},{8,8}}</string>"), 32, 16,
              [](int x, int y) { return x >= 16 && x < 24 && y >= 4 && y < 12 ? Red : Green; });
    Sprite* s = Sprite::createWithSpriteFrameName("square");
    // Enlarges the 8 x 8 region to 32 x 32, covering x 224 to 256 and y 384 to 416. The samples
    // lie at the centre and 2 pixels inside two opposite corners, where a shifted region would
    // bring in green; y 418 is 2 pixels outside.
    s->setScale(4);
    Image frame = draw(s, {240, 400});
    for (Vec2 p : {Vec2{240, 400}, Vec2{226, 386}, Vec2{254, 414}}) {
        EXPECT_TRUE(isColour(pixelAt(frame, int(p.x), int(p.y)), Red)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(isColour(pixelAt(frame, 240, 418), Black));
}

TEST_F(Sprites, TrimmedFrameKeepsItsUntrimmedBoxAndDrawsAtItsOffset) {
    // A 40 x 40 picture of which only a 10 x 10 box remains, 10 right of and 10 above the centre.
    loadSheet(frame("trim", "<key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key><string>{10,10}</string>"
                            "<key>sourceSize</key><string>{40,40}</string>"),
              10, 10, solid(Green));
    Sprite* s = Sprite::createWithSpriteFrameName("trim");
    EXPECT_EQ(s->getContentSize(), Size(40, 40));
    Image frame = draw(s, {240, 400});
    // The remaining box is centred at (250, 410) and covers 245 to 255 by 405 to 415. The third
    // sample, (230, 390), would be green if the offset were applied with the wrong sign.
    EXPECT_TRUE(isColour(pixelAt(frame, 250, 410), Green));
    EXPECT_TRUE(isColour(pixelAt(frame, 240, 400), Black));
    EXPECT_TRUE(isColour(pixelAt(frame, 230, 390), Black));
}

TEST_F(Sprites, FlipMirrorsThePicture) {
    writePng(dir_.file("lr.png"), 20, 20, [](int x, int y) { return x < 10 ? (y < 10 ? Red : Green) : Blue; });
    struct Case {
        bool flipX, flipY;
        Color4B leftTop, rightBottom;
    };
    // The picture: left half red above green, right half blue.
    for (const Case& c :
         {Case{false, false, Red, Blue}, Case{true, false, Blue, Green}, Case{false, true, Green, Blue}}) {
        // Takes away the sprite of the previous case, so that each frame shows one sprite alone.
        root_->removeAllChildren();
        Sprite* s = Sprite::create("lr.png");
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        Image frame = draw(s, {240, 400});
        // The sprite covers 230 to 250 by 390 to 410, and the samples are the centres of its upper
        // left and lower right quarters. Flipped in x, the green lower left quarter moves to the
        // lower right, hence Blue and Green in the second case.
        EXPECT_TRUE(isColour(pixelAt(frame, 235, 405), c.leftTop)) << c.flipX << c.flipY;
        EXPECT_TRUE(isColour(pixelAt(frame, 245, 395), c.rightBottom)) << c.flipX << c.flipY;
    }
}

TEST_F(Sprites, SwitchingFramesChangesTheLookAndSize) {
    loadSheet(frame("a", "<key>frame</key><string>{{0,0},{4,4}}</string>") +
                  frame("b", "<key>frame</key><string>{{4,0},{8,6}}</string>"),
              16, 8, [](int x, int) { return x < 4 ? Red : Blue; });
    Sprite* s = Sprite::createWithSpriteFrameName("a");
    s->setSpriteFrame("b");
    EXPECT_EQ(s->getContentSize(), Size(8, 6));
    s->setScale(3);
    Image frame = draw(s, {240, 400});
    EXPECT_TRUE(isColour(pixelAt(frame, 240, 400), Blue));
    // An unknown name gives the placeholder but keeps the size of the frame shown before, 8 x 6,
    // not the 32 x 32 of a sprite created without a known frame.
    s->setSpriteFrame("not-there");
    EXPECT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), Size(8, 6));
}

TEST_F(Sprites, SpriteKeepsItsTextureAliveAfterTheCacheLetsGo) {
    writePng(dir_.file("kept.png"), 6, 6, solid(Green));
    Sprite* s = Sprite::create("kept.png");
    // Placed by hand because draw() would render at once, and the cache has to be emptied between
    // attaching the sprite and rendering it.
    s->setPosition({100, 100});
    root_->addChild(s);
    TextureCache::get().removeAll();
    drainReleasePool(); // only the sprite holds the texture now
    Image frame = render(*renderer_, root_);
    EXPECT_TRUE(isColour(pixelAt(frame, 100, 100), Green));
}
