/*
 * Drives the director frame by frame and checks the order of work inside a frame, scene changes,
 * work queued from other threads, stopping, capture, window coordinates and reset. The fixture
 * starts a scene, and the tests step the main loop themselves, so nothing happens between steps
 * unless a call acts at once. Probes, callbacks and a logging renderer write into one shared log,
 * whose order is what most of these tests compare.
 */
#include "engine_test_support.h"

#include "engine/actions.h"
#include "engine/input.h"

#include <thread>

namespace eng::testing {
namespace {

class DirectorTest : public EngineTest {
protected:
    // A renderer that writes "draw" into the shared log when a frame begins.
    class LoggingRenderer : public RecordingRenderer {
    public:
        explicit LoggingRenderer(std::vector<std::string>& log) : log_(log) {}
        void beginFrame(Color4B c) override {
            log_.push_back("draw");
            RecordingRenderer::beginFrame(c);
        }

    private:
        // Refers to the fixture's log, which outlives a renderer made inside a test body.
        std::vector<std::string>& log_;
    };
};

TEST_F(DirectorTest, FrameRunsTimersActionsDrawingQueuedWorkSceneChangeThenThePool) {
    LoggingRenderer renderer(log);
    Director& director = Director::get();
    director.setRenderer(&renderer);
    Node* node = Node::create();
    scene->addChild(node);
    node->schedule([&](float) { log.push_back("timer"); }, "t", 0, 0);
    node->runAction(callFunc([&] { log.push_back("action"); }));
    director.runOnFrameThread([&] {
        log.push_back("queued");
        // Asked for during the queued work, yet the new scene enters only after that work is done.
        Director::get().replaceScene(ProbeScene::create("next", &log));
        // Nobody keeps this node, so the pool destroys it at the end of the frame.
        Probe::create("temporary", &log);
    });
    director.mainLoopStep(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "action", "draw", "queued", "enter next", "~temporary"}));
}

TEST_F(DirectorTest, ReplacedSceneExitsAtOnceAndIsDestroyedAfterTheFrame) {
    Director& director = Director::get();
    // Drops the fixture's scene, so that first can be the one started; the member scene must not
    // be used after this.
    director.reset();
    ProbeScene* first = ProbeScene::create("first", &log);
    director.runWithScene(first);
    int ticks = 0;
    first->schedule([&](float) { ++ticks; }, "tick", 0);
    runFrames(2);
    ASSERT_EQ(ticks, 2);

    director.replaceScene(ProbeScene::create("second", &log));
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first"}));
    // The old scene has left, but it stays the running one until the next frame makes the change.
    EXPECT_EQ(director.getRunningScene(), first);
    runFrames(1);
    EXPECT_EQ(ticks, 2); // its timers stopped with the exit
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter second", "~first"}));
    EXPECT_NE(director.getRunningScene(), first);
}

TEST_F(DirectorTest, LastReplacementInAFrameWins) {
    Director& director = Director::get();
    director.replaceScene(ProbeScene::create("a", &log));
    ProbeScene* b = ProbeScene::create("b", &log);
    director.replaceScene(b);
    runFrames(1);
    EXPECT_EQ(director.getRunningScene(), b);
    // The scene a was replaced before its turn, so it never enters and only its destruction is
    // logged.
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "~a"}));
}

TEST_F(DirectorTest, WorkFromOtherThreadsRunsOnTheFrameThreadInOrder) {
    Director& director = Director::get();
    const std::thread::id frameThread = std::this_thread::get_id();
    // Needs no lock: the queued work touches it on the frame thread, which is the thread of the
    // test.
    std::vector<int> order;
    bool allOnFrameThread = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                director.runOnFrameThread([&, t, i] {
                    allOnFrameThread = allOnFrameThread && std::this_thread::get_id() == frameThread;
                    // Packs thread and item into one number: 2057 is item 57 of thread 2.
                    order.push_back(t * 1000 + i);
                });
            }
        });
    }
    // Joined before the frame runs, so all 400 items are in the queue by then.
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_TRUE(order.empty()); // nothing runs before the frame
    runFrames(1);
    ASSERT_EQ(order.size(), 400u);
    EXPECT_TRUE(allOnFrameThread);
    // Each thread's work keeps its own order.
    for (int t = 0; t < 4; ++t) {
        int last = -1;
        for (int v : order) {
            if (v / 1000 == t) {
                // Only the order within a thread is checked; how the threads mix is left open.
                EXPECT_GT(v % 1000, last);
                last = v % 1000;
            }
        }
        EXPECT_EQ(last, 99);
    }
}

