/*
 * Follows a screen capture both ways: out to the host as a rectangle in pixels, and back as
 * picture bytes that become a sprite held by GameManager. The parameterised half compares one
 * recorded host call for each frame size. The other half makes real PNG bytes with SDL, hands them
 * to the manager directly or through bitmapData, and reads back the sprite and the captured flag.
 * The director, the manager and the host hooks are shared by the whole process, so the fixtures
 * undo their changes in TearDown.
 */
#include "app/screen_capture.h"
#include "app_test_support.h"
#include "engine/director.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "host/host_callbacks.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

using app_test::integer;

struct CaptureCase {
    eng::Size frame;
    eng::Rect rect;
    std::vector<long long> args; // x, y, w, h in pixels, then w, h in points
};

class AdapterCapture : public ::testing::TestWithParam<CaptureCase> {
protected:
    void SetUp() override {
        host_ = std::make_shared<app_test::RecordingHost>();
        set_host_backend(host_);
    }
    void TearDown() override {
        set_host_backend(nullptr);
        eng::Director::get().reset();
    }
    std::shared_ptr<app_test::RecordingHost> host_;
};

// Points to pixels of the device view, each truncated toward zero.
TEST_P(AdapterCapture, AsksTheHostForTheRectangleInPixels) {
    const CaptureCase& c = GetParam();
    // The frame size goes in before the capture, since the expected pixels are scaled from it.
    eng::Director::get().setFrameSize(static_cast<int>(c.frame.width), static_cast<int>(c.frame.height));
    Adapter::getInstance().captureScreen(c.rect);
    std::vector<HostValue> expected;
    for (long long v : c.args) {
        expected.push_back(integer(v));
    }
    const std::vector<HostCall> calls = host_->callsBesidesPolls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (HostCall{"doCaptureScreen", "(IIIIII)V", expected}));
}

// Each axis has its own scale from 480 x 800 points. At 720 x 1280 the factors are 1.5 and 1.6, so
// x 43 becomes 64.5 and is sent as 64, and height 357 becomes 571.2 and is sent as 571. The last
// row shows that the sizes in points are truncated too: 479.5 arrives as 479.
INSTANTIATE_TEST_SUITE_P(
    Frames, AdapterCapture,
    ::testing::Values(CaptureCase{{480, 800}, {43, 222, 394, 357}, {43, 222, 394, 357, 394, 357}},
                      CaptureCase{{960, 1600}, {43, 222, 394, 357}, {86, 444, 788, 714, 394, 357}},
                      CaptureCase{{720, 1280}, {43, 222, 394, 357}, {64, 355, 591, 571, 394, 357}},
                      CaptureCase{{1080, 1920}, {0.5f, 0.5f, 479.5f, 799.5f}, {1, 1, 1078, 1918, 479, 799}}));

// PNG bytes of a w x h picture of one colour.
std::vector<std::uint8_t> png(int w, int h, eng::Color4B colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
    // Test processes run side by side: each writes its picture in a folder of its own.
    const app_test::TempDir folder;
    const std::string path = folder.file("capture.png");
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CapturedPicture : public ::testing::Test {
protected:
    void TearDown() override {
        GameManager& manager = GameManager::getInstance();
        // The undecodable-bytes test ends with the flag down while a sprite is still held. Raising
        // it first makes the release start from the same state as after a successful capture.
        manager.setCapturedScreen(true);
        manager.releaseReferenceCount();
        host_set_bitmap_receiver(nullptr);
        eng::drainReleasePool();
    }
};

TEST_F(CapturedPicture, DecodedPictureIsKeptUntilReleasedOnce) {
    GameManager& manager = GameManager::getInstance();
    manager.setCapturedScreen(false);
    // Width and height differ so that swapping them would show.
    manager.setBitmap(png(30, 20, {255, 0, 0, 255}));
    eng::drainReleasePool(); // a frame ends: only the manager's retain keeps the picture
    ASSERT_TRUE(manager.isCapturedScreen());
    eng::Sprite* sprite = manager.getBitmapSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 30);
    EXPECT_EQ(sprite->getTexture()->getPixelsHigh(), 20);
    EXPECT_EQ(sprite->getTexture()->pixelAt(5, 5), (eng::Color4B{255, 0, 0, 255}));

    manager.releaseReferenceCount();
    EXPECT_EQ(manager.getBitmapSprite(), nullptr);
    EXPECT_FALSE(manager.isCapturedScreen());
    manager.releaseReferenceCount(); // a second release does nothing
    EXPECT_EQ(manager.getBitmapSprite(), nullptr);
}

TEST_F(CapturedPicture, UndecodableBytesLeaveThePreviousPicture) {
    GameManager& manager = GameManager::getInstance();
    manager.setBitmap(png(8, 8, {0, 255, 0, 255}));
    eng::Sprite* kept = manager.getBitmapSprite();
    ASSERT_NE(kept, nullptr);
    // Lowered by hand, so that a failed decode which raised it again would be noticed.
    manager.setCapturedScreen(false);
    manager.setBitmap({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    manager.setBitmap({});
    EXPECT_EQ(manager.getBitmapSprite(), kept);
    EXPECT_FALSE(manager.isCapturedScreen());
}

TEST_F(CapturedPicture, HostsBitmapDataReachesTheManager) {
    install_screen_capture();
    host_set_frame_poster(nullptr);
    GameManager& manager = GameManager::getInstance();
    manager.setCapturedScreen(false);
    const std::vector<std::uint8_t> bytes = png(12, 10, {0, 0, 255, 255});
    // The string is built from a range, so zero bytes inside the PNG are kept. No frame runs
    // before the checks: the sprite must be there when bitmapData returns.
    bitmapData(std::string(bytes.begin(), bytes.end()), static_cast<int>(bytes.size()));
    ASSERT_TRUE(manager.isCapturedScreen());
    ASSERT_NE(manager.getBitmapSprite(), nullptr);
    EXPECT_EQ(manager.getBitmapSprite()->getTexture()->getPixelsWide(), 12);
}

} // namespace
