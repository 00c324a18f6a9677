/*
 * Checks the calls the game makes to its host: method name, JNI descriptor, arguments, and the
 * answers to boolean queries. everyCall() pairs each wrapper with the record it should leave, and
 * a RecordingBackend installed as the global backend supplies the actual record. Further tests
 * cover a host that lacks a method, declares it with another descriptor, or is not there at all;
 * the call is then skipped and a query answers false.
 */
#include "host/host_calls.h"
#include "recording_backend.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Installs a fresh recording host for each test and removes it afterwards, since the backend is
// global and would otherwise carry over into the next test.
class HostCalls : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<RecordingBackend>();
        set_host_backend(host);
    }
    void TearDown() override { set_host_backend(nullptr); }
    std::shared_ptr<RecordingBackend> host;
};

HostValue i(long long v) {
    return HostValue(v);
}
HostValue s(const char* v) {
    return HostValue(std::string(v));
}

// The call is stored as a function so that each test decides when it runs and which backend
// receives it.
struct CallCase {
    std::function<void()> make;
    HostCall expected;
};

// Shared by three tests. A method added to the game's table needs a row here, or the comparison
// with the table fails. Negative byte values such as -2 and -5 check that the sign survives the
// widening to long long.
std::vector<CallCase> everyCall() {
    return {
        {[] { doMyMoney(5000000000LL); }, {"doMyMoney", "(J)V", {i(5000000000LL)}}},
        {[] { doGradeChange(std::int8_t{4}); }, {"doGradeChange", "(B)V", {i(4)}}},
        {[] { doLogin(); }, {"doLogin", "()V", {}}},
        {[] { doLogout(); }, {"doLogout", "()V", {}}},
        {[] { doLeaderboards(); }, {"doLeaderboards", "()V", {}}},
        {[] { doAchievement(); }, {"doAchievement", "()V", {}}},
        {[] { doTitle(); }, {"doTitle", "()V", {}}},
        {[] { doCharge(5); }, {"doCharge", "(I)V", {i(5)}}},
        {[] { doReward("2F6F03048758"); }, {"doReward", "(Ljava/lang/String;)V", {s("2F6F03048758")}}},
        {[] { doGameCall("com.velstra.lumaro"); }, {"doGameCall", "(Ljava/lang/String;)V", {s("com.velstra.lumaro")}}},
        {[] { doHomepageCall(); }, {"doHomepageCall", "()V", {}}},
        {[] { doFacebookVelstra(); }, {"doFacebookVelstra", "()V", {}}},
        {[] { doYoutubeVelstra(); }, {"doYoutubeVelstra", "()V", {}}},
        {[] { doEtcLink(); }, {"doEtcLink", "()V", {}}},
        {[] { doBlackjack(1, -2); }, {"doBlackjack", "(BB)V", {i(1), i(-2)}}},
        {[] { doBaccaratResult(3, 4); }, {"doBaccaratResult", "(BB)V", {i(3), i(4)}}},
        {[] { doVideoPokerResult(-1, 7); }, {"doVideoPokerResult", "(BB)V", {i(-1), i(7)}}},
        {[] { doRouletteResult(36); }, {"doRouletteResult", "(B)V", {i(36)}}},
        {[] { doSlotmachineResult(-5); }, {"doSlotmachineResult", "(B)V", {i(-5)}}},
        {[] { doBannerAdOff(); }, {"doBannerAdOff", "()V", {}}},
        {[] { doMiddleAdOn(); }, {"doMiddleAdOn", "()V", {}}},
        {[] { doMiddleAdOff(); }, {"doMiddleAdOff", "()V", {}}},
        {[] { doFullAdOn(); }, {"doFullAdOn", "()V", {}}},
        {[] { doRewardAdOn(); }, {"doRewardAdOn", "()V", {}}},
        {[] { doExit(); }, {"doExit", "()V", {}}},
        {[] { doCaptureScreen(10, 20, 300, 400, 394, 357); },
         {"doCaptureScreen", "(IIIIII)V", {i(10), i(20), i(300), i(400), i(394), i(357)}}},
        {[] { ump_consentRequest(); }, {"ump_consentRequest", "()V", {}}},
        {[] { ump_getConsentProcessEnd(); }, {"ump_getConsentProcessEnd", "()Z", {}}},
        {[] { ump_getConsentOn(); }, {"ump_getConsentOn", "()Z", {}}},
        {[] { ump_showPrivacyOptions(); }, {"ump_showPrivacyOptions", "()V", {}}},
    };
}

