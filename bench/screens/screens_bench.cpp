// Plays a fixed script through the real screens headless (screens.script: logo, bonus wheel, title,
// select, each table at its busiest moments, popups, the level-up celebration) and reports what a frame
// costs on each screen or labelled moment: min / median / 95th percentile of the update and of the drawing.
//
//   screens_bench [--runs N] [lumaro flags...]
//
// --surface WxH (a lumaro flag) plays it at a phone's size, 1080x1920 for example.
// The lumaro flags default to --headless --script <screens.script> --clock <the script's clock line> and an
// empty save folder of its own; any given flag comes after and wins (for example --resources DIR). With
// several runs the frames of all runs are pooled and the launch is given as min / median.

#include "desktop/frame_timing.h"
#include "desktop/harness.h"
#include "desktop/harness_options.h"
#include "desktop/script.h"
#include "state/player_state.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "# clock: YYYY-MM-DDTHH:MM:SS" header line of a script, empty when there is none.
std::string clockLine(const std::string& script) {
    const std::string key = "# clock: ";
    const std::size_t at = script.find(key);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t end = script.find('\n', at);
    return script.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

} // namespace

int main(int argc, char** argv) {
    int runs = 1;
    std::vector<std::string> given;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            given.emplace_back(argv[i]);
        }
    }
    std::string scriptPath = LUMARO_SCREENS_SCRIPT;
    for (std::size_t i = 0; i + 1 < given.size(); ++i) {
        if (given[i] == "--script") {
            scriptPath = given[i + 1];
        }
    }
    const std::string text = readFile(scriptPath);
    ScriptParse script = parse_script(text, scriptPath);
    if (!script.ok()) {
        std::fprintf(stderr, "screens_bench: %s\n", script.error.c_str());
        return kExitMalformed;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "lumaro-screens-bench";

    FrameTimings pooled;
    std::vector<double> launches;
    for (int run = 0; run < runs; ++run) {
        std::filesystem::remove_all(data);
        std::vector<std::string> args = {"lumaro", "--headless", "--data-dir", data.string(), "--script", scriptPath};
        if (const std::string clock = clockLine(text); !clock.empty()) {
            args.insert(args.end(), {"--clock", clock});
        }
        args.insert(args.end(), given.begin(), given.end());
        std::vector<const char*> argvOut;
        for (const std::string& a : args) {
            argvOut.push_back(a.c_str());
        }
        HarnessOptionsParse parsed =
            parse_harness_options(int(argvOut.size()), argvOut.data(), HarnessEnvironment::current(argv[0]));
        if (parsed.outcome == HarnessOptionsParse::Outcome::Exit) {
            std::fprintf(stderr, "%s\n", parsed.message.c_str());
            return parsed.exitCode;
        }
        parsed.options.timing = true;
        reset_player_state();
        Harness harness(parsed.options, script.commands, true);
        if (const int status = harness.run(); status != kExitOk) {
            std::fprintf(stderr, "screens_bench: the script did not play through (status %d)\n", status);
            return status;
        }
        launches.push_back(harness.launchMs());
        for (const FrameTimings::Group& g : harness.frameTimings().groups()) {
            for (std::size_t i = 0; i < g.updateMs.size(); ++i) {
                pooled.add(g.label, g.updateMs[i], g.drawMs[i]);
            }
        }
    }
    std::filesystem::remove_all(data);
    const FrameTimings::Stats launch = frame_stats(launches);
    std::printf("launch to first frame: %.2f ms min, %.2f ms median over %d runs\n", launch.min, launch.median, runs);
    std::fputs(pooled.report().c_str(), stdout);
    return 0;
}
