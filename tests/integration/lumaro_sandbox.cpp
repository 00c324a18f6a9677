/*
 * Runs the built program as a child process inside a scratch folder and hands back what it printed
 * and wrote. The constructor makes the folder; a test puts save files in it, calls run, then reads
 * dumps, saves and the host log back. Each run writes the script to disk, builds the argument
 * list, forks, polls until the child ends, and reads its two output files. Runs of one sandbox
 * share the save folder and the host log path, so a later run starts from the saves an earlier one
 * left.
 */
#include "lumaro_sandbox.h"

#include "../support/built_program.h"

#include <json/reader.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Real time on the steady clock, for one run; the script's own waits and --clock play no part in
// it.
constexpr auto kRunLimit = std::chrono::minutes(4);
constexpr std::string_view kMissingPrefix = "[asset] missing: ";

// A file that cannot be opened yields no characters, so the result is "" just as for an empty
// file; callers that must tell the two apart check for existence first.
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The environment variable wins over the path compiled in; set but empty counts as unset.
std::string generatedResources() {
    const char* fromTest = std::getenv("LUMARO_RESOURCES");
    return fromTest != nullptr && *fromTest != '\0' ? fromTest : LUMARO_RESOURCES_DIR;
}

// Starts the program in `folder` with its output going to the two files; returns the child's id.
pid_t startProgram(const fs::path& folder, const std::vector<std::string>& args, const fs::path& out,
                   const fs::path& err) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    // execv finds the end of the arguments by this null pointer. The other pointers lead into the
    // strings of `args`, which must stay unchanged until the child has called execv.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The output files are opened before the change of folder, so relative names for them
        // still mean the caller's folder. A relative argv[0], however, is looked up from the new
        // one.
        if (in < 0 || o < 0 || e < 0 || chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        dup2(in, STDIN_FILENO);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        close(in);
        close(o);
        close(e);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process, and the parent sees an ordinary exit status of 127, not -1.
        _exit(127);
    }
    return child;
}

// Waits for the child; kills it when it runs past the limit. The exit status, or -1.
int waitForProgram(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    int raw = 0;
    while (true) {
        // With WNOHANG the call returns 0 while the child is still running, its id once it has
        // ended, and a negative value on error.
        const pid_t done = waitpid(child, &raw, WNOHANG);
        if (done == child) {
            return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        if (done < 0) {
            return -1;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // This wait blocks until the killed child is collected, so no zombie process stays
            // behind.
            waitpid(child, &raw, 0);
            ADD_FAILURE() << "lumaro ran longer than the limit and was stopped";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

std::vector<std::string> RunOutcome::missingAssets() const {
    std::vector<std::string> names;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a "starts with" test.
        if (line.rfind(kMissingPrefix, 0) != 0) {
            continue;
        }
        std::string name = line.substr(kMissingPrefix.size());
        const std::size_t why = name.find(" (");
        // Cuts at the first " (": "[asset] missing: a.png (no file)" gives "a.png", and a line
        // without a reason keeps the whole rest.
        names.push_back(why == std::string::npos ? name : name.substr(0, why));
    }
    return names;
}

RunSetup starting_at(const std::string& clock) {
    RunSetup setup;
    setup.clock = clock;
    return setup;
}

std::vector<long long> reported_balances(const std::vector<Json::Value>& hostLog) {
    std::vector<long long> balances;
    for (const Json::Value& entry : hostLog) {
        // The argument count is checked before args[0] is read; a call with none or several is
        // passed over.
        if (entry["dir"].asString() == "call" && entry["name"].asString() == "doMyMoney" && entry["args"].size() == 1) {
            balances.push_back(entry["args"][0].asInt64());
        }
    }
    return balances;
}

LumaroSandbox::LumaroSandbox() {
    std::string pattern = (fs::temp_directory_path() / "lumaro-integration-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and `pattern` holds
    // the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch folder";
    }
    folder_ = pattern;
    fs::create_directories(dataDir());
}

LumaroSandbox::~LumaroSandbox() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    fs::remove_all(folder_, ignored);
}

RunOutcome LumaroSandbox::run(const std::string& scriptText, const RunSetup& setup) {
    // Counts from 1, so the first run uses run1.script, run1.out and run1.err and the next one
    // leaves them alone.
    const std::string tag = std::to_string(++runs_);
    const fs::path script = folder_ / ("run" + tag + ".script");
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before the program starts.
    std::ofstream(script, std::ios::binary) << scriptText;

    std::vector<std::string> args = programWords(LUMARO_PROGRAM);
    args.insert(args.end(), {"--headless", "--data-dir", dataDir().string(), "--resources",
                             setup.resources.empty() ? generatedResources() : setup.resources, "--host-log",
                             (folder_ / "host.log").string(), "--script", script.string()});
    if (!setup.clock.empty()) {
        args.insert(args.end(), {"--clock", setup.clock});
    }
    args.insert(args.end(), setup.flags.begin(), setup.flags.end());

    const fs::path out = folder_ / ("run" + tag + ".out");
    const fs::path err = folder_ / ("run" + tag + ".err");
    RunOutcome outcome;
    const pid_t child = startProgram(folder_, args, out, err);
    if (child < 0) {
        ADD_FAILURE() << "cannot start " << LUMARO_PROGRAM;
        return outcome;
    }
    // Blocks until the child is gone, so both output files are final when they are read.
    outcome.status = waitForProgram(child);
    outcome.out = readWhole(out);
    outcome.err = readWhole(err);
    return outcome;
}

void LumaroSandbox::writeSave(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(dataDir() / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> LumaroSandbox::saveBytes(const std::string& file) const {
    const std::string content = readWhole(dataDir() / file);
    // Bytes above 127 survive the change from char: 0xC8 comes back as 200.
    return {content.begin(), content.end()};
}

bool LumaroSandbox::has(const std::string& file) const {
    return fs::exists(folder_ / file);
}

std::string LumaroSandbox::text(const std::string& file) const {
    return readWhole(folder_ / file);
}

Json::Value LumaroSandbox::json(const std::string& file) const {
    if (!has(file)) {
        ADD_FAILURE() << "the run wrote no " << file;
        return {};
    }
    Json::Value value;
    std::istringstream in(text(file));
    Json::CharReaderBuilder builder;
    std::string errors;
    if (!Json::parseFromStream(builder, in, &value, &errors)) {
        ADD_FAILURE() << file << " is not JSON: " << errors;
        return {};
    }
    return value;
}

std::vector<Json::Value> LumaroSandbox::hostLog() const {
    std::vector<Json::Value> entries;
    std::istringstream lines(text("host.log"));
    Json::CharReaderBuilder builder;
    for (std::string line; std::getline(lines, line);) {
        Json::Value value;
        std::istringstream in(line);
        std::string errors;
        if (!Json::parseFromStream(builder, in, &value, &errors)) {
            ADD_FAILURE() << "host log line is not JSON: " << line;
            // A bad line fails the test but the lines after it are still collected.
            continue;
        }
        entries.push_back(value);
    }
    return entries;
}
