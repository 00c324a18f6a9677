/*
 * Feeds touches and keys straight into the Director's EventDispatcher and checks who hears them,
 * and in what order. Listeners are tied to a node in the scene or to a fixed priority, and they
 * write "name:phase" entries into a shared log that each test compares as a whole. A listener's
 * answer to Began decides whether it gets the later phases of that touch.
 */
#include "engine_test_support.h"

#include "engine/input.h"

namespace eng::testing {
namespace {

class InputTest : public EngineTest {
protected:
    EventDispatcher& events() { return Director::get().getEventDispatcher(); }

    // A listener that notes every phase it sees as "name:phase" and claims touches when told to.
    std::shared_ptr<TouchListener> recorder(const std::string& name, bool claim, bool swallow) {
        // The callbacks hold a pointer to the fixture for its log, so they must not be called
        // after the test ends. The value returned from onBegan is what claims the touch.
        auto l = std::make_shared<TouchListener>();
        l->swallow = swallow;
        l->onBegan = [this, name, claim](const Touch&) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        l->onEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        l->onCancelled = [this, name](const Touch&) { log.push_back(name + ":cancelled"); };
        return l;
    }
    // The nodes in these tests get no size or position and still hear touches, so the dispatcher
    // does no hit testing; a listener has to check the location itself.
    void tap(Vec2 p = {10, 10}) {
        events().dispatchTouch(TouchPhase::Began, p);
        events().dispatchTouch(TouchPhase::Ended, p);
    }
};

TEST_F(InputTest, FixedPrioritiesComeAroundTheSceneGraphOrderWhichAsksTopNodesFirst) {
    Node* back = Node::create();
    Node* front = Node::create();
    Node* frontChild = Node::create();
    // The drawing order is back, frontChild, front, and touches are asked in reverse. Front is
    // added first but has the higher order, so insertion order cannot explain the result.
    scene->addChild(front, 5);
    scene->addChild(back, 1);
    front->addChild(frontChild, -1); // drawn before its parent
    // A null node means a fixed priority. Negative ones (-10, then -1) run before the scene's
    // listeners and the positive 3 runs after them, although this one is registered first.
    events().addTouchListener(recorder("after", false, false), nullptr, 3);
    events().addTouchListener(recorder("back", false, false), back);
    events().addTouchListener(recorder("frontChild", false, false), frontChild);
    events().addTouchListener(recorder("front", false, false), front);
    events().addTouchListener(recorder("first", false, false), nullptr, -10);
    events().addTouchListener(recorder("second", false, false), nullptr, -1);
    events().dispatchTouch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "second:began", "front:began", "frontChild:began",
                                             "back:began", "after:began"}));
}

TEST_F(InputTest, APausedSubtreeHearsNothingUntilResumedAndItsHeldTouchEndsAsCancelled) {
    Node* screen = Node::create();
    Node* button = Node::create();
    Node* other = Node::create();
    scene->addChild(screen);
    scene->addChild(other);
    screen->addChild(button);
    // Both listeners claim without swallowing, so both hold the same touch. Other was added to the
    // scene later and lies on top, so it is asked first.
    events().addTouchListener(recorder("button", true, false), button);
    events().addTouchListener(recorder("other", true, false), other);
    int keys = 0;
    auto key = std::make_shared<KeyListener>();
    key->onKeyPressed = [&keys](int) { ++keys; };
    events().addKeyListener(key, screen);

    events().dispatchTouch(TouchPhase::Began, {1, 1});
    // The cancel is sent during this call, not at the next event: "button:cancelled" stands in the
    // log before "other:ended". The button can then drop its pressed state even though the finger
    // is still down.
    events().pauseListenersUnder(screen);
    events().dispatchTouch(TouchPhase::Ended, {1, 1});
    tap();
    // The key listener sits on the paused node itself, so pausing covers the root of the subtree
    // as well as its descendants.
    events().dispatchKey(KeyBack, true);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"other:began", "button:began", "button:cancelled", "other:ended",
                                             "other:began", "other:ended"}));

    log.clear();
    events().resumeListenersUnder(screen);
    // After resuming, a new touch reaches the button again from its Began.
    tap();
    events().dispatchKey(KeyBack, true);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"other:began", "button:began", "other:ended", "button:ended"}));
}

TEST_F(InputTest, SwallowingListenerStopsTheOthersAndGetsTheRestOfTheTouch) {
    Node* top = Node::create();
    Node* bottom = Node::create();
    scene->addChild(bottom);
    scene->addChild(top);
    // Bottom would claim the touch if asked, so its absence from the log shows that swallowing
    // ended the search at Began.
    events().addTouchListener(recorder("bottom", true, false), bottom);
    events().addTouchListener(recorder("top", true, true), top);
    events().dispatchTouch(TouchPhase::Began, {1, 1});
    events().dispatchTouch(TouchPhase::Moved, {2, 2});
    events().dispatchTouch(TouchPhase::Ended, {2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:moved", "top:ended"}));
}

TEST_F(InputTest, OnlyListenersThatClaimedTheTouchHearItsLaterPhases) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    events().addTouchListener(recorder("a", true, false), a);
    // Began is offered to b first, being on top. It declines, so the Cancelled goes to a alone.
    events().addTouchListener(recorder("b", false, false), b);
    events().dispatchTouch(TouchPhase::Began, {1, 1});
    events().dispatchTouch(TouchPhase::Cancelled, {1, 1});
    events().dispatchTouch(TouchPhase::Moved, {3, 3}); // no touch held: ignored
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "a:began", "a:cancelled"}));
}

