#pragma once

#include <cstddef>
#include <string>

// Whole-record reads and writes of the save files, and what happens to a file that holds no record.
//
// A record is a regular file of exactly the record's size. A file that exists but is not one (shorter or
// longer, unreadable, a folder or a FIFO, a symbolic link to anything but a regular file of that size, an
// impossible record) is set aside under the first free name of "<name>.damaged", "<name>.damaged.1" ...
// "<name>.damaged.9", so the built-in values written at launch never destroy what it held. The newest ten are
// kept: with every name taken the oldest copy goes and the others move down one name. When a file cannot be
// set aside (a folder that refuses) it stays where it is and is never written over: the game then runs on the
// values in memory.
//
// A write goes to "<name>.tmp" in the data folder, is flushed and renamed over the file (over a symbolic link
// too, which the new file then replaces), so a crash or a full disk leaves the previous file whole. A temporary
// file left by an interrupted save is removed when the file is next read; something else holding the temporary
// name (a folder) is set aside like a damaged save.

enum class RecordRead {
    Read,     // the whole record was read
    Missing,  // there is no such file
    SetAside, // the file could not be used; it was set aside (or is kept as it is)
};

// Reads a record of exactly `size` bytes.
RecordRead read_record(const std::string& path, unsigned char* out, std::size_t size);
// Reads the record without setting anything aside or removing temporaries; false unless it was read.
bool peek_record(const std::string& path, unsigned char* out, std::size_t size);
bool write_record(const std::string& path, const unsigned char* data, std::size_t size);

// A file whose record was read but is impossible: moved aside, with the reason in the log.
void set_aside_damaged(const std::string& path, const char* why);
// A record that is repaired in place: a copy of what the file held is kept under the next damaged name.
void keep_damaged_copy(const std::string& path, const unsigned char* data, std::size_t size, const char* why);

// Forgets the files kept as they are (a new writable directory).
void forget_kept_files();
