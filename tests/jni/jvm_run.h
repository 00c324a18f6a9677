#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One run of the game inside a Java virtual machine: `java -Xcheck:jni` on a test host jar, which loads
// liblumaro.so and runs the lumaro program through LumaroActivity.nativeMain.
struct JvmOutcome {
    int status = -1; // the java process's exit status; -1 when it did not end by itself
    std::string out; // standard output and error
    std::string err;
    std::vector<Json::Value> record; // what the host saw: {"dir":"call"|"callback"|"end","name","sig","args"}

    // The host calls of this name, in order.
    std::vector<Json::Value> calls(const std::string& name) const;
    // The balances doMyMoney reported, in order.
    std::vector<long long> reportedBalances() const;
    // Every host call and callback name in order.
    std::vector<std::string> names() const;
    // Lines where the virtual machine's JNI checks complained (warnings, fatal errors).
    std::vector<std::string> jniComplaints() const;
};

struct JvmSetup {
    std::string jar;                     // the test host variant
    std::vector<std::string> properties; // -Dname=value of the host scenario
    std::vector<std::string> flags;      // further program flags (--clock ...)
};

// A scratch folder for such runs with an empty save folder "data"; removed at the end. The folder is the
// working directory, so the dumps and screenshots a script names land in it.
class JvmSandbox {
public:
    JvmSandbox();
    ~JvmSandbox();
    JvmSandbox(const JvmSandbox&) = delete;
    JvmSandbox& operator=(const JvmSandbox&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    JvmOutcome run(const std::string& script, const JvmSetup& setup);

    void writeSave(const std::string& file, const std::vector<std::uint8_t>& bytes) const;
    std::vector<std::uint8_t> saveBytes(const std::string& file) const;
    // A JSON file the run wrote; a null value with a test failure when it is missing or bad.
    Json::Value json(const std::string& file) const;

private:
    std::filesystem::path folder_;
    int runs_ = 0;
};

// The little-endian 64-bit number a balance file holds, and the file of a balance.
long long balance_in(const std::vector<std::uint8_t>& moneyFile);
std::vector<std::uint8_t> money_file(long long balance);

// The integer arguments of a recorded call.
std::vector<long long> integer_args(const Json::Value& call);

// What the runs of a Java virtual machine share with other tests that start one.
std::string read_whole_file(const std::filesystem::path& path);
// The text as one word of a shell command.
std::string shell_quoted(const std::string& text);
bool parse_json(const std::string& text, Json::Value& value);
// The lines of a virtual machine's output where its JNI checks complained (warnings, fatal errors).
std::vector<std::string> jni_complaints(const std::string& out, const std::string& err);
// What goes before the java command: with a sanitized library, `env` with the sanitizer's runtime preloaded
// (the virtual machine's own signals and its memory at exit are its business); else nothing.
std::string jvm_environment();
