#pragma once

#include "host/host_backend.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A host that has every method and writes down the calls.
class LobbyRecordingHost : public HostBackend {
public:
    bool has(std::string_view, std::string_view) override { return true; }
    std::optional<HostValue> call(std::string_view name, std::string_view signature,
                                  const std::vector<HostValue>& args) override {
        std::lock_guard lock(m_lock);
        m_calls.push_back({std::string(name), std::string(signature), args});
        if (signature == "()Z")
            return HostValue(false);
        return std::nullopt;
    }
    std::vector<HostCall> callsNamed(const std::string& name) const {
        std::lock_guard lock(m_lock);
        std::vector<HostCall> found;
        for (const HostCall& c : m_calls)
            if (c.name == name)
                found.push_back(c);
        return found;
    }

private:
    mutable std::mutex m_lock;
    std::vector<HostCall> m_calls;
};

// Fresh player state, an empty writable directory with the save paths built, and a recording host.
class LobbySaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_player_state();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-lobby-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        set_writable_directory(dir.string() + "/");
        infoRead();
        moneyInfoRead();
        timeInfoRead();
        host = std::make_shared<LobbyRecordingHost>();
        set_host_backend(host);
    }

    void TearDown() override {
        set_host_backend(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        reset_player_state();
    }

    std::vector<std::uint8_t> bytesOf(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
        infoRead();
        moneyInfoRead();
        timeInfoRead();
    }

    std::filesystem::path dir;
    std::shared_ptr<LobbyRecordingHost> host;
};
