/*
 * Exercises the coach switch that the whole process shares: setting it tells the registered
 * listeners the new value, but only when it differs from the old one. The listeners mostly note
 * what they hear in vectors local to the test, which ties their lifetime to it.
 */
#include "state/coach_setting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every test leaves the coach off with no listener of its own, as the process starts.
class CoachSetting : public ::testing::Test {
protected:
    void TearDown() override {
        // The listeners hold references to vectors that are gone once the test body returns, so
        // they must be removed before the switch is turned off, which could still call them.
        for (CoachListenerId id : ids_)
            remove_coach_listener(id);
        set_coach_on(false);
    }
    CoachListenerId listen(std::vector<bool>& heard) {
        ids_.push_back(add_coach_listener([&heard](bool on) { heard.push_back(on); }));
        return ids_.back();
    }
    std::vector<CoachListenerId> ids_;
};

TEST_F(CoachSetting, StartsOffAndKeepsWhatIsSet) {
    EXPECT_FALSE(coach_on());
    set_coach_on(true);
    EXPECT_TRUE(coach_on());
    set_coach_on(false);
    EXPECT_FALSE(coach_on());
}

TEST_F(CoachSetting, ListenersHearOnlyRealChangesInOrder) {
    std::vector<bool> first, second;
    listen(first);
    listen(second);
    set_coach_on(false); // already off
    set_coach_on(true);
    set_coach_on(true);
    set_coach_on(false);
    EXPECT_EQ(first, (std::vector<bool>{true, false}));
    EXPECT_EQ(second, first);
}

TEST_F(CoachSetting, RemovedListenerHearsNothingMore) {
    std::vector<bool> kept, removed;
    listen(kept);
    const CoachListenerId gone = listen(removed);
    set_coach_on(true);
    remove_coach_listener(gone);
    remove_coach_listener(gone); // a second time is ignored
    set_coach_on(false);
    EXPECT_EQ(kept, (std::vector<bool>{true, false}));
    EXPECT_EQ(removed, (std::vector<bool>{true}));
}

TEST_F(CoachSetting, ListenerMayRemoveItselfWhileTold) {
    std::vector<bool> later;
    CoachListenerId self = 0;
    int calls = 0;
    // The id is known only after this call returns, so self is captured by reference; removing it
    // in the middle of a round must not make the next listener miss its turn.
    self = add_coach_listener([&](bool) {
        ++calls;
        remove_coach_listener(self);
    });
    listen(later);
    set_coach_on(true);
    set_coach_on(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, (std::vector<bool>{true, false}));
}

} // namespace
