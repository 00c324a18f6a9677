/*
 * Runs engine actions on nodes in a running scene and checks the nodes after a counted number of
 * 1/60 s frames. Simple interval actions share one parameterized test that looks at the node
 * halfway and at the end; separate tests cover sequences, spawns, repeats, stopping, pausing,
 * cloning and sprite animation. Time moves through runFrames, so expected values follow from frame
 * counts: 0.5 s is 30 frames. Callbacks note the frame in progress or a word, and the assertions
 * compare these notes once the frames have run.
 */
#include "engine_test_support.h"

#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

#include <functional>

namespace eng::testing {
namespace {

using ActionsTest = EngineTest;

// What a node looks like, for comparing the effect of an action.
struct Look {
    Vec2 position;
    float scaleX, scaleY, rotation;
    // Wider than the uint8_t that setOpacity takes, so it prints as a number and not as a
    // character.
    int opacity;
    Color3B color;
    // Compares the floats exactly, so an end value passes only when the action lands on it to the
    // bit. The halfway check uses tolerances instead.
    bool operator==(const Look&) const = default;
};

Look lookOf(const Node& n) {
    return {n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(), n.getOpacity(), n.getColor()};
}

// GoogleTest finds this through the namespace of Look, so the two must stay together. Without it a
// failed comparison would print raw bytes.
void PrintTo(const Look& l, std::ostream* os) {
    *os << "pos(" << l.position.x << "," << l.position.y << ") scale(" << l.scaleX << "," << l.scaleY << ") rot "
        << l.rotation << " opacity " << l.opacity << " color(" << int(l.color.r) << "," << int(l.color.g) << ","
        << int(l.color.b) << ")";
}

struct IntervalCase {
    const char* name;
    // A factory and not a finished action: the cases are built before any test runs, while the
    // action should be made inside the test, after SetUp has reset the director.
    std::function<FiniteActionPtr()> make; // 0.5 s each
    Look halfway;
    Look end;
};

// Every case starts from position (10, 20), scale 2, rotation 350, opacity 200, colour (100, 50, 0).
constexpr Look Start{{10, 20}, 2, 2, 350, 200, {100, 50, 0}};

// Takes the look by value, so Start stays as it is. A case names just the fields its action
// changes, and the comparison then also proves that the other fields were left alone.
Look with(Look l, const std::function<void(Look&)>& change) {
    change(l);
    return l;
}

// Uses WithParamInterface because EngineTest already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class IntervalAction : public EngineTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalAction, IsHalfwayAtHalfTimeAndExactlyAtItsEndValueWhenDone) {
    const IntervalCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    node->setPosition(Start.position);
    // Sets both axes at once, which is enough because Start has the same scale on x and y.
    node->setScale(Start.scaleX);
    node->setRotation(Start.rotation);
    node->setOpacity(static_cast<std::uint8_t>(Start.opacity));
    node->setColor(Start.color);
    node->runAction(c.make());
    // 15 frames of 1/60 s are 0.25 s, half of each action's 0.5 s.
    runFrames(15);
    const Look half = lookOf(*node);
    EXPECT_NEAR(half.position.x, c.halfway.position.x, 1e-3);
    EXPECT_NEAR(half.position.y, c.halfway.position.y, 1e-3);
    EXPECT_NEAR(half.scaleX, c.halfway.scaleX, 1e-4);
    EXPECT_NEAR(half.scaleY, c.halfway.scaleY, 1e-4);
    EXPECT_NEAR(half.rotation, c.halfway.rotation, 1e-3);
    // Opacity is a whole number, so a halfway value that falls between two steps may be one off:
    // from 200 to 255 the middle is 227.5.
    EXPECT_NEAR(half.opacity, c.halfway.opacity, 1);
    EXPECT_EQ(half.color, c.halfway.color);
    runFrames(15);
    // No tolerance here: the last step has to give the end value itself, not a sum of 30 small
    // float steps that is merely close to it.
    EXPECT_EQ(lookOf(*node), c.end);
    // The finished action is dropped in the same frame in which it ends.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Expected values are worked out from Start. rotateTo(10) from 350 turns by +20, passing 360
// halfway and ending at 10, not 370. rotateBy(-720) is not wrapped: 350 - 720 = -370, with -10
// halfway. scaleBy(1.05) takes 2 to 2.1, so the middle is 2.05. Case names become part of the test
// names, so they must be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntervalAction,
    ::testing::
        Values(
            IntervalCase{"MoveTo",
                         [] {
                             return moveTo(0.5f, {110, -80});
                         },
                         with(Start,
                              [](Look& l) {
                                  // Middle of the way: (10 + 110) / 2 = 60 and (20 - 80) / 2 =
                                  // -30.
                                  l.position = {60, -30};
                              }),
                         with(Start,
                              [](Look& l) {
                                  l.position = {110, -80};
                              })},
            IntervalCase{"MoveBy",
                         [] {
                             return moveBy(0.5f, {0.3f, -40});
                         },
                         with(Start,
                              [](Look& l) {
                                  // Half of the offset is added to the start: 10 + 0.15 and 20 -
                                  // 20.
                                  l.position = {10.15f, 0};
                              }),
                         with(Start,
                              [](Look& l) {
                                  l.position = {10.3f, -20};
                              })},
            IntervalCase{"ScaleTo", [] { return scaleTo(0.5f, 1.0f, 3.0f); },
                         with(Start, [](Look& l) { l.scaleX = 1.5f, l.scaleY = 2.5f; }),
                         with(Start, [](Look& l) { l.scaleX = 1, l.scaleY = 3; })},
            IntervalCase{"ScaleByMultipliesTheStartScale", [] { return scaleBy(0.5f, 1.05f); },
                         with(Start, [](Look& l) { l.scaleX = l.scaleY = 2.05f; }),
                         with(Start, [](Look& l) { l.scaleX = l.scaleY = 2 * 1.05f; })},
            IntervalCase{"RotateToTurnsTheShortWayRound", [] { return rotateTo(0.5f, 10); },
                         with(Start, [](Look& l) { l.rotation = 360; }), with(Start, [](Look& l) { l.rotation = 10; })},
            IntervalCase{"RotateBy", [] { return rotateBy(0.5f, -720); },
                         with(Start, [](Look& l) { l.rotation = -10; }),
                         with(Start, [](Look& l) { l.rotation = -370; })},
            IntervalCase{"FadeOut", [] { return fadeOut(0.5f); }, with(Start, [](Look& l) { l.opacity = 100; }),
                         with(Start, [](Look& l) { l.opacity = 0; })},
            IntervalCase{"FadeIn", [] { return fadeIn(0.5f); }, with(Start, [](Look& l) { l.opacity = 228; }),
                         with(Start, [](Look& l) { l.opacity = 255; })},
            IntervalCase{"FadeTo", [] { return fadeTo(0.5f, 100); }, with(Start, [](Look& l) { l.opacity = 150; }),
                         with(Start, [](Look& l) { l.opacity = 100; })},
            IntervalCase{
                "TintTo",
                [] {
                    return tintTo(0.5f, {200, 250, 255});
                },
                with(Start,
                     [](Look& l) {
                         // Blue goes from 0 to 255, so its middle is 127.5 and must round up to
                         // 128. Colour is compared without tolerance, so cutting off the fraction
                         // would fail here.
                         l.color = {150, 150, 128};
                     }),
                with(Start,
                     [](Look& l) {
                         l.color = {200, 250, 255};
                     })},
            IntervalCase{"Delay", [] { return delayTime(0.5f); }, Start, Start}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionsTest, SequenceOfDelayAndCallbackFiresInTheFrameWhereTheDelayIsReached) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<unsigned long long> fired;
    // 0.5 s is used up in frame 30, and the callback must run in that frame and not in the next
    // one.
    node->runAction(sequence(delayTime(0.5f), callFunc([&] { fired.push_back(frameInProgress()); })));
    runFrames(60);
    // Comparing the whole vector also shows that the callback ran once in 60 frames.
    EXPECT_EQ(fired, std::vector<unsigned long long>{30});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SequenceCarriesLeftoverTimeIntoTheNextPart) {
    // Parts of 0.15 s do not end on frame boundaries; the whole still ends at 0.45 s (frame 27).
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(sequence(moveBy(0.15f, {15, 0}), callFuncN([&](Node* n) {
                                 // The int cast cuts off fractions, so "15" appears only if the
                                 // first move has reached its full distance before the callback
                                 // runs.
                                 log.push_back(std::to_string(frameInProgress()) + ":" +
                                               std::to_string(int(n->getPositionX())));
                             }),
                             moveBy(0.15f, {15, 0}), moveBy(0.15f, {15, 0}),
                             callFunc([&] { log.push_back(std::to_string(frameInProgress())); })));
    runFrames(26);
    EXPECT_NEAR(node->getPositionX(), 26.0f / 60.0f * 100.0f, 1e-3); // 100 points per second
    // Runs past the end at frame 27, so a second callback or a further move would show up in the
    // checks below.
    runFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"9:15", "27"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 45);
}

