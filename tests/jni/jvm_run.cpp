/*
 * Starts a Java virtual machine through the shell in a scratch folder and turns what it leaves
 * behind into values a test can check. A run writes the script to a file, builds one command line,
 * waits for it to finish, then reads the output, the errors and the JSON record back into the
 * outcome, whose queries filter that record. The save helpers work on the same data folder the
 * command names, so bytes written before a run are there for the program and later runs in one
 * sandbox see what earlier ones saved.
 */
#include "jvm_run.h"

#include <json/reader.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, with no error raised.
std::string read_whole_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string shell_quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // A quote cannot stand inside single quotes, so it closes the word, adds an escaped quote
        // and opens it again: it's becomes 'it'\''s'.
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

bool parse_json(const std::string& text, Json::Value& value) {
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    return Json::parseFromStream(builder, in, &value, &errors);
}

// The result ends in a space so that a caller can put it directly before the command.
std::string jvm_environment() {
    const std::string preload = LUMARO_JVM_PRELOAD;
    if (preload.empty()) {
        return "";
    }
    return "env LD_PRELOAD=" + shell_quoted(preload) +
           " ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0"
           " UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ";
}

std::vector<Json::Value> JvmOutcome::calls(const std::string& name) const {
    std::vector<Json::Value> out;
    for (const Json::Value& line : record) {
        // The direction is checked too, so a callback of the same name is left out.
        if (line["dir"].asString() == "call" && line["name"].asString() == name) {
            out.push_back(line);
        }
    }
    return out;
}

std::vector<long long> JvmOutcome::reportedBalances() const {
    std::vector<long long> out;
    for (const Json::Value& call : calls("doMyMoney")) {
        out.push_back(call["args"][0].asInt64());
    }
    return out;
}

std::vector<std::string> JvmOutcome::names() const {
    std::vector<std::string> out;
    for (const Json::Value& line : record) {
        // Keeps calls and callbacks mixed as recorded and drops only the end marker.
        if (line["dir"].asString() != "end") {
            out.push_back(line["name"].asString());
        }
    }
    return out;
}

std::vector<std::string> JvmOutcome::jniComplaints() const {
    return jni_complaints(out, err);
}

std::vector<std::string> jni_complaints(const std::string& out, const std::string& err) {
    std::vector<std::string> lines;
    // Complaints are grouped by stream, standard output first, so their order is not the order in
    // time.
    for (const std::string* text : {&out, &err}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            if (line.find("WARNING") != std::string::npos || line.find("FATAL ERROR") != std::string::npos ||
                line.find("JNI") != std::string::npos) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

JvmSandbox::JvmSandbox() {
    std::string pattern = (fs::temp_directory_path() / "lumaro-jvm-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer and pattern then
    // holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch folder";
        return;
    }
    folder_ = pattern;
    fs::create_directories(folder_ / "data");
}

JvmSandbox::~JvmSandbox() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(folder_, ignored);
}

JvmOutcome JvmSandbox::run(const std::string& script, const JvmSetup& setup) {
    // Each run gets its own number, so a run that writes no record cannot pick up the one before
    // it.
    const std::string tag = std::to_string(++runs_);
    const fs::path scriptFile = folder_ / ("run" + tag + ".script");
    const fs::path recordFile = folder_ / ("run" + tag + ".record");
    const fs::path outFile = folder_ / ("run" + tag + ".out");
    const fs::path errFile = folder_ / ("run" + tag + ".err");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before java starts.
    std::ofstream(scriptFile, std::ios::binary) << script;

    std::string command = "cd " + shell_quoted(folder_.string()) + " && " + jvm_environment() + "timeout 120 " +
                          shell_quoted(LUMARO_JAVA) + " -Xcheck:jni -Djava.awt.headless=true -Djava.library.path=" +
                          shell_quoted(LUMARO_JNI_LIBRARY_DIR) +
                          " -Dlumaro.record=" + shell_quoted(recordFile.string());
    // Properties must come before the main class; what follows it goes to the program, as the
    // flags below do.
    for (const std::string& property : setup.properties) {
        command += " " + shell_quoted("-D" + property);
    }
    command += " -cp " + shell_quoted(setup.jar) + " com.velstra.lumaro.HostTestMain --data-dir data --resources " +
               shell_quoted(LUMARO_RESOURCES_DIR) + " --script " + shell_quoted(scriptFile.string());
    for (const std::string& flag : setup.flags) {
        command += " " + shell_quoted(flag);
    }
    command += " > " + shell_quoted(outFile.string()) + " 2> " + shell_quoted(errFile.string());

    JvmOutcome outcome;
    const int raw = std::system(command.c_str());
    // timeout exits with 124 when the 120 seconds run out, so that code leaves the status at -1.
    if (raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) != 124) {
        outcome.status = WEXITSTATUS(raw);
    }
    outcome.out = read_whole_file(outFile);
    outcome.err = read_whole_file(errFile);
    std::istringstream lines(read_whole_file(recordFile));
    for (std::string line; std::getline(lines, line);) {
        Json::Value value;
        if (!parse_json(line, value)) {
            ADD_FAILURE() << "a record line is not JSON: " << line;
            // A bad line fails the test, but the lines after it are still collected.
            continue;
        }
        outcome.record.push_back(value);
    }
    return outcome;
}

void JvmSandbox::writeSave(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(folder_ / "data" / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A missing file gives an empty vector, just as an empty file does.
std::vector<std::uint8_t> JvmSandbox::saveBytes(const std::string& file) const {
    const std::string bytes = read_whole_file(folder_ / "data" / file);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

Json::Value JvmSandbox::json(const std::string& file) const {
    Json::Value value;
    // The path starts at the scratch folder, not at its data folder.
    if (!parse_json(read_whole_file(folder_ / file), value)) {
        ADD_FAILURE() << "no JSON in " << file;
        return Json::Value();
    }
    return value;
}

long long balance_in(const std::vector<std::uint8_t>& moneyFile) {
    if (moneyFile.size() != 8) {
        ADD_FAILURE() << "the balance file holds " << moneyFile.size() << " bytes";
        return -1;
    }
    unsigned long long value = 0;
    // Starts from the highest byte: A0 86 01 followed by five zeros builds up to 0x186A0, which is
    // 100000.
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | moneyFile[static_cast<std::size_t>(i)];
    }
    return static_cast<long long>(value);
}

std::vector<std::uint8_t> money_file(long long balance) {
    std::vector<std::uint8_t> bytes(8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Shifting the unsigned form gives a negative balance its two's complement bytes, which
        // balance_in turns back into the same number.
        bytes[i] = static_cast<std::uint8_t>(static_cast<unsigned long long>(balance) >> (8 * i));
    }
    return bytes;
}

// Meant for calls with numbers only, since JsonCpp throws when text is asked for as an integer.
std::vector<long long> integer_args(const Json::Value& call) {
    std::vector<long long> out;
    for (const Json::Value& arg : call["args"]) {
        out.push_back(arg.asInt64());
    }
    return out;
}
