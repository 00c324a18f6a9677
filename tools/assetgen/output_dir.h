#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

// The resources folder being filled. Every file is written whole under its resource name
// ("popup/Yes.webp") and remembered for the manifest. Safe to use from several threads.
class OutputDir {
public:
    explicit OutputDir(std::filesystem::path root);

    // Writes the file through a temporary name and a rename, so a reader never sees half a file. A file
    // that already holds exactly these bytes is left alone (its time stamp stays). Throws on I/O errors.
    void write(const std::string& name, const Bytes& bytes);

    // Every resource name written so far, sorted.
    std::vector<std::string> names() const;

    // "manifest.txt": one resource name per line, sorted. Written last, so that an interrupted run
    // leaves no manifest and the build runs the generator again.
    void writeManifest() const;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::set<std::string> names_;
};

// Reads a whole file; throws when it cannot be read.
Bytes readWholeFile(const std::filesystem::path& path);

} // namespace assetgen