TEST_F(ActionsTest, SpawnRunsItsPartsTogetherAndEndsWithTheLongest) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<unsigned long long> done;
    // The spawn lasts as long as its 0.5 s fade, and the outer callback waits for that. The
    // callback inside the spawn takes no time and runs in frame 1.
    node->runAction(
        sequence(spawn(moveTo(0.2f, {100, 0}), fadeTo(0.5f, 0), callFunc([&] { done.push_back(frameInProgress()); })),
                 callFunc([&] { done.push_back(frameInProgress()); })));
    // 12 frames are 0.2 s: the move is complete while the fade has done 12 of its 30 frames.
    runFrames(12);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_GT(node->getOpacity(), 0);
    runFrames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(done, (std::vector<unsigned long long>{1, 30}));
}

TEST_F(ActionsTest, RepeatRunsItsPartTheGivenNumberOfTimes) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<unsigned long long> fired;
    // One round takes 0.1 s or 6 frames, so the rounds end in frames 6, 12 and 18. Adding 1000
    // marks the callback after the repeat, which must still run in frame 18.
    node->runAction(sequence(
        repeat(sequence(delayTime(0.1f), moveBy(0, {1, 0}), callFunc([&] { fired.push_back(frameInProgress()); })), 3),
        callFunc([&] { fired.push_back(1000 + frameInProgress()); })));
    runFrames(60);
    EXPECT_EQ(fired, (std::vector<unsigned long long>{6, 12, 18, 1018}));
    // A move of zero duration still applies its whole offset, once a round: 3 x 1.
    EXPECT_FLOAT_EQ(node->getPositionX(), 3);
}

