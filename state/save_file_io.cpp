#include "state/save_file_io.h"

#include "state/save_files.h"

#include <cerrno>
#include <cstdio>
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

// Renames `from` to `to` unless `to` exists. EEXIST when it does.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: the name is tested first.
    if (exists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// With every damaged name taken, the oldest copy (the lowest name) goes and the others move down one, so the
// highest name is free for the newest.
void dropOldestDamagedCopy(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(damagedName(path, 0), ignored);
    for (int n = 1; n < kDamagedCopies; ++n)
        renameNoReplace(damagedName(path, n), damagedName(path, n - 1));
}

// Calls `place` with the damaged names in order until it succeeds or fails for a reason other than the name
// being taken; when all are taken, the oldest copy gives way once. The name used is left in `aside`.
bool placeDamaged(const std::string& path, std::string& aside, const std::function<bool(const std::string&)>& place) {
    for (int round = 0; round < 2; ++round) {
        for (int n = 0; n < kDamagedCopies; ++n) {
            aside = damagedName(path, n);
            if (place(aside))
                return true;
            if (errno != EEXIST)
                return false;
        }
        if (round == 0)
            dropOldestDamagedCopy(path);
    }
    return false;
}

// Renames path to a free damaged name.
bool moveAside(const std::string& path, std::string& aside) {
    return placeDamaged(path, aside, [&path](const std::string& name) { return renameNoReplace(path, name); });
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

// A temporary name held by something that is not a regular file (a folder cannot be unlinked) would refuse
// every save of its file: it is set aside like a damaged save. False when it is still in the way.
bool clearTemporary(const std::string& temp) {
    if (::unlink(temp.c_str()) == 0 || errno == ENOENT)
        return true;
    struct stat st {};
    if (::lstat(temp.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return false; // no folder to write in, or a file that cannot be removed: the write fails and says so
    set_aside_damaged(temp, "a temporary name held by something that is not a file");
    return !exists(temp);
}

// Temporary files of saves that never reached their rename: the fixed "<name>.tmp", and "<name>." with six
// letters or digits, the names of earlier versions. Nothing else in the folder is touched.
void removeLeftoverTemporaries(const std::string& path) {
    clearTemporary(path + ".tmp");
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    std::filesystem::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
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

// Opens a save for reading without ever waiting on it (a FIFO or a device is refused). It must be a regular
// file of exactly `size` bytes; through a symbolic link, the target must be. -1 with errno, or with `why` set
// when the file is there but is not a record.
int openRecord(const std::string& path, std::size_t size, std::string& why) {
    why.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT && ::lstat(path.c_str(), &st) == 0)
            why = "a link to nothing";
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return -1;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) { // replaced between the two looks
        ::close(fd);
        why = "not a regular file";
        return -1;
    }
    if (static_cast<std::size_t>(st.st_size) != size) {
        ::close(fd);
        why = std::to_string(st.st_size) + " bytes, not " + std::to_string(size);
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
    std::string copy;
    const bool kept = placeDamaged(path, copy, [data, size](const std::string& name) {
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        bool ok = writeAll(fd, data, size);
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            ::unlink(name.c_str());
            errno = EIO;
        }
        return ok;
    });
    if (kept) {
        std::fprintf(stderr, "[state] %s is damaged (%s); repaired, the old record kept as %s\n", path.c_str(), why,
                     copy.c_str());
        return;
    }
    std::fprintf(stderr, "[state] %s is damaged (%s); repaired, the old record could not be kept\n", path.c_str(), why);
}

RecordRead read_record(const std::string& path, unsigned char* out, std::size_t size) {
    if (path.empty())
        return RecordRead::Missing;
    removeLeftoverTemporaries(path);
    std::string why;
    int fd = openRecord(path, size, why);
    if (fd < 0) {
        if (why.empty() && errno == ENOENT)
            return RecordRead::Missing;
        if (why.empty())
            why = std::string("cannot be read: ") + std::strerror(errno);
        set_aside_damaged(path, why.c_str());
        return RecordRead::SetAside;
    }
    const long got = readUpTo(fd, out, size);
    ::close(fd);
    if (got < 0) {
        set_aside_damaged(path, "read error");
        return RecordRead::SetAside;
    }
    if (static_cast<std::size_t>(got) != size) {
        set_aside_damaged(path, "too short");
        return RecordRead::SetAside;
    }
    return RecordRead::Read;
}

bool peek_record(const std::string& path, unsigned char* out, std::size_t size) {
    std::string why;
    int fd = openRecord(path, size, why);
    if (fd < 0)
        return false;
    const long got = readUpTo(fd, out, size);
    ::close(fd);
    return got >= 0 && static_cast<std::size_t>(got) == size;
}

// The record is always written in the data folder: renamed over a symbolic link it replaces the link, and
// whatever the link pointed to is left as it was.
bool write_record(const std::string& path, const unsigned char* data, std::size_t size) {
    if (path.empty())
        return false;
    if (g_keptFiles.count(path) != 0) {
        reportFailure(path, "the damaged file there could not be set aside");
        return false;
    }
    const std::string temp = path + ".tmp";
    if (!clearTemporary(temp)) {
        reportFailure(path, "its temporary name is taken and cannot be cleared");
        return false;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        reportFailure(path, std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    const int writeError = errno;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int error = errno != 0 ? errno : writeError;
        ::unlink(temp.c_str());
        reportFailure(path, std::strerror(error));
    }
    return ok;
}
