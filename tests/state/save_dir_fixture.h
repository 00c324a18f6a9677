/*
 * Gives each save test its own temporary directory and moves raw bytes in and out of it, so
 * expected file contents can be compared exactly. SetUp resets the player state before it sets the
 * directory and the host; TearDown detaches the host, deletes the directory and resets again.
 */
#pragma once

#include "../host/recording_backend.h"
#include "host/host_backend.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The eight little-endian bytes of a balance or a time stamp, as the save files hold them.
inline std::vector<std::uint8_t> littleEndian(std::int64_t value) {
    std::vector<std::uint8_t> out;
    // Shifting the unsigned value works for negatives too: -1 gives eight bytes of 0xFF, and
    // 100000 gives A0 86 01 and five zeros.
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    return out;
}

// Each test gets fresh player state, an empty writable directory of its own and a recording host.
class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_player_state();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-state-XXXXXX").string();
        // mkdtemp() writes the name it chose over the X's, so it needs this writable string.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        set_writable_directory(dir.string() + "/");
        host = std::make_shared<RecordingBackend>();
        set_host_backend(host);
    }

    void TearDown() override {
        set_host_backend(nullptr);
        std::error_code ignored;
        // A test may have taken rights away from the directory, and then removing its contents
        // would fail.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir, ignored);
        reset_player_state();
    }

    std::filesystem::path file(const std::string& name) const { return dir / name; }

    std::vector<std::uint8_t> bytesOf(const std::string& name) const {
        // A missing file reads as no bytes, just like an empty one; use exists() to tell them
        // apart.
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void putFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir;
    std::shared_ptr<RecordingBackend> host;
};
