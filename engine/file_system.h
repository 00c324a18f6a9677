#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Resource lookup and the writable directory.
class FileSystem {
public:
    static FileSystem& get();

    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const;
    // Absolute path of a resource name ("snd/button.ogg"); empty when it does not exist.
    std::string fullPathForResource(const std::string& name) const;
    bool resourceExists(const std::string& name) const;

    // The writable directory, made absolute and always ending in '/'; created when set.
    void setWritablePath(const std::string& dir);
    const std::string& getWritablePath() const;

    static std::optional<std::vector<std::uint8_t>> readFile(const std::string& path);
    static std::optional<std::string> readText(const std::string& path);
    // Written whole through a temporary file in the same directory ("<path>.tmp.<pid>.<n>") and renamed over
    // the old one.
    static bool writeFile(const std::string& path, const std::vector<std::uint8_t>& data);
    // Removes the temporary files of writeFile that a killed process left in `dir` (regular files only); the
    // count removed. For a launch, before anything is written there.
    static int removeInterruptedWrites(const std::string& dir);
    std::optional<std::vector<std::uint8_t>> readResource(const std::string& name) const;
};

// Assets asked for that could not be found or read; every name is logged once.
class AssetLog {
public:
    static AssetLog& get();
    void reportMissing(const std::string& name, const std::string& why);
    const std::vector<std::string>& missing() const;
    void clear();
};

} // namespace eng
