/*
 * Writes generated resources below one root folder and keeps the set of names for the manifest. A
 * write checks the name, claims it under the mutex, compares the bytes with what is on disk, and
 * only then replaces the file through a ".part" neighbour. The mutex guards just the name set, so
 * file work in different threads overlaps.
 */
#include "tools/assetgen/output_dir.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

// The size is compared first, so a file of another length is never read. A failed query counts as
// different and leads to a rewrite.
bool holdsExactly(const std::filesystem::path& path, const Bytes& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) != bytes.size()) {
        return false;
    }
    return readWholeFile(path) == bytes;
}

bool isSafeResourceName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) {
        return false;
    }
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

} // namespace

OutputDir::OutputDir(std::filesystem::path root) : root_(std::move(root)) {}

void OutputDir::write(const std::string& name, const Bytes& bytes) {
    if (!isSafeResourceName(name)) {
        throw std::runtime_error("bad resource name \"" + name + "\"");
    }
    {
        // Claiming the name before touching the disk keeps two threads from sharing one ".part"
        // file. The claim stays even if the write fails later.
        std::lock_guard lock(mutex_);
        if (!names_.insert(name).second) {
            throw std::runtime_error("resource \"" + name + "\" written twice");
        }
    }
    const auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    // The name is already recorded, so an unchanged file still appears in the manifest.
    if (holdsExactly(path, bytes)) {
        return;
    }
    auto temporary = path;
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

std::vector<std::string> OutputDir::names() const {
    std::lock_guard lock(mutex_);
    return {names_.begin(), names_.end()};
}

void OutputDir::writeManifest() const {
    std::string text;
    // names() locks the mutex itself and returns a copy; calling it with the mutex held would
    // deadlock.
    for (const auto& name : names()) {
        text += name;
        text += '\n';
    }
    const auto path = root_ / "manifest.txt";
    auto temporary = path;
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

Bytes readWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace assetgen
