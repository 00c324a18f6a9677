// The game inside a real Java virtual machine, with -Xcheck:jni: the test host (java/) records every host call
// with the Java types it arrived in, and calls the game back from its own threads.

#include "jvm_run.h"

#if LUMARO_HAS_LOOPBACK_HTTP
#include "tools/loopback_http/loopback_server.h"
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr long long kFreshBalance = 100000; // the balance of a first start

// How many lines of the output say this.
std::size_t linesSaying(const std::string& text, const std::string& words) {
    std::size_t count = 0;
    for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        ++count;
    }
    return count;
}

// A host that lacks doFullAdOn, doMyMoney and ump_getConsentProcessEnd: the lookups fail and the calls are
// skipped, the missing query counts as "not yet", so the logo keeps waiting; a purchase is still credited
// and saved, only not reported.
TEST(JvmLackingHost, TheGameRunsOnWithTheMissingCallsSkipped) {
    JvmSandbox sandbox;
    const JvmOutcome run =
        sandbox.run("wait 3\ndump logo.json\n",
                    {LUMARO_HOST_JAR_LACKING, {"lumaro.scenario=inputs", "lumaro.inputs=setCharge,5000"}, {}});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());
    EXPECT_EQ(run.err.find("Exception"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Error"), std::string::npos) << run.err;
    EXPECT_THAT(run.names(), ElementsAre("ump_consentRequest", "doTitle", "setCharge"));

    const Json::Value logo = sandbox.json("logo.json");
    EXPECT_EQ(logo["scene"].asString(), "LogoLayer");
    EXPECT_EQ(logo["ex_lMyMoney"].asInt64(), kFreshBalance + 5000);
    EXPECT_EQ(balance_in(sandbox.saveBytes("lumaroMoney.dat")), kFreshBalance + 5000);
}

// Every host method throws: each exception is cleared and reported once, a throwing query counts as false
// (the logo waits), and the game runs to the end of its script.
TEST(JvmThrowingHost, EveryExceptionIsClearedAndReportedOnce) {
    JvmSandbox sandbox;
    const JvmOutcome run =
        sandbox.run("wait 3\ndump logo.json\n",
                    {LUMARO_HOST_JAR_THROWING, {"lumaro.scenario=inputs", "lumaro.inputs=setCharge,5000"}, {}});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());
    EXPECT_GT(run.calls("ump_getConsentProcessEnd").size(), 10u);
    std::set<std::string> called;
    for (const Json::Value& line : run.record) {
        if (line["dir"].asString() == "call") {
            called.insert(line["name"].asString());
        }
    }
    for (const char* method : {"ump_consentRequest", "doTitle", "ump_getConsentProcessEnd", "doMyMoney"}) {
        EXPECT_EQ(called.count(method), 1u) << method;
    }
    for (const std::string& method : called) {
        EXPECT_EQ(linesSaying(run.err, "[jni] the host's " + method + " threw"), 1u) << method;
    }
    EXPECT_EQ(linesSaying(run.err, "java.lang.IllegalStateException: the host failed in"), called.size());

    const Json::Value logo = sandbox.json("logo.json");
    EXPECT_EQ(logo["scene"].asString(), "LogoLayer");
    EXPECT_EQ(balance_in(sandbox.saveBytes("lumaroMoney.dat")), kFreshBalance + 5000);
}

// Eight host threads call back at once while the logo runs (ThreadsScenario.java): every credit is applied
// exactly once, on the frame thread, and the balance, its file and the last report agree.
TEST(JvmHostThreads, EveryCreditFromEightThreadsArrivesExactlyOnce) {
    JvmSandbox sandbox;
    const JvmOutcome run = sandbox.run("wait 2\ndump end.json\n",
                                       {LUMARO_HOST_JAR_FULL, {"lumaro.scenario=threads", "lumaro.sends=40"}, {}});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());

    std::multiset<long long> credits;
    std::set<std::string> threads;
    for (const Json::Value& line : run.record) {
        const std::string name = line["name"].asString();
        if (line["dir"].asString() != "callback") {
            continue;
        }
        threads.insert(line["thread"].asString());
        if ((name == "setCharge" || name == "setRewardAd") && line["args"][0].asInt64() > 0) {
            credits.insert(line["args"][0].asInt64());
        }
    }
    EXPECT_EQ(threads.size(), 8u);
    ASSERT_EQ(credits.size(), 2u * 40 + 2u * 32); // every fifth rewarded video is worth nothing

    const std::vector<long long> reported = run.reportedBalances();
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), kFreshBalance); // the first start's save
    std::multiset<long long> steps;
    for (std::size_t i = 1; i < reported.size(); ++i) {
        steps.insert(reported[i] - reported[i - 1]);
    }
    EXPECT_EQ(steps, credits);

    long long total = kFreshBalance;
    for (long long credit : credits) {
        total += credit;
    }
    EXPECT_EQ(reported.back(), total);
    EXPECT_EQ(sandbox.json("end.json")["ex_lMyMoney"].asInt64(), total);
    EXPECT_EQ(balance_in(sandbox.saveBytes("lumaroMoney.dat")), total);
}

// Odd input from the host, made on the frame thread at the logo's doTitle (InputsScenario.java), and what
// the game holds half a second later.
struct BadInput {
    const char* what;
    const char* calls;
    int language;       // ex_cLanguage
    const char* price0; // the first shop caption
    bool captured;      // a screen picture is held
};

void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.calls;
}

class JvmBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(JvmBadInput, IsIgnoredOrCutWithoutHarm) {
    const BadInput& c = GetParam();
    JvmSandbox sandbox;
    const JvmOutcome run =
        sandbox.run("wait 0.5\ndump after.json\n",
                    {LUMARO_HOST_JAR_FULL, {"lumaro.scenario=inputs", std::string("lumaro.inputs=") + c.calls}, {}});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());
    EXPECT_EQ(run.err.find("[jni]"), std::string::npos) << run.err;
    const Json::Value after = sandbox.json("after.json");
    EXPECT_EQ(after["scene"].asString(), "LogoLayer");
    EXPECT_EQ(after["ex_cLanguage"].asInt(), c.language);
    EXPECT_EQ(after["ex_szChargeMoney"][0].asString(), c.price0);
    EXPECT_EQ(after["capturedScreen"].asBool(), c.captured);
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, JvmBadInput,
    ::testing::Values(
        BadInput{"NullArraysAreIgnored",
                 "setCountryLang,s:ja,s:ja_JP;setCountryLang,null,s:ko_KR;setCountryLang,s:ko,null;"
                 "setChargePrices,null;bitmapData,null,64",
                 2, "", false},
        BadInput{"EmptyPricesAreIgnoredAndAnEmptyLanguageIsEnglish",
                 "setCountryLang,s:ja,s:ja_JP;setChargePrices,s:$1|$2|$3|$4|$5|$6;setChargePrices,empty;"
                 "setCountryLang,empty,empty",
                 1, "$1", false},
        BadInput{"AFourByteLanguageCodeIsEnglish", "setCountryLang,s:ja,s:ja_JP;setCountryLang,s:japn,s:ja_JP", 1, "",
                 false},
        BadInput{"ATaiwanLocaleGivesTraditionalChinese", "setCountryLang,s:zh,s:zh_TW", 3, "", false},
        BadInput{"ATwentyByteLocaleIsIgnored", "setCountryLang,s:zh,s:zh_TW.UTF-8@abcdefgh", 9, "", false},
        BadInput{"APictureWhoseLengthPassesItsArrayIsCutToTheArray", "bitmapData,png:8x8,len+1000", 1, "", true},
        BadInput{"ANegativeOrZeroLengthIsIgnored", "bitmapData,png:8x8,-1;bitmapData,png:8x8,0", 1, "", false},
        BadInput{"BytesThatAreNoPictureAreDropped", "bitmapData,s:this is not a picture,len;bitmapData,empty,8", 1, "",
                 false},
        BadInput{"NullMoreGamesTextsAreIgnored",
                 "NativeMoreSet,null,s:webp,s:US,s:com.velstra.lumaro,empty,0,0;NativeInstallPackage,null", 1, "",
                 false}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.what); });

// setCoach on the host class reaches the game: any value but 0 turns the coach on.
struct CoachCall {
    const char* what;
    const char* calls;
    bool on;
};

class JvmCoach : public ::testing::TestWithParam<CoachCall> {};

TEST_P(JvmCoach, SetCoachSwitchesTheCoach) {
    JvmSandbox sandbox;
    const JvmOutcome run = sandbox.run(
        "wait 0.5\ndump after.json\n",
        {LUMARO_HOST_JAR_FULL, {"lumaro.scenario=inputs", std::string("lumaro.inputs=") + GetParam().calls}, {}});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());
    EXPECT_EQ(run.err.find("[jni]"), std::string::npos) << run.err;
    EXPECT_EQ(sandbox.json("after.json")["coach"]["on"].asBool(), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, JvmCoach,
                         ::testing::Values(CoachCall{"OnAtOne", "setCoach,1", true},
                                           CoachCall{"OnAtAnyOtherValue", "setCoach,-3", true},
                                           CoachCall{"OffAgainAtZero", "setCoach,1;setCoach,0", false}),
                         [](const ::testing::TestParamInfo<CoachCall>& info) { return std::string(info.param.what); });

#if LUMARO_HAS_LOOPBACK_HTTP
// The more-games class's callbacks reach the catalogue: the settings start the main catalogue's request from
// the server given by --catalogue, and a null text among them leaves the catalogue alone.
struct MoreGamesCall {
    const char* what;
    const char* calls;
    int mainRequests;
};

void PrintTo(const MoreGamesCall& c, std::ostream* out) {
    *out << c.calls;
}

class JvmMoreGames : public ::testing::TestWithParam<MoreGamesCall> {};

TEST_P(JvmMoreGames, SettingsFromTheHostAskForTheCatalogue) {
    loopback::Server server;
    ASSERT_TRUE(server.listening());
    server.answer("/moregame/main.json", {404, "", {}, false, false});
    JvmSandbox sandbox;
    const JvmOutcome run =
        sandbox.run("wait 1\n", {LUMARO_HOST_JAR_FULL,
                                 {"lumaro.scenario=inputs", std::string("lumaro.inputs=") + GetParam().calls},
                                 {"--catalogue", server.base() + "/"}});
    server.stop();
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());
    EXPECT_EQ(run.err.find("[jni]"), std::string::npos) << run.err;
    EXPECT_EQ(server.requestCount("/moregame/main.json"), GetParam().mainRequests);
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, JvmMoreGames,
    ::testing::Values(MoreGamesCall{"SettingsAskForTheMainCatalogue",
                                    "NativeInstallPackage,s:com.velstra.other;"
                                    "NativeMoreSet,s:AOS_PACKAGE,s:webp,s:KR,s:com.velstra.lumaro,s:velstra,0,0",
                                    1},
                      MoreGamesCall{"ANullTextLeavesTheCatalogueAlone",
                                    "NativeMoreSet,s:AOS_PACKAGE,s:webp,null,s:com.velstra.lumaro,s:velstra,0,0", 0}),
    [](const ::testing::TestParamInfo<MoreGamesCall>& info) { return std::string(info.param.what); });
#endif

} // namespace
