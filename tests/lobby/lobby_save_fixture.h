#pragma once

#include "../state/save_dir_fixture.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Fresh player state, an empty writable directory with the save paths built, and a recording host.
class LobbySaveTest : public SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        readSaveFiles();
    }

    // The signed 64-bit little-endian value at offset in a saved file.
    std::int64_t savedInt64(const std::string& name, std::size_t offset) const {
        const std::vector<std::uint8_t> bytes = bytesOf(name);
        EXPECT_GE(bytes.size(), offset + 8) << name;
        if (bytes.size() < offset + 8)
            return 0;
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | bytes[offset + static_cast<std::size_t>(i)];
        std::int64_t s = 0;
        std::memcpy(&s, &v, sizeof s);
        return s;
    }

    // As after a restart of the app: the state forgotten and the files read again.
    void restart() {
        reset_player_state();
        set_writable_directory(dir.string() + "/");
        readSaveFiles();
    }

    // The reads build the paths the writes use.
    static void readSaveFiles() {
        infoRead();
        moneyInfoRead();
        timeInfoRead();
    }
};
