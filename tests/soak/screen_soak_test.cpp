#include "../integration/lumaro_sandbox.h"
#include "soak_check.h"
#include "soak_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

namespace {

// Seeds to play: LUMARO_SOAK_SEEDS ("1,2,3" or "100-140"), else a short run for the test suite; actions per seed:
// LUMARO_SOAK_ACTIONS.
std::vector<unsigned> seeds() {
    const char* text = std::getenv("LUMARO_SOAK_SEEDS");
#if defined(__SANITIZE_ADDRESS__)
    const char* fallback = "1"; // the sanitizers make each visit several times slower
#else
    const char* fallback = "1,2";
#endif
    // An empty variable counts as unset.
    std::string list = text != nullptr && *text != '\0' ? text : fallback;
    std::vector<unsigned> out;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find(',', at);
        const std::string part = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t dash = part.find('-');
        if (dash == std::string::npos) {
            out.push_back(static_cast<unsigned>(std::stoul(part)));
        } else {
            // Both ends of a range count: "5-7" plays 5, 6 and 7, and a range written backwards
            // adds none. std::stoul throws on text that does not start with a number.
            for (unsigned s = static_cast<unsigned>(std::stoul(part.substr(0, dash)));
                 s <= static_cast<unsigned>(std::stoul(part.substr(dash + 1))); ++s)
                out.push_back(s);
        }
        at = end == std::string::npos ? list.size() : end + 1;
    }
    return out;
}

int actions() {
    const char* text = std::getenv("LUMARO_SOAK_ACTIONS");
    return text != nullptr && *text != '\0' ? std::atoi(text) : 40;
}

long long balance_file(const LumaroSandbox& box) {
    const std::vector<std::uint8_t> bytes = box.saveBytes("lumaroMoney.dat");
    // A file of another size gives -1, which cannot match a real balance, so soak_findings lists
    // it once a balance has been reported.
    if (bytes.size() != 8)
        return -1;
    long long value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// Random play through the real screens, seed by seed: no crash, no money difference, no stuck table. A failing
// seed's script is kept as soak_replay_<seed>.script in the working folder to run again with lumaro --script.
TEST(ScreenSoak, RandomPlayKeepsEveryChipAndNeverSticks) {
    const std::vector<TapSpot> spots = tap_spots_from_scripts(LUMARO_SOURCE_DIR "/tests");
    ASSERT_FALSE(spots.empty());
    for (unsigned seed : seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const SoakPlan plan = soak_script(seed, actions(), spots);
        LumaroSandbox box;
        const RunOutcome outcome = box.run(plan.script, starting_at("2026-12-23T09:00:00"));
        SoakVisit visit;
        for (int k = 0; k < plan.dumps && box.has("soak_" + std::to_string(k) + ".json"); ++k)
            visit.dumps.push_back(box.json("soak_" + std::to_string(k) + ".json"));
        visit.hostLog = box.hostLog();
        visit.savedBalance = balance_file(box);
        // A visit that left through the title's exit never reached the purchase at its end.
        if (static_cast<int>(visit.dumps.size()) == plan.dumps)
            visit.endCredit = plan.endCredit;
        std::set<std::string> scenes;
        for (const Json::Value& d : visit.dumps)
            scenes.insert(d["scene"].asString());
        std::string visited;
        for (const std::string& scene : scenes)
            visited += " " + scene;
        std::printf("seed %u: %d quiet moments in%s\n", seed, static_cast<int>(visit.dumps.size()), visited.c_str());
        std::vector<std::string> findings = soak_findings(visit);
        if (outcome.status != 0)
            findings.insert(findings.begin(), "the program ended with status " + std::to_string(outcome.status) + ": " +
                                                  outcome.err.substr(0, 2000));
        if (!findings.empty()) {
            const std::string replay = "soak_replay_" + std::to_string(seed) + ".script";
            std::ofstream(replay) << plan.script;
            std::string all;
            for (const std::string& f : findings)
                all += "\n  " + f;
            ADD_FAILURE() << "seed " << seed << " (replay: " << replay << ", --clock 2026-12-23T09:00:00):" << all;
        }
    }
}

} // namespace
