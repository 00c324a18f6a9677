#include "desktop/lumaro_main.h"

#include "desktop/career_report.h"
#include "desktop/harness.h"
#include "desktop/harness_options.h"
#include "desktop/script.h"
#include "host/host_backend.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

namespace {

// A script is a few kilobytes; this bounds what an endless device (/dev/zero) can make the reading take.
constexpr std::size_t kMaxScriptBytes = std::size_t(16) << 20;

// Reads the whole stream into text; otherwise says why not.
std::string readAll(std::istream& in, std::string& text) {
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (text.size() + std::size_t(in.gcount()) > kMaxScriptBytes) {
            return "it is longer than 16 MiB";
        }
        text.append(buffer, std::size_t(in.gcount()));
    }
    return in.bad() ? "a read failed" : "";
}

// A file, a pipe or a FIFO (--script <(...), /dev/stdin) is read to its end; only a folder is refused.
// Empty when the text was read, else why not.
std::string readScript(const std::string& path, std::string& text) {
    if (path == "-") {
        return readAll(std::cin, text);
    }
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return "it is a folder";
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "it cannot be opened";
    }
    return readAll(in, text);
}

} // namespace

int lumaro_main(int argc, const char* const* argv, std::shared_ptr<HostBackend> host) {
    HarnessOptionsParse parsed =
        parse_harness_options(argc, argv, HarnessEnvironment::current(argc > 0 ? argv[0] : nullptr));
    if (parsed.outcome == HarnessOptionsParse::Outcome::Exit) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
        return parsed.exitCode;
    }
    const HarnessOptions& options = parsed.options;
    if (options.career)
        return print_career(options.dataDir, options.json, std::cout);

    ScriptParse script;
    const bool hasScript = !options.scriptPath.empty();
    if (hasScript) {
        std::string text;
        if (const std::string why = readScript(options.scriptPath, text); !why.empty()) {
            std::cerr << "lumaro: cannot read the script " << options.scriptPath << ": " << why << "\n";
            return kExitMalformed;
        }
        script = parse_script(text, options.scriptPath == "-" ? "standard input" : options.scriptPath);
        if (!script.ok()) {
            std::cerr << "lumaro: " << script.error << "\n";
            return kExitMalformed;
        }
    }
    Harness harness(options, std::move(script.commands), hasScript, std::move(host));
    const int status = harness.run();
    if (options.timing) {
        std::cerr << harness.frameTimings().report();
    }
    return status;
}
