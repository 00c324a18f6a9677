#pragma once

#include <cstddef>
#include <string>

// Whole-record reads and writes of the save files, and what happens to a file that holds no record.
//
// A file that exists but cannot be used (too short, unreadable, not a regular file, an impossible record) is
// set aside under the first free name of "<name>.damaged", "<name>.damaged.1" ... "<name>.damaged.9", so the
// built-in values written at launch never destroy what it held; no damaged copy is ever replaced. When it
// cannot be set aside (no free name, a folder that refuses) it stays where it is and is never written over:
// the game then runs on the values in memory.
//
// A write goes to "<name>.tmp" beside the file (through a symbolic link, beside its target), is flushed and
// renamed over the file, so a crash or a full disk leaves the previous file whole; a temporary file left by an
// interrupted save is removed when the file is next read.

enum class RecordRead {
    Read,     // the whole record was read
    Missing,  // there is no such file
    SetAside, // the file could not be used; it was set aside (or is kept as it is)
};

// Reads exactly `size` bytes from the start of the file (bytes after them are ignored).
RecordRead read_record(const std::string& path, unsigned char* out, std::size_t size);
// Reads the record without setting anything aside; false unless the whole record was read.
bool peek_record(const std::string& path, unsigned char* out, std::size_t size);
bool write_record(const std::string& path, const unsigned char* data, std::size_t size);

// A file whose record was read but is impossible: moved aside, with the reason in the log.
void set_aside_damaged(const std::string& path, const char* why);
// A record that is repaired in place: a copy of what the file held is kept under the next damaged name.
void keep_damaged_copy(const std::string& path, const unsigned char* data, std::size_t size, const char* why);

// Forgets the files kept as they are (a new writable directory).
void forget_kept_files();