TEST_F(HostCalls, EachCallGoesByNameDescriptorAndArguments) {
    for (const CallCase& c : everyCall()) {
        SCOPED_TRACE(c.expected.name);
        // A new recorder per row means that the list must hold exactly one call, so an extra call
        // made by a wrapper is caught too.
        host = std::make_shared<RecordingBackend>();
        set_host_backend(host);
        c.make();
        EXPECT_EQ(host->calls(), std::vector<HostCall>{c.expected});
    }
}

TEST_F(HostCalls, MethodTableListsEveryCallOnce) {
    using Key = std::pair<std::string, std::string>;
    std::set<Key> table;
    for (const HostMethod& method : host_methods()) {
        // insert() reports false in its second member when the pair is already present, which is
        // how a duplicate table entry shows up.
        EXPECT_TRUE(table.insert({std::string(method.name), std::string(method.signature)}).second) << method.name;
    }
    std::set<Key> made;
    for (const CallCase& c : everyCall()) {
        made.insert({c.expected.name, c.expected.signature});
    }
    // Comparing whole sets works both ways: a table entry without a wrapper row fails, and so does
    // a wrapper absent from the table.
    EXPECT_EQ(table, made);
}

TEST_F(HostCalls, MissingMethodIsSkippedAndOthersStillRun) {
    host->missing = {"doCharge", "ump_getConsentOn"};
    doCharge(2);
    doTitle();
    // The answer is set to true on purpose: the query must still return false, because a method
    // the host lacks is not called at all, and so is not recorded either.
    host->answers["ump_getConsentOn"] = HostValue(true);
    EXPECT_FALSE(ump_getConsentOn());
    EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"doTitle", "()V", {}}}));
}

TEST_F(HostCalls, BooleanQueriesTakeTheHostsAnswer) {
    struct Case {
        std::optional<HostValue> answer;
        bool expected;
    };
    // An empty answer leaves the table unset, and the recorder then replies with false on its own.
    // The integer 1 checks that a value of the wrong type is not converted to true.
    const Case cases[] = {{HostValue(true), true},
                          {HostValue(false), false},
                          {HostValue(1LL), false}, // not a boolean: counts as false
                          {std::nullopt, false}};
    for (const Case& c : cases) {
        // Answers persist in the recorder, so the previous row's one has to go before the row
        // without an answer.
        host->answers.clear();
        if (c.answer) {
            host->answers["ump_getConsentProcessEnd"] = *c.answer;
        }
        EXPECT_EQ(ump_getConsentProcessEnd(), c.expected);
    }
}

TEST(HostCallsWithoutBackend, EverythingIsSkippedAndQueriesAnswerFalse) {
    // This test has no fixture, so it removes the backend itself instead of relying on what ran
    // before.
    set_host_backend(nullptr);
    EXPECT_FALSE(host_call("doTitle", "()V").has_value());
    EXPECT_FALSE(ump_getConsentProcessEnd());
    EXPECT_FALSE(ump_getConsentOn());
    for (const CallCase& c : everyCall()) {
        c.make(); // must not crash
    }
}

TEST_F(HostCalls, DescriptorMismatchIsAMissingMethod) {
    // A host with doCharge taking a long is not the method the game calls.
    class WrongShape : public RecordingBackend {
    public:
        // The name matches but the descriptor is (J)V, while doCharge asks for (I)V. Both have to
        // agree for the method to count as present.
        bool has(std::string_view name, std::string_view signature) override {
            return name == "doCharge" && signature == "(J)V";
        }
    };
    auto wrong = std::make_shared<WrongShape>();
    set_host_backend(wrong);
    doCharge(1);
    EXPECT_TRUE(wrong->calls().empty());
}

} // namespace
