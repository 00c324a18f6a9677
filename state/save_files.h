#pragma once

#include <functional>
#include <string>

// The four save files in the writable directory: raw little-endian images without header.
//   "lumaro.dat"       8 bytes   ex_cInfo
//   "lumaroTime.dat"  14 bytes   ex_cTimeInfo, then two reserved zero bytes
//   "lumaroMoney.dat"  8 bytes   ex_lMyMoney
//   "lumaroUuid.dat"  38 bytes   ex_szUuid: 36 characters and two zero bytes
// Each path is built by the file's read function; a write before its read in this process writes nothing and
// returns false. A write goes to a temporary file in the same directory that is renamed over the old one, so a
// failed write leaves the previous file whole. A read that cannot get the whole record returns false and leaves
// the variable as it was; a file that exists but cannot be used is set aside as "<name>.damaged" (then
// ".damaged.1" and on, never replacing one) and logged, so the fresh file written at launch does not destroy
// what it held (save_file_io.h). A settings record with an impossible grade or chip row is repaired in place.
// A write that failed (a full disk) is tried again by retry_failed_saves.

inline constexpr int kInfoFileSize = 8;
inline constexpr int kTimeFileSize = 14;
inline constexpr int kMoneyFileSize = 8;
inline constexpr int kUuidFileSize = 38;

// The writable directory (ending in '/'), set once at launch before the first read. Setting it forgets the paths
// built so far: each file's read builds its path again in the new directory.
void set_writable_directory(const std::string& dir);
std::string writable_directory();

// Paths built by the reads, empty until then.
extern std::string g_strInfoName;
extern std::string g_strTimeInfoName;
extern std::string g_strMoneyInfoName;
extern std::string g_strUuidInfoName;

bool infoRead(); // repairs a grade (from the balance) or chip row (to 1) out of range, keeping the rest

bool infoWrite();
bool timeInfoRead();
bool timeInfoWrite();
bool moneyInfoRead();  // refuses a negative balance
bool moneyInfoWrite(); // writes, then reports the balance to the host (doMyMoney)
bool uuidInforead();   // refuses a record that is not a well-formed id (is_uuid_record)
bool uuidInfoWrite();  // makes a new id (M_Create_UUID) and writes it

// Writes again, from the values in memory, each file whose last write failed; the money file is reported to
// the host again as any save of it is. The game calls it on the way to the background and at its end, so that
// a balance the disk refused is not lost when the process ends. True when nothing is left unwritten.
bool retry_failed_saves();

// Whether a 38-byte record holds a user id as M_Create_UUID writes it: 36 upper-case hexadecimal digits and
// hyphens in groups of 8-4-4-4-12, then two zero bytes.
bool is_uuid_record(const unsigned char* record);

// Writes a new time-based user id, 36 upper-case hexadecimal characters and hyphens, and its terminator into
// buffer (at least 37 bytes). Always true.
bool M_Create_UUID(char* buffer);

// Told of every save that could not be written (the phone stays silent; the desktop says so), where the save is
// made: on the frame thread, or on a host thread crediting chips in the background, never both at once.
void set_save_failure_report(std::function<void(const std::string& path, const std::string& why)> report);