TEST_F(ActionsTest, RepeatForeverKeepsGoingUntilStopped) {
    Node* node = Node::create();
    scene->addChild(node);
    int pulses = 0;
    node->runAction(repeatForever(sequence(scaleTo(0.2f, 1.05f), scaleTo(0.2f, 1.0f), callFunc([&] { ++pulses; }))));
    runFrames(240); // 4 s = 10 pulses of 0.4 s
    // A round is 24 frames, so the tenth pulse falls exactly in frame 240; any time lost between
    // rounds would leave the count at 9.
    EXPECT_EQ(pulses, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    runFrames(60);
    EXPECT_EQ(pulses, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverOfAnInstantActionRunsOncePerFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    // An instant action uses up no time, so the repeat has to stop after one run in a frame;
    // looping until the frame's time is spent would never end.
    node->runAction(repeatForever(callFunc([&] { ++calls; })));
    runFrames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionsTest, StopByTagStopsOnlyThatAction) {
    Node* node = Node::create();
    scene->addChild(node);
    // The pointer returned by runAction is used to tag the running action and to recognise it in
    // the lookup.
    Action* move = node->runAction(moveBy(1, {60, 0}));
    move->setTag(7);
    node->runAction(fadeOut(1));
    EXPECT_EQ(node->getActionByTag(7), move);
    runFrames(30);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    runFrames(30);
    // Half of the 60 points were covered before the stop, and the second 30 frames added nothing,
    // while the fade ran on to its end.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionsTest, CallbackThatStopsAllActionsEndsTheRestOfTheSequence) {
    Node* node = Node::create();
    scene->addChild(node);
    // The callback stops the very sequence that is running it and then starts another action on
    // the same node. The rest of the sequence must be dropped, but the new action must survive,
    // since it was added after the stop.
    node->runAction(sequence(callFunc([&] {
                                 log.push_back("stop");
                                 node->stopAllActions();
                                 node->runAction(callFunc([&] { log.push_back("new"); }));
                             }),
                             callFunc([&] { log.push_back("after stop"); }), moveBy(0.1f, {5, 0})));
    runFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "new"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
}

TEST_F(ActionsTest, RemoveSelfInsideASequenceKeepsTheNodeValidUntilTheFrameEnds) {
    Probe* card = Probe::create("card", &log);
    scene->addChild(card);
    // The callback after removeSelf must not be reached: leaving the scene ends the sequence.
    card->runAction(sequence(moveTo(0.1f, {50, 50}), removeSelf(), callFuncN([&](Node* n) {
                                 log.push_back("never");
                                 (void)n;
                             })));
    // 0.1 s is 6 frames, so the move ends and the card is removed in the last of these.
    runFrames(6);
    EXPECT_TRUE(scene->getChildren().empty());
    // The Probe destructor writes "~card", so the node is already gone when this frame has ended.
    EXPECT_NE(std::find(log.begin(), log.end(), "~card"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "never"), log.end());
    // More frames after the card's destruction, to bring out a late use of the node or its action.
    runFrames(5);
}

TEST_F(ActionsTest, ShowAndHideSetVisibilityWhenReached) {
    Node* node = Node::create();
    scene->addChild(node);
    // hide() takes no time, so the first delay already starts in frame 1. Show comes in frame 6
    // and the second hide in frame 12.
    node->runAction(sequence(hide(), delayTime(0.1f), show(), delayTime(0.1f), hide()));
    runFrames(1);
    EXPECT_FALSE(node->isVisible());
    runFrames(5);
    EXPECT_TRUE(node->isVisible());
    runFrames(6);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, ActionStartedByATimerLastsItsFullDurationFromThatMoment) {
    Node* node = Node::create();
    scene->addChild(node);
    unsigned long long landed = 0;
    // The timer fires in frame 6 and the move needs 30 frames from there, so the landing is in
    // frame 36.
    node->scheduleOnce(
        [&](float) {
            node->runAction(sequence(moveTo(0.5f, {0, 100}), callFunc([&] { landed = frameInProgress(); })));
        },
        "deal", 0.1f);
    runFrames(6);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0); // started this frame, no time has passed for it yet
    runFrames(60);
    EXPECT_EQ(landed, 36u);
}

TEST_F(ActionsTest, ActionsOfAPausedOrDetachedNodeWait) {
    Node* node = Node::create();
    // Holds a reference of the test's own, because removeFromParent gives up the one of the parent
    // and the node would otherwise not outlive the detached phase. It is paired with release() at
    // the end.
    node->retain();
    scene->addChild(node);
    // 30 points in 0.5 s are one point a frame, so the position counts the frames in which the
    // action really ran: 10 before the pause and 20 after the node is back.
    node->runAction(moveBy(0.5f, {30, 0}));
    runFrames(10);
    node->pause();
    runFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    node->resume();
    // With false the action stays with the node, and it goes on from 10 points once the node is
    // added again.
    node->removeFromParent(false);
    runFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    scene->addChild(node);
    runFrames(20);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    node->release();
}

TEST_F(ActionsTest, ClonedActionRunsIndependently) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int calls = 0;
    auto original = sequence(moveBy(0.1f, {10, 0}), callFunc([&] { ++calls; }));
    // The clone has to be made first, since the next call moves the original away.
    b->runAction(original->clone());
    a->runAction(std::move(original));
    runFrames(6);
    EXPECT_FLOAT_EQ(a->getPositionX(), 10);
    EXPECT_FLOAT_EQ(b->getPositionX(), 10);
    // Both copies of the callback refer to the same counter, so one run of each gives 2.
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionsTest, AnimateShowsEachFrameForItsDelayAndCanRestoreTheFirst) {
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    Texture* texture = Texture::createFromRGBA(4, 4, pixels.data());
    ASSERT_NE(texture, nullptr);
    std::vector<SpriteFrame*> frames;
    // Three 1x1 frames at x = 0, 1 and 2 of one texture; the tests tell them apart by pointer.
    for (int i = 0; i < 3; ++i) {
        frames.push_back(SpriteFrame::create(texture, {float(i), 0, 1, 1}));
    }
    SpriteFrame* original = SpriteFrame::create(texture, {0, 0, 4, 4});
    Sprite* sprite = Sprite::createWithSpriteFrame(original);
    scene->addChild(sprite);

    // The last argument asks for the frame shown before the animation to be put back at the end.
    sprite->runAction(animate(frames, 0.1f, true));
    std::vector<SpriteFrame*> shown;
    for (int f = 0; f < 18; ++f) {
        runFrames(1);
        shown.push_back(sprite->getSpriteFrame());
    }
    // Frames 1-5 show the first frame, 6-11 the second, 12-17 the third, then the original is back.
    for (int f = 0; f < 18; ++f) {
        // f counts from 0, so f = 5 is frame 6, where 0.1 s is reached and the second picture
        // already shows. The original returns in frame 18, at 0.3 s.
        SpriteFrame* expected = f < 5 ? frames[0] : f < 11 ? frames[1] : f < 17 ? frames[2] : original;
        EXPECT_EQ(shown[std::size_t(f)], expected) << "frame " << f + 1;
    }
}

} // namespace
} // namespace eng::testing
