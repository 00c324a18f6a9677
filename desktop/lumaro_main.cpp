#include "desktop/lumaro_main.h"

#include "desktop/career_report.h"
#include "desktop/harness.h"
#include "desktop/harness_options.h"
#include "desktop/script.h"
#include "host/host_backend.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

bool readScript(const std::string& path, std::string& text) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false; // a folder or a device is no script
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return !in.bad();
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
        if (!readScript(options.scriptPath, text)) {
            std::cerr << "lumaro: cannot read the script " << options.scriptPath << "\n";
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