TEST_F(DirectorTest, WorkQueuedByQueuedWorkRunsInTheSameFrame) {
    Director& director = Director::get();
    director.runOnFrameThread([&] {
        log.push_back("outer");
        director.runOnFrameThread([&] { log.push_back("inner"); });
    });
    director.runOnFrameThread([&] { log.push_back("second"); });
    runFrames(1);
    // The inner work goes to the back of the queue, behind "second", but still runs in this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "second", "inner"}));
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingUntilStartedAgain) {
    Director& director = Director::get();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick", 0);
    director.runOnFrameThread([&] { log.push_back("queued"); });
    // Work queued before the stop is held back, not dropped, and runs in the first frame after the
    // restart.
    director.stopAnimation();
    runFrames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.empty());
    director.startAnimation();
    runFrames(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(log, std::vector<std::string>{"queued"});
}

TEST_F(DirectorTest, CaptureAsksTheRendererForTheDesignRect) {
    Director& director = Director::get();
    // Before a renderer is set, the capture comes back with width 0.
    EXPECT_EQ(director.captureDesignRect({0, 0, 10, 10}).width, 0);
    RecordingRenderer renderer;
    director.setRenderer(&renderer);
    const Image image = director.captureDesignRect({10, 20, 30, 40});
    ASSERT_EQ(renderer.pixelRequests.size(), 1u);
    EXPECT_EQ(renderer.pixelRequests[0], Rect(10, 20, 30, 40));
    EXPECT_EQ(image.width, 30);
    EXPECT_EQ(image.height, 40);
    EXPECT_EQ(image.rgba.size(), 30u * 40u * 4u);
}

// Window pixels count y downwards from the top, design points upwards from the bottom of a 480x800
// area. In a 960x1600 window, pixel (240, 400) gives x = 240 / 2 = 120 and y = 800 - 400 / 2 =
// 600. The axes scale separately, so 1080x1920 is stretched and gets no borders.
struct WindowCase {
    int frameW, frameH;
    Vec2 pixel, design;
};

class WindowToDesign : public EngineTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowToDesign, StretchesEachAxisAndFlipsY) {
    const WindowCase& c = GetParam();
    Director::get().setFrameSize(c.frameW, c.frameH);
    const Vec2 d = Director::get().windowToDesign(c.pixel);
    EXPECT_FLOAT_EQ(d.x, c.design.x);
    EXPECT_FLOAT_EQ(d.y, c.design.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowToDesign,
                         ::testing::Values(WindowCase{480, 800, {0, 0}, {0, 800}},
                                           WindowCase{480, 800, {480, 800}, {480, 0}},
                                           WindowCase{960, 1600, {240, 400}, {120, 600}},
                                           WindowCase{1080, 1920, {540, 0}, {240, 800}}));

TEST_F(DirectorTest, ResetTearsDownSceneTimersActionsListenersAndQueue) {
    Director& director = Director::get();
    Probe* node = Probe::create("node", &log);
    scene->addChild(node);
    node->schedule([&](float) { log.push_back("timer"); }, "t", 0);
    node->runAction(repeatForever(callFunc([&] { log.push_back("action"); })));
    auto key = std::make_shared<KeyListener>();
    key->onKeyPressed = [&](int) { log.push_back("key"); };
    director.getEventDispatcher().addKeyListener(key, nullptr);
    director.runOnFrameThread([&] { log.push_back("queued"); });
    // Sets the end request, so that the checks below can show that reset() clears it.
    director.end();
    director.reset();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_FALSE(director.isEndRequested());
    EXPECT_EQ(director.getFrameCount(), 0u);
    // The listener was registered before the reset and must no longer hear this key.
    director.getEventDispatcher().dispatchKey(KeyBack, true);
    director.runWithScene(Scene::create());
    // A new scene and three frames give a surviving timer, action or queued item the chance to
    // write to the log.
    runFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter node", "exit node", "~node"}));
}

} // namespace
} // namespace eng::testing
