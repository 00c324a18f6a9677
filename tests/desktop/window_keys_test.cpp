/*
 * Sends letters straight to window_letter_key and checks what they toggle: h the coach setting, s
 * the career screen, which needs a running scene.
 */
#include "desktop/window_keys.h"

#include "engine/director.h"
#include "engine/node.h"
#include "frame/career_layer.h"
#include "state/coach_setting.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowKeys, HTurnsTheCoachOnAndOffAndOtherLettersDoNothing) {
    // The setting outlives a single test, so this one requires it off at the start and leaves it
    // off.
    ASSERT_FALSE(coach_on());
    window_letter_key('h');
    EXPECT_TRUE(coach_on());
    for (char other = 'a'; other <= 'z'; ++other)
        if (other != 'h')
            window_letter_key(other);
    EXPECT_TRUE(coach_on());
    window_letter_key('h');
    EXPECT_FALSE(coach_on());
}

TEST(WindowKeys, SOpensTheCareerScreenOverTheRunningSceneAndClosesIt) {
    EXPECT_FALSE(CareerLayer::toggle()) << "no scene to show it on";
    eng::Director::get().runWithScene(eng::Scene::create());
    window_letter_key('s');
    EXPECT_TRUE(CareerLayer::isOpen());
    window_letter_key('s');
    EXPECT_FALSE(CareerLayer::isOpen());
    eng::Director::get().reset();
}

} // namespace
