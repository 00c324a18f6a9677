/*
 * Resolves resource names against a root folder, reads whole files, replaces files atomically and
 * keeps a list of missing assets. Paths and the list live in function-local statics, built on
 * first use, and the class methods work on those. Resource reads go through fullPathForResource
 * first, while readFile and writeFile take a path as it stands. Failures come back as empty values
 * or false, not as exceptions from the file system calls.
 */
#include "engine/file_system.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

struct FileSystemState {
    std::string resourceRoot;
    std::string writablePath;
};

FileSystemState& fsState() {
    static FileSystemState s = [] {
        FileSystemState init;
        // Read once, on first use; setResourceRoot overrides it later. An unset or empty variable
        // leaves the root empty, and relative names then resolve to nothing.
        if (const char* env = std::getenv("LUMARO_RESOURCES"); env != nullptr && *env != '\0') {
            init.resourceRoot = env;
        }
        return init;
    }();
    return s;
}

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A relative resource name must stay inside the resource root: "../" cannot climb out of it.
bool staysInside(const fs::path& relative) {
    // Normalised first, so that only a climb that really leaves the root shows as a leading "..":
    // "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and fails.
    fs::path normal = relative.lexically_normal();
    if (normal.empty()) {
        return false;
    }
    auto first = normal.begin();
    return *first != "..";
}

} // namespace

FileSystem& FileSystem::get() {
    static FileSystem instance;
    return instance;
}

void FileSystem::setResourceRoot(const std::string& dir) {
    fsState().resourceRoot = dir;
}

const std::string& FileSystem::getResourceRoot() const {
    return fsState().resourceRoot;
}

std::string FileSystem::fullPathForResource(const std::string& name) const {
    // A NUL inside the name would cut the path short in the system calls, so a different file
    // would be looked up than the one named.
    if (name.empty() || name.find('\0') != std::string::npos) {
        return {};
    }
    fs::path p(name);
    // Absolute names bypass the root and need only be an existing regular file.
    if (p.is_absolute()) {
        return isRegularFile(p) ? p.lexically_normal().string() : std::string();
    }
    if (!staysInside(p) || fsState().resourceRoot.empty()) {
        return {};
    }
    fs::path full = (fs::path(fsState().resourceRoot) / p).lexically_normal();
    return isRegularFile(full) ? full.string() : std::string();
}

bool FileSystem::resourceExists(const std::string& name) const {
    return !fullPathForResource(name).empty();
}

void FileSystem::setWritablePath(const std::string& dir) {
    std::error_code ec;
    // Kept absolute: a file of this folder is then never taken for a resource name, and a later change of the
    // working folder does not move it.
    std::string path = fs::absolute(dir.empty() ? fs::path(".") : fs::path(dir), ec).lexically_normal().string();
    // When the path cannot be made absolute it is kept as given. It is never empty here, which the
    // back() below relies on.
    if (ec) {
        path = dir.empty() ? "." : dir;
    }
    // The closing slash lets a file name be appended directly.
    if (path.back() != '/') {
        path += '/';
    }
    // A failure is reported but the path is still stored, so later writes there fail on their own.
    fs::create_directories(path, ec);
    if (ec) {
        std::cerr << "[files] cannot create writable directory " << path << ": " << ec.message() << "\n";
    }
    fsState().writablePath = path;
}

const std::string& FileSystem::getWritablePath() const {
    return fsState().writablePath;
}

std::optional<std::vector<std::uint8_t>> FileSystem::readFile(const std::string& path) {
    // Folders and pipes are turned away before opening. An empty regular file is a success with
    // zero bytes, unlike nullopt.
    if (path.empty() || !isRegularFile(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> FileSystem::readText(const std::string& path) {
    auto bytes = readFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// Writes a temporary, forces it to disk, then renames it over the target. A reader sees the old
// content or the new, never a part, and on failure the target is left as it was.
bool FileSystem::writeFile(const std::string& path, const std::vector<std::uint8_t>& data) {
    if (path.empty()) {
        return false;
    }
    // The temporary sits next to the target so that the rename stays on one file system and is atomic.
    static std::atomic<unsigned> counter{0};
    // The process id separates processes and the counter separates calls within one, so two
    // writers of one target never share a temporary: "save.dat.tmp.4321.0".
    std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fflush hands the buffered bytes to the system and fsync then puts them on disk, so this
    // order matters, and both precede the rename. "&& ok" stands last so that each call, fclose
    // above all, runs even after an earlier failure.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::remove(temp.c_str());
    return false;
}

namespace {

bool allDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "<name>.tmp.<digits>.<digits>", the name writeFile gives its temporary.
bool isWriteTemporary(const std::string& name) {
    // For "save.dat.tmp.4321.0" the rest is "4321.0", split at its first dot into "4321" and "0".
    // "a.tmp.1.2.3" fails because "2.3" is not all digits.
    const std::size_t tmp = name.rfind(".tmp.");
    if (tmp == std::string::npos || tmp == 0)
        return false;
    const std::string rest = name.substr(tmp + 5);
    const std::size_t dot = rest.find('.');
    return dot != std::string::npos && allDigits(rest.substr(0, dot)) && allDigits(rest.substr(dot + 1));
}

} // namespace

// Looks at the folder itself, not its subfolders. Run it while no writeFile is busy there: a live
// temporary has the same kind of name and would be deleted before its rename.
int FileSystem::removeInterruptedWrites(const std::string& dir) {
    int removed = 0;
    std::error_code error;
    fs::directory_iterator it(dir.empty() ? "." : dir, error);
    // A folder that cannot be opened sets error and gives 0; an error midway ends the loop with
    // the count so far.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        // is_regular_file follows links, so links need their own test.
        if (isWriteTemporary(it->path().filename().string()) && it->is_regular_file(ignored) &&
            !it->is_symlink(ignored) && fs::remove(it->path(), ignored))
            ++removed;
    }
    return removed;
}

std::optional<std::vector<std::uint8_t>> FileSystem::readResource(const std::string& name) const {
    std::string full = fullPathForResource(name);
    if (full.empty()) {
        return std::nullopt;
    }
    return readFile(full);
}

// --- AssetLog -------------------------------------------------------------------------------------------------

namespace {

struct AssetLogState {
    mutable std::mutex lock;
    std::vector<std::string> missing;
};

AssetLogState& logState() {
    static AssetLogState s;
    return s;
}

} // namespace

AssetLog& AssetLog::get() {
    static AssetLog instance;
    return instance;
}

void AssetLog::reportMissing(const std::string& name, const std::string& why) {
    std::lock_guard<std::mutex> guard(logState().lock);
    // Each name is logged once, with the reason of its first report; later reports stay silent
    // until clear().
    for (const auto& n : logState().missing) {
        if (n == name) {
            return;
        }
    }
    logState().missing.push_back(name);
    std::cerr << "[asset] missing: " << name;
    if (!why.empty()) {
        std::cerr << " (" << why << ")";
    }
    std::cerr << "\n";
}

// Hands out the live list, not a copy, so later reports and clear() show through the reference.
const std::vector<std::string>& AssetLog::missing() const {
    return logState().missing;
}

void AssetLog::clear() {
    std::lock_guard<std::mutex> guard(logState().lock);
    logState().missing.clear();
}

} // namespace eng
