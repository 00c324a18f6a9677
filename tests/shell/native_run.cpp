/*
 * Builds shell command lines that play a script either in the game program or in a Java process
 * loading the natives, runs them, and reads back what they left on disk. A run is prepared as a
 * folder holding the starting saves and the script, then executed there with both output streams
 * sent to files. The outcome keeps the exit status, the two streams and the folder path; dumps,
 * saves and the host log are read from that folder only when asked for. The outcome must therefore
 * be queried while its sandbox still exists. The last functions compare pictures and dumps between
 * runs.
 */
#include "native_run.h"

#include "jvm_run.h"

#include "engine/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Passed to the `timeout` command in front of each run, so a hung process cannot block the test
// suite.
constexpr int kRunSeconds = 240;

// The data folder is relative, so this command works only after execute() has changed into the
// run's folder. Whatever a caller appends lands after the main class and so reaches the program,
// not the virtual machine.
std::string java(const std::string& mainClass) {
    return jvm_environment() + shell_quoted(LUMARO_JAVA) +
           " -Xcheck:jni -Djava.awt.headless=true -Djava.library.path=" + shell_quoted(LUMARO_JNI_LIBRARY_DIR) +
           " -cp " + shell_quoted(LUMARO_DRIVE_CLASSPATH) + " " + mainClass + " --data-dir data --resources " +
           shell_quoted(LUMARO_RESOURCES_DIR) + " --clock " + std::to_string(kRunClock);
}

} // namespace

std::vector<std::string> RunOutcome::jniComplaints() const {
    return jni_complaints(out, err);
}

Json::Value RunOutcome::json(const std::string& file) const {
    Json::Value value;
    if (!parse_json(read_whole_file(folder / file), value)) {
        ADD_FAILURE() << "no JSON in " << (folder / file);
        return Json::Value();
    }
    return value;
}

std::map<std::string, std::string> RunOutcome::saveFiles() const {
    std::map<std::string, std::string> files;
    // With the error code, a missing data folder gives an empty map instead of an exception.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "data", ignored)) {
        files[entry.path().filename().string()] = read_whole_file(entry.path());
    }
    return files;
}

std::vector<Json::Value> RunOutcome::hostLog() const {
    std::vector<Json::Value> lines;
    std::istringstream in(read_whole_file(folder / "host.log"));
    for (std::string line; std::getline(in, line);) {
        Json::Value value;
        if (!parse_json(line, value)) {
            ADD_FAILURE() << "a host log line is not JSON: " << line;
            continue;
        }
        lines.push_back(value);
    }
    return lines;
}

// Reads and parses the whole log again on each call; lines whose "dir" is not "call" are left out
// even when the name matches.
std::vector<Json::Value> RunOutcome::hostCalls(const std::string& name) const {
    std::vector<Json::Value> calls;
    for (const Json::Value& line : hostLog()) {
        if (line["dir"].asString() == "call" && line["name"].asString() == name) {
            calls.push_back(line);
        }
    }
    return calls;
}

RunSandbox::RunSandbox() {
    std::string pattern = (fs::temp_directory_path() / "lumaro-native-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string itself becomes the folder's name.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch folder";
        return;
    }
    root_ = pattern;
    // The daily bonus was taken on 2026-12-23 ("1223"): the logo leads to the title screen.
    saves["lumaroTime.dat"] = std::string("1223") + std::string(10, '\0');
}

// Outcomes hold only a path into this folder, so their files are gone from here on. The error code
// keeps a failed removal from throwing out of the destructor.
RunSandbox::~RunSandbox() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

// An existing folder is reused without being emptied, so two runs under one name would share
// leftovers. Changes to the starting saves count only if made before this call.
fs::path RunSandbox::prepare(const std::string& name, const std::string& script) {
    const fs::path folder = root_ / name;
    fs::create_directories(folder / "data");
    for (const auto& [file, bytes] : saves) {
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // the process starts.
        std::ofstream(folder / "data" / file, std::ios::binary) << bytes;
    }
    std::ofstream(folder / "play.script", std::ios::binary) << script;
    return folder;
}

RunOutcome RunSandbox::execute(const fs::path& folder, const std::string& command) {
    // Both runs read the clock's start as UTC.
    const std::string line = "cd " + shell_quoted(folder.string()) + " && TZ=UTC timeout " +
                             std::to_string(kRunSeconds) + " " + command + " > out.txt 2> err.txt";
    RunOutcome outcome;
    outcome.folder = folder;
    const int raw = std::system(line.c_str());
    // `timeout` exits with 124 when it had to stop the command; the status then stays -1.
    if (raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) != 124) {
        outcome.status = WEXITSTATUS(raw);
    }
    outcome.out = read_whole_file(folder / "out.txt");
    outcome.err = read_whole_file(folder / "err.txt");
    return outcome;
}

RunOutcome RunSandbox::harness(const std::string& name, const std::string& script) {
    const fs::path folder = prepare(name, script);
    return execute(folder, shell_quoted(LUMARO_PROGRAM) + " --headless --data-dir data --resources " +
                               shell_quoted(LUMARO_RESOURCES_DIR) + " --lang en --clock " + kRunClockFlag +
                               " --script play.script");
}

RunOutcome RunSandbox::natives(const std::string& name, const std::string& script, int width, int height,
                               const std::vector<std::string>& extra) {
    const fs::path folder = prepare(name, script);
    std::string command = java("com.velstra.lumaro.drive.ScriptDriver") + " --lang en --size " + std::to_string(width) +
                          "x" + std::to_string(height) + " --host-log host.log --script play.script";
    for (const std::string& flag : extra) {
        command += " " + shell_quoted(flag);
    }
    return execute(folder, command);
}

RunOutcome RunSandbox::javaMain(const std::string& name, const std::string& mainClass,
                                const std::vector<std::string>& args) {
    const fs::path folder = prepare(name, "");
    std::string command = java(mainClass);
    for (const std::string& arg : args) {
        command += " " + shell_quoted(arg);
    }
    return execute(folder, command);
}

eng::Image read_png(const fs::path& file) {
    const std::string bytes = read_whole_file(file);
    eng::Image image;
    eng::Texture* texture =
        eng::Texture::createFromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), file.string());
    if (texture == nullptr) {
        ADD_FAILURE() << "not a picture: " << file;
        return image;
    }
    image.width = texture->getPixelsWide();
    image.height = texture->getPixelsHigh();
    image.rgba.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const eng::Color4B c = texture->pixelAt(x, y);
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    // The pixels have been copied out row by row, so the texture is no longer needed.
    texture->release();
    return image;
}

std::size_t differing_pixels(const eng::Image& a, const eng::Image& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) {
        // Four bytes make a pixel: a 2 x 1 image against a 1 x 1 one has 8 and 4 bytes, which
        // gives 2.
        return std::max(a.rgba.size(), b.rgba.size()) / 4;
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        // A pixel counts once however many of its channels differ. The end is formed by pointer
        // arithmetic because indexing i + 4 would pass the vector's end at the last pixel.
        differing += !std::equal(&a.rgba[i], &a.rgba[i] + 4, &b.rgba[i]);
    }
    return differing;
}

::testing::AssertionResult same_dump(const Json::Value& actual, const Json::Value& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the dumps differ; this one:\n"
                                         << actual.toStyledString() << "the expected one:\n"
                                         << expected.toStyledString();
}
