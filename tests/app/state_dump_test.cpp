/*
 * Checks the JSON made from the running game: dump_game_state covers the current screen together
 * with the player state, and dump_player_state covers the player's globals alone. CountingLayer
 * plays the part of a screen; once its scene runs in the director, its ScreenInfo answers must
 * turn up in the dump. The globals outlive a test, so the fixture resets them before and after
 * each one.
 */
#include "app/scene_flow.h"
#include "app/state_dump.h"
#include "app_test_support.h"
#include "engine/director.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A screen with a state machine and keys of its own.
class CountingLayer : public eng::Layer, public ScreenInfo {
public:
    static CountingLayer* create() { return new CountingLayer(); }
    const char* screenName() const override { return "CountingLayer"; }
    int screenState() const override { return 11; }
    int screenTick() const override { return 42; }
    // Writes into the dump's top level, so "cards" ends up beside "scene" and "state".
    void dumpScreen(Json::Value& out) const override { out["cards"] = "AS KD"; }
};

class StateDump : public ::testing::Test {
protected:
    void SetUp() override { reset_player_state(); }
    void TearDown() override {
        eng::Director::get().reset();
        reset_player_state();
    }
};

TEST_F(StateDump, HasTheScreenItsStateAndItsOwnKeys) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(CountingLayer::create());
    eng::Director::get().runWithScene(scene);
    ex_cPopupType = 3;
    Json::Value dump = dump_game_state();
    EXPECT_EQ(dump["scene"].asString(), "CountingLayer");
    EXPECT_EQ(dump["popup"].asInt(), 3);
    EXPECT_EQ(dump["state"].asInt(), 11);
    EXPECT_EQ(dump["tick"].asInt(), 42);
    EXPECT_EQ(dump["cards"].asString(), "AS KD");
}

TEST_F(StateDump, WithoutAScreenTheSceneIsEmpty) {
    Json::Value dump = dump_game_state();
    EXPECT_EQ(dump["scene"].asString(), "");
    EXPECT_EQ(dump["state"].asInt(), 0);
    EXPECT_TRUE(dump.isMember("ex_lMyMoney"));
}

TEST_F(StateDump, PlayerStateAppearsUnderItsOwnNames) {
    // Too large for 32 bits, so a narrowing conversion on the way to JSON would change it.
    ex_lMyMoney = 123456789012LL;
    ex_lCloudMoney = -5;
    ex_cInfo[kInfoGrade] = 4;
    // Copies four characters without a terminator. The field is dumped as 12 separate numbers, so
    // entry 0 reads back as the code of '0' and the stamp set next appears in entry 4.
    std::memcpy(ex_cTimeInfo, "0315", 4);
    set_time_info_stamp(1);
    std::strcpy(ex_szUuid, "ABCDEF01-0000-1000-8000-000000000001");
    std::strcpy(ex_szChargeMoney[5], "$2.99");
    ex_cMsg[0] = 103;
    ex_cMsg[1] = 1;
    ex_cLanguage = 11;
    // The largest 64-bit unsigned value, which a signed conversion could not hold.
    g_nSeed = 18446744073709551615ULL;

    Json::Value dump;
    dump_player_state(dump);
    EXPECT_EQ(dump["ex_lMyMoney"].asInt64(), 123456789012LL);
    EXPECT_EQ(dump["ex_lCloudMoney"].asInt64(), -5);
    ASSERT_EQ(dump["ex_cInfo"].size(), 8u);
    // The 4 at index 3 is the grade set above; the other entries are what reset_player_state
    // leaves.
    const int info[8] = {0, 1, 0, 4, 1, 0, 0, 0};
    for (Json::ArrayIndex i = 0; i < 8; ++i) {
        EXPECT_EQ(dump["ex_cInfo"][i].asInt(), info[i]) << i;
    }
    ASSERT_EQ(dump["ex_cTimeInfo"].size(), 12u);
    EXPECT_EQ(dump["ex_cTimeInfo"][0].asInt(), '0');
    EXPECT_EQ(dump["ex_cTimeInfo"][3].asInt(), '5');
    EXPECT_EQ(dump["ex_cTimeInfo"][4].asInt(), 1);
    EXPECT_EQ(dump["ex_szUuid"].asString(), "ABCDEF01-0000-1000-8000-000000000001");
    ASSERT_EQ(dump["ex_szChargeMoney"].size(), 6u);
    EXPECT_EQ(dump["ex_szChargeMoney"][0].asString(), "");
    EXPECT_EQ(dump["ex_szChargeMoney"][5].asString(), "$2.99");
    EXPECT_EQ(dump["ex_cMsg"][0].asInt(), 103);
    EXPECT_EQ(dump["ex_cMsg"][1].asInt(), 1);
    EXPECT_EQ(dump["ex_cLanguage"].asInt(), 11);
    EXPECT_EQ(dump["g_nSeed"].asUInt64(), 18446744073709551615ULL);
    // Looking up a missing key gives a null value, for which isInt is false, so this checks
    // presence as well as type. A JSON true or false would fail too: flags must be dumped as
    // numbers.
    for (const char* name :
         {"ex_lTmpMyMoney", "ex_nMinBet", "ex_nMaxBet", "ex_cTmpGradeOffset", "ex_cTmpChipOffset", "ex_cPopupType",
          "ex_bFirst", "ex_bCall", "ex_bNextGame", "ex_cCharge", "ex_bFreeCharge", "ex_cLogin", "ex_cPushflag",
          "ex_nRewardMoney", "ex_nRewardAdMoney", "ex_nYoutube", "ex_bFireStop", "g_bBonusgame"}) {
        EXPECT_TRUE(dump[name].isInt()) << name;
    }
}

} // namespace
