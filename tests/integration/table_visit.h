#pragma once

#include "lumaro_sandbox.h"
#include "save_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The numbered dump of a run's step: "coup_007.json".
inline std::string step_dump(const char* run, int step) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%03d.json", run, step);
    return name;
}

// The script lines that go from the title to the lobby and into a table by tapping `tableTap` ("tap 80 531"),
// waiting for `scene`; the waits are the title's and the table's entrance.
inline std::string from_title_to(const std::string& tableTap, const std::string& scene,
                                 const std::string& titleWait = "2.5", const std::string& tableWait = "0.5") {
    return "wait " + titleWait + "\nexpect-scene TitleLayer\ntap 240 300\nwait 0.5\nexpect-scene SelectLayer\n" +
           tableTap + "\nwait " + tableWait + "\nexpect-scene " + scene + "\n";
}

// The first step at or after `from` that satisfies the test.
template <typename View, typename Test>
std::optional<std::size_t> first_step(const std::vector<View>& steps, std::size_t from, Test test) {
    for (std::size_t i = from; i < steps.size(); ++i)
        if (test(steps[i]))
            return i;
    return std::nullopt;
}

// Leaving ended in the lobby with `refunded` chips, and the dump `leftDump`, the money file and the last
// doMyMoney agree on them.
inline void expect_left_with(const LumaroSandbox& sandbox, const std::string& leftDump, long long refunded) {
    const Json::Value left = sandbox.json(leftDump);
    EXPECT_EQ(left["scene"].asString(), "SelectLayer");
    EXPECT_EQ(left["ex_lMyMoney"].asInt64(), refunded);
    EXPECT_EQ(sandbox.saveBytes("lumaroMoney.dat"), money_file(refunded));
    const std::vector<long long> reported = reported_balances(sandbox.hostLog());
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), refunded) << "file, dump and the last doMyMoney agree";
}

// One visit to a table played once for the whole suite and read by all of its tests: the sandbox it ran in,
// how the run ended and the View (View::of a dump) of every numbered step. A suite calls play() from its
// SetUpTestSuite.
template <typename View> class TableVisit : public ::testing::Test {
protected:
    // Runs `script` from the clock `clock` with the day's time file written, then reads the step dumps
    // run_000 .. of `steps` steps. A table not in this build (not `present`) skips every test, saying `absent`.
    static void play(bool present, const char* absent, const std::string& script, const std::string& clock,
                     const char* run, int steps) {
        if (!present) {
            absent_ = absent;
            return;
        }
        sandbox_ = std::make_unique<LumaroSandbox>();
        sandbox_->writeSave("lumaroTime.dat", time_file("1223"));
        outcome_ = sandbox_->run(script, starting_at(clock));
        for (int step = 0; step < steps; ++step)
            steps_.push_back(View::of(sandbox_->json(step_dump(run, step))));
    }
    static void TearDownTestSuite() {
        sandbox_.reset();
        steps_.clear();
    }
    void SetUp() override {
        if (absent_)
            GTEST_SKIP() << absent_;
        ASSERT_EQ(outcome_.status, 0) << outcome_.err;
    }

    static View dumped(const std::string& file) { return View::of(sandbox_->json(file)); }

    inline static std::unique_ptr<LumaroSandbox> sandbox_;
    inline static RunOutcome outcome_;
    inline static std::vector<View> steps_; // the table after each numbered step
    inline static const char* absent_ = nullptr;
};
