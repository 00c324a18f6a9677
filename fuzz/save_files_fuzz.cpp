#include "fuzz_target.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string& scratch() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/lumaro-fuzz-save-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr)
            std::abort();
        return std::string(made) + "/";
    }();
    return dir;
}

void put(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// What stands at the save's name before it is read.
enum Form {
    PlainFile,        // the bytes
    LinkToFile,       // a symbolic link to a file of the bytes outside the data folder
    FolderAtName,     // a folder holding a file of the bytes
    FolderAtTemp,     // the bytes, and a folder at the save's temporary name
    DanglingLink,     // a link to nothing
    LinkToFolder,     // a link to a folder
    DamagedNamesFull, // the bytes, and all ten damaged names taken
    kForms,
};

struct SaveFile {
    const char* name;
    std::size_t size;
    bool (*read)();
    bool (*write)();
};

const SaveFile kFiles[] = {{"lumaro.dat", kInfoFileSize, infoRead, infoWrite},
                           {"lumaroTime.dat", kTimeFileSize, timeInfoRead, timeInfoWrite},
                           {"lumaroMoney.dat", kMoneyFileSize, moneyInfoRead, moneyInfoWrite},
                           {"lumaroUuid.dat", kUuidFileSize, uuidInforead, uuidInfoWrite}};

} // namespace

// The first byte picks the save file (its low two bits) and what stands at its name (the next three); the rest
// are the file's bytes. Each read either takes a whole valid record or leaves the state as it was, and never
// reads out of bounds; the write after it always lands as a regular file of the record's size in the data
// folder, and nothing outside the folder is changed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const SaveFile& file = kFiles[data[0] % 4];
    const int form = (data[0] / 4) % kForms;
    const std::uint8_t* bytes = data + 1;
    const std::size_t count = size - 1;

    const std::string& root = scratch();
    fs::remove_all(root);
    const std::string dir = root + "data/";
    const std::string outside = root + "outside/";
    fs::create_directories(dir);
    fs::create_directories(outside + "folder");
    put(outside + "target", bytes, count);
    const std::string path = dir + file.name;
    switch (form) {
        case LinkToFile:
            fs::create_symlink(outside + "target", path);
            break;
        case FolderAtName:
            fs::create_directory(path);
            put(path + "/inside", bytes, count);
            break;
        case FolderAtTemp:
            put(path, bytes, count);
            fs::create_directory(path + ".tmp");
            break;
        case DanglingLink:
            fs::create_symlink(outside + "gone", path);
            break;
        case LinkToFolder:
            fs::create_symlink(outside + "folder", path);
            break;
        case DamagedNamesFull:
            put(path, bytes, count);
            for (int n = 0; n < 10; ++n)
                put(path + (n == 0 ? ".damaged" : ".damaged." + std::to_string(n)), bytes, count);
            break;
        default:
            put(path, bytes, count);
            break;
    }

    reset_player_state();
    set_writable_directory(dir);
    const bool read = file.read();
    if (read && (ex_cInfo[kInfoGrade] < 0 || ex_cInfo[kInfoGrade] > 5 || ex_lMyMoney < 0))
        std::abort();
    if (read && file.read == uuidInforead && !is_uuid_record(reinterpret_cast<const unsigned char*>(ex_szUuid)))
        std::abort();
    if (!file.write())
        std::abort();
    std::error_code error;
    if (fs::is_symlink(path, error) || !fs::is_regular_file(path, error) || fs::file_size(path, error) != file.size)
        std::abort();
    // Nothing outside the data folder is written through a link.
    std::ifstream target(outside + "target", std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(target)), std::istreambuf_iterator<char>());
    if (after.size() != count || std::memcmp(after.data(), bytes, count) != 0 || !fs::is_empty(outside + "folder"))
        std::abort();
    return 0;
}
