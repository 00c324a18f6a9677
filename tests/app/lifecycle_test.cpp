/*
 * Checks how the application delegate answers the platform: going to the background and back, a
 * new surface size, and its own end. The tests call the delegate directly and read the effect from
 * the director, the audio and ex_bCall. The director outlives each test, so the fixture detaches
 * the renderer and resets the director before the sound fixture is torn down.
 */
#include "app/app_delegate.h"
#include "engine/director.h"
#include "engine/sdl_renderer.h"
#include "sound_fixture.h"

#include <memory>
#include <vector>

namespace {

class Lifecycle : public SoundTest {
protected:
    void TearDown() override {
        // A test's own renderer is already destroyed when its body ends, so the director must drop
        // the pointer before anything else uses it.
        eng::Director::get().setRenderer(nullptr);
        eng::Director::get().reset();
        SoundTest::TearDown();
    }
    AppDelegate delegate_;
};

TEST_F(Lifecycle, BackgroundStopsFramesAndPausesMusicForegroundBringsThemBack) {
    playBackgroundMusic(kTitleMusic);
    delegate_.applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::get().isAnimating());
    EXPECT_TRUE(eng::Audio::get().isBackgroundMusicPaused());
    EXPECT_EQ(ex_bCall, 0);

    delegate_.applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::get().isAnimating());
    EXPECT_FALSE(eng::Audio::get().isBackgroundMusicPaused());
    EXPECT_TRUE(eng::Audio::get().isBackgroundMusicPlaying());
    // Coming back raises the flag that open_tick takes as the top menu's call.
    EXPECT_EQ(ex_bCall, 1);
}

TEST_F(Lifecycle, InTheBackgroundNoTimerRuns) {
    eng::Scene* scene = eng::Scene::create();
    int ticks = 0;
    // An interval of 0 runs the callback once per frame.
    scene->schedule([&ticks](float) { ++ticks; }, "count", 0);
    eng::Director::get().runWithScene(scene);
    delegate_.applicationDidEnterBackground();
    eng::Director::get().mainLoopStep(1.0f / 60);
    EXPECT_EQ(ticks, 0);
    delegate_.applicationWillEnterForeground();
    eng::Director::get().mainLoopStep(1.0f / 60);
    // One tick, not two: the frame stepped in the background is not made up for.
    EXPECT_EQ(ticks, 1);
}

// changes is both the expected return value and whether the frame size follows.
struct SizeCase {
    const char* name;
    int width;
    int height;
    bool changes;
};

class SurfaceSize : public Lifecycle, public ::testing::WithParamInterface<SizeCase> {};

// The frame is 480 x 800 to begin with.
TEST_P(SurfaceSize, ChangesOnlyForANewPositiveSize) {
    std::unique_ptr<eng::SdlRenderer> view = eng::SdlRenderer::createOffscreen(480, 800);
    eng::Director& director = eng::Director::get();
    director.setRenderer(view.get());
    director.setFrameSize(480, 800);
    director.setDesignSize({480, 800});
    const SizeCase& c = GetParam();

    EXPECT_EQ(delegate_.applicationScreenSizeChanged(c.width, c.height), c.changes);
    const eng::Size expected = c.changes ? eng::Size(float(c.width), float(c.height)) : eng::Size(480, 800);
    EXPECT_EQ(director.getFrameSize(), expected);
    // The design size stays the same even when the frame size changes.
    EXPECT_EQ(director.getDesignSize(), (eng::Size{480, 800}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceSize,
                         ::testing::Values(SizeCase{"SameSize", 480, 800, false}, SizeCase{"ZeroWidth", 0, 800, false},
                                           SizeCase{"ZeroHeight", 480, 0, false},
                                           SizeCase{"Negative", -480, 800, false}, SizeCase{"Larger", 1080, 1920, true},
                                           SizeCase{"Landscape", 800, 480, true}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(ApplicationEnd, RunsTheRegisteredWorkOnceLastFirst) {
    std::vector<int> order;
    {
        // The work runs when this delegate is destroyed at the closing brace, so order is checked
        // after it.
        AppDelegate delegate;
        at_application_end([&order] { order.push_back(1); });
        at_application_end([&order] { order.push_back(2); });
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    { AppDelegate another; }
    // The work was used up by the first delegate; the second adds nothing.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(Lifecycle, SurfaceSizeWithoutAViewIsIgnored) {
    eng::Director::get().setRenderer(nullptr);
    // With a renderer this size is accepted, so the refusal comes from its absence.
    EXPECT_FALSE(delegate_.applicationScreenSizeChanged(1080, 1920));
    EXPECT_EQ(eng::Director::get().getFrameSize(), (eng::Size{480, 800}));
}

} // namespace
