/*
 * Reads and writes whole fixed-size records and moves unusable files out of the way under spare
 * names. For anything but a missing file, a failed read_record passes the path to
 * set_aside_damaged; a path that cannot be moved enters g_keptFiles, and write_record then refuses
 * it. A write fills a temporary file, flushes it and renames it over the target. Failed writes go
 * to the report callback, while damaged files are logged to stderr.
 */
#include "state/save_file_io.h"

#include "state/save_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Counts the plain ".damaged" name too, so n runs from 0 to 9 and the last name ends in
// ".damaged.9".
constexpr int kDamagedCopies = 10;

std::set<std::string> g_keptFiles; // could not be set aside: never written over
std::function<void(const std::string&, const std::string&)> g_failureReport;

std::string damagedName(const std::string& path, int n) {
    return n == 0 ? path + ".damaged" : path + ".damaged." + std::to_string(n);
}

bool exists(const std::string& path) {
    struct stat st {};
    // Uses lstat so that a dangling link counts as a taken name. An error other than ENOENT also
    // counts as taken, since the name cannot be shown to be free.
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// Renames path to the first free damaged name; an existing copy is never replaced.
bool moveAside(const std::string& path, std::string& aside) {
    for (int n = 0; n < kDamagedCopies; ++n) {
        aside = damagedName(path, n);
        // The kernel tests the name and renames in one step, so a file appearing in between is not
        // overwritten; EEXIST just moves on to the next name.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // A file system without the no-replace rename: the name is tested first.
        if (exists(aside))
            continue;
        return ::rename(path.c_str(), aside.c_str()) == 0;
    }
    // All ten names are taken; path has not been moved.
    return false;
}

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // write may accept fewer bytes than asked, so each pass continues at data + done; a signal
        // before any byte was written only repeats the call.
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Temporary files of saves that never reached their rename: the fixed "<name>.tmp", and "<name>." with six
// letters or digits, the names of earlier versions. Nothing else in the folder is touched.
void removeLeftoverTemporaries(const std::string& path) {
    ::unlink((path + ".tmp").c_str());
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    std::filesystem::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        // For "lumaro.dat" the prefix has 11 characters, so only names of 17 pass.
        // "lumaro.dat.damaged" has 18, which keeps the damaged copies out of this cleanup.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        bool ours = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i)
            ours = ours && std::isalnum(static_cast<unsigned char>(name[i]));
        std::error_code ignored;
        if (ours && it->is_regular_file(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

// Where a write lands: through a symbolic link, at its target.
std::string writeTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    // A link whose target does not exist cannot be resolved; the link's own path is returned, and
    // the rename then replaces the link itself.
    if (!resolved)
        return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

void reportFailure(const std::string& path, const std::string& why) {
    if (g_failureReport)
        g_failureReport(path, why);
}

// Reads size bytes; -1 on a read error, else the count read.
long readUpTo(int fd, unsigned char* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // End of file: the short count is returned, and the callers compare it with the size they
        // need.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

// Opens a regular file for reading without ever waiting on it (a FIFO or a device is refused). -1 with errno,
// or with `notRegular` set.
int openRegular(const std::string& path, bool& notRegular) {
    notRegular = false;
    struct stat st {};
    // stat follows links, so a link to a regular file is accepted. The type is checked before open
    // because opening a device can already have effects.
    if (::stat(path.c_str(), &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        notRegular = true;
        return -1;
    }
    // O_NONBLOCK keeps open from hanging if a FIFO took the file's place after the stat.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) { // replaced between the two looks
        ::close(fd);
        notRegular = true;
        return -1;
    }
    return fd;
}

} // namespace

void set_save_failure_report(std::function<void(const std::string& path, const std::string& why)> report) {
    g_failureReport = std::move(report);
}

void forget_kept_files() {
    g_keptFiles.clear();
}

void set_aside_damaged(const std::string& path, const char* why) {
    std::string aside;
    if (moveAside(path, aside)) {
        // The path is free again, so a block left by an earlier failed attempt is lifted and saves
        // can resume.
        g_keptFiles.erase(path);
        std::fprintf(stderr, "[state] %s is damaged (%s); kept as %s\n", path.c_str(), why, aside.c_str());
        return;
    }
    g_keptFiles.insert(path);
    std::fprintf(stderr, "[state] %s is damaged (%s) and cannot be set aside; it is left as it is\n", path.c_str(),
                 why);
}

void keep_damaged_copy(const std::string& path, const unsigned char* data, std::size_t size, const char* why) {
    for (int n = 0; n < kDamagedCopies; ++n) {
        const std::string copy = damagedName(path, n);
        // O_EXCL makes open fail on an existing name, so an older copy is never truncated.
        int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST)
            continue;
        bool ok = fd >= 0 && writeAll(fd, data, size);
        // close comes first in the expression so that it runs even after a failed write; its own
        // error also spoils the copy.
        ok = (fd >= 0 && ::close(fd) == 0) && ok;
        if (ok) {
            std::fprintf(stderr, "[state] %s is damaged (%s); repaired, the old record kept as %s\n", path.c_str(), why,
                         copy.c_str());
            return;
        }
        ::unlink(copy.c_str());
        // Only a taken name leads to another try. Other failures, such as a full disk, end the
        // search after the partial copy is removed.
        break;
    }
    std::fprintf(stderr, "[state] %s is damaged (%s); repaired, the old record could not be kept\n", path.c_str(), why);
}

RecordRead read_record(const std::string& path, unsigned char* out, std::size_t size) {
    if (path.empty())
        return RecordRead::Missing;
    removeLeftoverTemporaries(path);
    bool notRegular = false;
    int fd = openRegular(path, notRegular);
    if (fd < 0) {
        // notRegular is tested first because errno says nothing about the file in that case.
        if (!notRegular && errno == ENOENT)
            return RecordRead::Missing;
        const std::string why =
            notRegular ? "not a regular file" : std::string("cannot be read: ") + std::strerror(errno);
        set_aside_damaged(path, why.c_str());
        return RecordRead::SetAside;
    }
    const long got = readUpTo(fd, out, size);
    ::close(fd);
    if (got < 0) {
        set_aside_damaged(path, "read error");
        return RecordRead::SetAside;
    }
    // With size 8, a file of 5 bytes is set aside and one of 12 passes with its first 8. After a
    // failure out may be partly filled, so callers use it only on Read.
    if (static_cast<std::size_t>(got) != size) {
        set_aside_damaged(path, "too short");
        return RecordRead::SetAside;
    }
    return RecordRead::Read;
}

bool peek_record(const std::string& path, unsigned char* out, std::size_t size) {
    bool notRegular = false;
    int fd = openRegular(path, notRegular);
    if (fd < 0)
        return false;
    const long got = readUpTo(fd, out, size);
    ::close(fd);
    return got >= 0 && static_cast<std::size_t>(got) == size;
}

bool write_record(const std::string& path, const unsigned char* data, std::size_t size) {
    if (path.empty())
        return false;
    // Matches the exact path string. The refusal lasts until the file is set aside after all or
    // forget_kept_files runs.
    if (g_keptFiles.count(path) != 0) {
        reportFailure(path, "the damaged file there could not be set aside");
        return false;
    }
    const std::string target = writeTarget(path);
    // The temporary file shares the target's folder because rename cannot cross file systems.
    const std::string temp = target + ".tmp";
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        reportFailure(path, std::strerror(errno));
        return false;
    }
    // The flush must come before the rename; otherwise a crash could leave the final name on data
    // that never reached the disk.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    const int writeError = errno;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int error = errno != 0 ? errno : writeError;
        ::unlink(temp.c_str());
        reportFailure(path, std::strerror(error));
    }
    return ok;
}