TEST_F(InputTest, ListenersOfHiddenOrDetachedNodesAndDisabledListenersHearNothing) {
    Node* hiddenParent = Node::create();
    Node* inHidden = Node::create();
    hiddenParent->addChild(inHidden);
    scene->addChild(hiddenParent);
    // Only the parent is hidden; inHidden keeps its own visible flag, so the dispatcher must take
    // the ancestors into account.
    hiddenParent->setVisible(false);
    Node* detached = Node::create();
    // Without a parent nothing else owns the node, so the test holds a reference for as long as
    // the listener is needed and gives it back at the end.
    detached->retain();
    Node* live = Node::create();
    scene->addChild(live);
    events().addTouchListener(recorder("inHidden", true, false), inHidden);
    events().addTouchListener(recorder("detached", true, false), detached);
    auto disabled = recorder("disabled", true, false);
    // Its node is live and visible, so this flag alone can be what silences it.
    disabled->enabled = false;
    events().addTouchListener(disabled, live);
    events().addTouchListener(recorder("live", true, false), live);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"live:began", "live:ended"}));
    detached->release();
}

TEST_F(InputTest, ListenersOfAReplacedSceneStopAtOnce) {
    Node* node = Node::create();
    scene->addChild(node);
    events().addTouchListener(recorder("old", true, true), node);
    // No frame runs between the replacement and the tap, so the old scene's listeners must already
    // be deaf before any later cleanup.
    Director::get().replaceScene(Scene::create());
    tap();
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, ListenersRemovedDuringDispatchAreNotCalledAgain) {
    Node* top = Node::create();
    Node* bottom = Node::create();
    scene->addChild(bottom);
    scene->addChild(top);
    ListenerId bottomId = 0;
    ListenerId topId = 0;
    auto topListener = std::make_shared<TouchListener>();
    // The ids are captured by reference because they are assigned only after the listener is
    // built; by the first touch both hold real values.
    topListener->onBegan = [&](const Touch&) {
        log.push_back("top:began");
        events().removeListener(bottomId);
        events().removeListener(topId); // itself, while running
        // The touch is claimed by a listener that has just removed itself, so no Ended may follow.
        // Bottom is removed before its turn in the same Began. Two taps therefore leave one entry.
        return true;
    };
    topListener->onEnded = [&](const Touch&) { log.push_back("top:ended"); };
    topId = events().addTouchListener(topListener, top);
    bottomId = events().addTouchListener(recorder("bottom", true, false), bottom);
    tap();
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"top:began"});
}

TEST_F(InputTest, DestroyedNodeTakesItsListenersWithIt) {
    Node* node = Node::create();
    scene->addChild(node);
    events().addTouchListener(recorder("touch", true, false), node);
    auto key = std::make_shared<KeyListener>();
    key->onKeyPressed = [&](int) { log.push_back("key"); };
    events().addKeyListener(key, node);
    node->removeFromParent();
    // Detaching alone does not destroy the node here; the frame does. Its touch and key listeners
    // must go with it, or the dispatcher would be left with a dead node.
    runFrames(1); // deleted here
    tap();
    events().dispatchKey(KeyBack, true);
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, TouchCarriesStartAndPreviousLocations) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<Touch> seen;
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [&](const Touch& t) {
        seen.push_back(t);
        return true;
    };
    l->onMoved = [&](const Touch& t) { seen.push_back(t); };
    l->onEnded = [&](const Touch& t) { seen.push_back(t); };
    events().addTouchListener(l, node);
    events().dispatchTouch(TouchPhase::Began, {10, 20});
    events().dispatchTouch(TouchPhase::Moved, {15, 25});
    events().dispatchTouch(TouchPhase::Ended, {18, 30});
    ASSERT_EQ(seen.size(), 3u);
    // The previous location is that of the last event, the move to (15, 25), while the start stays
    // at (10, 20) for the whole touch.
    EXPECT_EQ(seen[2].location, Vec2(18, 30));
    EXPECT_EQ(seen[2].previousLocation, Vec2(15, 25));
    EXPECT_EQ(seen[2].startLocation, Vec2(10, 20));
}

TEST_F(InputTest, NewTouchWhileOneIsHeldCancelsTheOldOne) {
    Node* node = Node::create();
    scene->addChild(node);
    events().addTouchListener(recorder("n", true, true), node);
    events().dispatchTouch(TouchPhase::Began, {1, 1});
    // The old touch is closed with a cancel before the new one begins, so a listener sees no
    // second Began while it still holds a touch.
    events().dispatchTouch(TouchPhase::Began, {2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"n:began", "n:cancelled", "n:began"}));
}

TEST_F(InputTest, BackKeyReachesEveryLiveKeyListener) {
    Node* live = Node::create();
    scene->addChild(live);
    live->setVisible(false); // keys do not depend on visibility
    Node* detached = Node::create();
    detached->retain();
    for (auto [name, node] : {std::pair{"live", live}, std::pair{"detached", detached}}) {
        auto l = std::make_shared<KeyListener>();
        // The name is copied into the lambda because C++17 does not let a lambda capture a
        // structured binding directly.
        l->onKeyPressed = [this, n = std::string(name)](int code) {
            log.push_back(n + " down " + std::to_string(code));
        };
        l->onKeyReleased = [this, n = std::string(name)](int code) {
            log.push_back(n + " up " + std::to_string(code));
        };
        events().addKeyListener(l, node);
    }
    events().dispatchKey(KeyBack, true);
    events().dispatchKey(KeyBack, false);
    // Hiding the live node makes no difference to keys, but being outside the scene does: the
    // detached node adds no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"live down 6", "live up 6"}));
    detached->release();
}

} // namespace
} // namespace eng::testing
