#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What one run of the lumaro program left: how it ended and what it printed.
struct RunOutcome {
    int status = -1; // the exit status; -1 when the program did not end by itself
    std::string out;
    std::string err;
    // The assets the engine could not find, from its "[asset] missing: NAME (why)" lines, in order.
    std::vector<std::string> missingAssets() const;
};

// How a run starts besides its script.
struct RunSetup {
    std::string clock;              // --clock, "" for none
    std::vector<std::string> flags; // further program flags
    std::string resources;          // --resources, "" for the build's generated resources
};

// A start with the virtual clock at this local time and nothing else changed.
RunSetup starting_at(const std::string& clock);

// The balances the game reported to the host as it saved them (doMyMoney), in order.
std::vector<long long> reported_balances(const std::vector<Json::Value>& hostLog);

// A scratch folder of its own for runs of the built lumaro program, headless, with an empty save folder
// "data" in it. The folder is the program's working directory, so the screenshots and dumps a script names
// land in it; the desktop host's log goes to "host.log" there. Removed with everything in it at the end.
class LumaroSandbox {
public:
    LumaroSandbox();
    ~LumaroSandbox();
    LumaroSandbox(const LumaroSandbox&) = delete;
    LumaroSandbox& operator=(const LumaroSandbox&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path dataDir() const { return folder_ / "data"; }

    // Runs the program on this script text. A run that has not ended after a few minutes is killed.
    RunOutcome run(const std::string& scriptText, const RunSetup& setup = {});

    void writeSave(const std::string& file, const std::vector<std::uint8_t>& bytes) const;
    // The bytes of a save file; empty when it does not exist.
    std::vector<std::uint8_t> saveBytes(const std::string& file) const;

    bool has(const std::string& file) const;
    std::string text(const std::string& file) const;
    // A JSON file the run wrote (a dump); a null value, with a test failure, when it is missing or bad.
    Json::Value json(const std::string& file) const;
    // Every line of the host log, each one JSON object; a failure for a line that does not parse.
    std::vector<Json::Value> hostLog() const;

private:
    std::filesystem::path folder_;
    int runs_ = 0;
};
