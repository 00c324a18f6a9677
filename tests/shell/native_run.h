#pragma once

#include "engine/image.h"

#include <json/value.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Runs of one play script, headless through the lumaro harness and through the LumaroNative natives in a
// `java -Xcheck:jni` process (the driver of java/), each in its own folder of a scratch folder, with its
// own save folder "data" beside the files the script writes. Every run is bounded in time.

// The Unix time of the virtual clock the runs start at, and the same moment as the harness's flag.
inline constexpr long long kRunClock = 1798027200; // 2026-12-23 12:00:00 UTC
inline constexpr const char* kRunClockFlag = "2026-12-23T12:00:00";

struct RunOutcome {
    int status = -1; // the exit status; -1 when the run did not end by itself in time
    std::string out;
    std::string err;
    std::filesystem::path folder; // where the script's files landed; data/ holds the save files

    // Lines where the virtual machine's JNI checks complained.
    std::vector<std::string> jniComplaints() const;
    // A JSON file the script wrote (a dump); a null value with a test failure when missing or bad.
    Json::Value json(const std::string& file) const;
    // The save files by name.
    std::map<std::string, std::string> saveFiles() const;
    // The host log of a run through the natives: one JSON object a line.
    std::vector<Json::Value> hostLog() const;
    // The host calls of this name in the log, in order.
    std::vector<Json::Value> hostCalls(const std::string& name) const;
};

class RunSandbox {
public:
    RunSandbox();
    ~RunSandbox();
    RunSandbox(const RunSandbox&) = delete;
    RunSandbox& operator=(const RunSandbox&) = delete;

    // The save files every run starts with (name -> bytes); by default a first start already had its daily
    // bonus today, so the game comes to the title screen.
    std::map<std::string, std::string> saves;

    // The script through the harness, in the folder `name`.
    RunOutcome harness(const std::string& name, const std::string& script);
    // The script through the natives on a width x height surface; extra are further driver flags.
    RunOutcome natives(const std::string& name, const std::string& script, int width = 480, int height = 800,
                       const std::vector<std::string>& extra = {});
    // Another main class of the driver with these arguments after the save and resource folders.
    RunOutcome javaMain(const std::string& name, const std::string& mainClass, const std::vector<std::string>& args);

private:
    std::filesystem::path prepare(const std::string& name, const std::string& script);
    RunOutcome execute(const std::filesystem::path& folder, const std::string& command);

    std::filesystem::path root_;
};

// A PNG file's pixels; an empty image with a test failure when it cannot be read.
eng::Image read_png(const std::filesystem::path& file);

// How many pixels of two images differ; every pixel of the larger when their sizes differ.
std::size_t differing_pixels(const eng::Image& a, const eng::Image& b);

// A failure naming both sides in JSON when two dumps differ.
::testing::AssertionResult same_dump(const Json::Value& actual, const Json::Value& expected);
