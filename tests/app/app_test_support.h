/*
 * Lets app tests use real files and the real director while the host and neighbouring screens are
 * replaced. RecordingHost answers the application's calls and keeps them for comparison, and
 * StandInLayer is found through ScreenInfo, so a test can tell by name which screen runs. TempDir
 * ties a save folder to the lifetime of the object that owns it.
 */
#pragma once

// Pieces the app tests share: a temporary folder, a host that records its calls, and a stand-in screen
// that the tests register in place of the lobby and bonus screens.

#include "app/screen_info.h"
#include "engine/director.h"
#include "engine/node.h"
#include "host/host_backend.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace app_test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-app-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's, so the pattern must be a writable
        // string.
        const char* made = mkdtemp(pattern.data());
        path_ = made != nullptr ? made : "";
    }
    ~TempDir() {
        // With an error_code a failed removal is reported there instead of thrown from the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, while the other object may still use it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    void write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        // An output stream creates no folders, so the parents of a nested name come first.
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<unsigned char> read(const std::string& name) const {
        // A missing file reads as an empty vector, so callers check the size before they index.
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

// Has every method, records every call, ends the consent process when told.
class RecordingHost : public HostBackend {
public:
    // Atomic because a test may change it while another thread is inside call().
    std::atomic<bool> consentEnded{true};

    bool has(std::string_view, std::string_view) override { return true; }
    std::optional<HostValue> call(std::string_view name, std::string_view signature,
                                  const std::vector<HostValue>& args) override {
        std::lock_guard guard(lock_);
        calls_.push_back({std::string(name), std::string(signature), args});
        if (name == "ump_getConsentProcessEnd") {
            return std::optional<HostValue>(std::in_place, std::in_place_type<bool>, consentEnded.load());
        }
        // In JNI notation this takes nothing and returns a boolean. The answer is false; calls
        // with other signatures get no value.
        if (signature == "()Z") {
            return std::optional<HostValue>(std::in_place, std::in_place_type<bool>, false);
        }
        return std::nullopt;
    }
    // The calls in order, without the consent polls of the logo's timer.
    std::vector<HostCall> callsBesidesPolls() const {
        std::lock_guard guard(lock_);
        std::vector<HostCall> out;
        for (const HostCall& c : calls_) {
            if (c.name != "ump_getConsentProcessEnd") {
                out.push_back(c);
            }
        }
        return out;
    }
    int count(const std::string& name) const {
        std::lock_guard guard(lock_);
        int n = 0;
        for (const HostCall& c : calls_) {
            n += c.name == name ? 1 : 0;
        }
        return n;
    }

private:
    mutable std::mutex lock_;
    std::vector<HostCall> calls_;
};

// Stands for a screen another library makes; it only tells its name.
class StandInLayer : public eng::Layer, public ScreenInfo {
public:
    static StandInLayer* create(std::string name) { return new StandInLayer(std::move(name)); }
    static eng::Scene* scene(std::string name) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(create(std::move(name)));
        return scene;
    }
    const char* screenName() const override { return name_.c_str(); }

private:
    explicit StandInLayer(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// Names the alternative outright, so an int such as 100000 is stored as long long and compares
// equal to a recorded one.
inline HostValue integer(long long v) {
    return HostValue(std::in_place_type<long long>, v);
}

} // namespace app_test
