#include "fuzz_target.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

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

} // namespace

// The first byte picks the save file; the rest are its bytes on disk. Each read either takes a whole valid
// record or leaves the state as it was, and never reads out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const char* const kNames[] = {"lumaro.dat", "lumaroTime.dat", "lumaroMoney.dat", "lumaroUuid.dat"};
    const int which = data[0] % 4;
    const std::string& dir = scratch();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir + kNames[which], std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    reset_player_state();
    set_writable_directory(dir);
    switch (which) {
        case 0:
            if (infoRead() && (ex_cInfo[kInfoGrade] < 0 || ex_cInfo[kInfoGrade] > 5))
                std::abort();
            break;
        case 1:
            timeInfoRead();
            break;
        case 2:
            moneyInfoRead();
            break;
        case 3:
            if (uuidInforead() && std::memchr(ex_szUuid, 0, sizeof ex_szUuid) == nullptr)
                std::abort();
            break;
    }
    return 0;
}
