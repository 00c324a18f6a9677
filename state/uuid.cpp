#include "state/game_clock.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

std::uint64_t lcgStep(std::uint64_t s) {
    return s * 214013u + 2531011u;
}

unsigned bits(std::uint64_t value, int low, int count) {
    return static_cast<unsigned>((value >> low) & ((std::uint64_t{1} << count) - 1));
}

} // namespace

// A time-based (version 1) id: the 100-nanosecond count since 15 October 1582, a clock sequence and a node
// drawn from a small generator seeded by the clock, the node's multicast bit set as for a random node.
bool M_Create_UUID(char* buffer) {
    timeval now = game_timeofday();
    std::uint64_t t = static_cast<std::uint64_t>(now.tv_usec) * 10 + static_cast<std::uint64_t>(now.tv_sec) * 10000000 +
                      122192928000000000ull;

    std::uint64_t s = static_cast<std::uint64_t>(game_time());
    std::uint64_t s1 = lcgStep(s);
    std::uint64_t s2 = lcgStep(s1);
    std::uint64_t s3 = lcgStep(s2);
    // The clock sequence comes from a second reading of the clock, and the generator is left there.
    std::uint64_t c = lcgStep(static_cast<std::uint64_t>(game_time()));
    g_nSeed = c;

    // Every field fits its width, so the text is always 36 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%8.8X-%4.4X-%4.4X-%2.2X%2.2X-%2.2X%2.2X%2.2X%2.2X%2.2X%2.2X", bits(t, 0, 32),
                  bits(t, 32, 16), bits(t, 48, 16) | 0x1000u, 0x80u | bits(c, 24, 6), bits(c, 16, 8),
                  bits(s1, 16, 8) | 1u, bits(s1, 24, 7), bits(s2, 16, 8), bits(s2, 24, 7), bits(s3, 16, 8),
                  bits(s3, 24, 7));
    std::memcpy(buffer, text, 37);
    return true;
}

bool is_uuid_record(const unsigned char* record) {
    for (int i = 0; i < 36; ++i) {
        const unsigned char c = record[i];
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (hyphen ? c != '-' : !digit)
            return false;
    }
    return record[36] == 0 && record[37] == 0;
}
