/*
 * Turns a CareerRecord into the fixed-size bytes of the career file and back. Encoding appends
 * header, body and checksum through Writer; decoding checks the frame first, then reads the body
 * through Reader in the same order and tests its values. Both directions share each_value for the
 * stats, while the remaining fields are listed by hand in encode_career and decode_career and must
 * stay in step.
 */
#include "state/career_format.h"

#include <cstring>

namespace {

constexpr unsigned char kMagic[4] = {'L', 'M', 'C', 'R'};
// Four magic bytes, two for the version and four for the body length.
constexpr std::size_t kHeaderSize = 10;
constexpr std::size_t kChecksumSize = 4;
constexpr std::size_t kStatsValues = 9 + kCareerCounts;
// With 10 counters a stats block has 19 values, so a table takes 2 * 19 * 8 + 1 + 16 + 4 + 800 =
// 1125 bytes. Five tables and the coach byte make a body of 5626, and the whole file is 5640
// bytes.
constexpr std::size_t kTableSize = 2 * kStatsValues * 8 + 1 + 2 * 8 + 4 + kCareerChartGames * 8;
constexpr std::size_t kBodySize = 1 + kCareerTables * kTableSize;

std::uint32_t fnv1a(const unsigned char* bytes, std::size_t size) {
    // The arithmetic is unsigned and wraps at 32 bits, which the hash relies on.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 16777619u;
    }
    return hash;
}

class Writer {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    // Lowest byte first whatever the machine's own order: 0x0102 with width 2 is stored as 02 01.
    // Bits above the width are dropped.
    void le(std::uint64_t v, int width) {
        for (int i = 0; i < width; ++i, v >>= 8)
            bytes_.push_back(static_cast<unsigned char>(v & 0xFF));
    }
    void i64(std::int64_t v) { le(static_cast<std::uint64_t>(v), 8); }
    std::vector<unsigned char>& bytes() { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
};

// Does no bounds checks of its own; decode_career must have proved the size before it reads.
class Reader {
public:
    explicit Reader(const unsigned char* at) : at_(at) {}
    std::uint64_t le(int width) {
        std::uint64_t v = 0;
        // Starts at the highest byte, which is stored last, so 02 01 becomes 0x0102 again.
        for (int i = width - 1; i >= 0; --i)
            v = (v << 8) | at_[i];
        at_ += width;
        return v;
    }
    std::uint8_t u8() { return *at_++; }
    std::int64_t i64() { return static_cast<std::int64_t>(le(8)); }

private:
    const unsigned char* at_;
};

// The stats in file order; the same list writes and reads them.
template <typename Stats, typename Visit> void each_value(Stats& s, Visit visit) {
    // This order is the file's layout. A value added here also changes the 9 in kStatsValues and
    // makes older files unreadable under the same version number.
    visit(s.games);
    visit(s.won);
    visit(s.lost);
    visit(s.pushed);
    visit(s.staked);
    visit(s.paid);
    visit(s.biggestWin);
    visit(s.streak);
    visit(s.longestStreak);
    for (auto& count : s.counts)
        visit(count);
}

// Values must be zero or more, the results must add up to the games, and the current streak may
// not exceed the longest. For example 3 won, 2 lost and 1 pushed need games to be 6. The sum is
// overflow-checked because the numbers come from a file and signed overflow is undefined.
bool possible(const CareerStats& s) {
    bool ok = true;
    each_value(s, [&](std::int64_t v) { ok = ok && v >= 0; });
    std::int64_t decided = 0;
    ok = ok && !__builtin_add_overflow(s.won, s.lost, &decided) && !__builtin_add_overflow(decided, s.pushed, &decided);
    return ok && decided == s.games && s.longestStreak >= s.streak;
}

} // namespace

std::size_t career_file_size() {
    return kHeaderSize + kBodySize + kChecksumSize;
}

std::vector<unsigned char> encode_career(const CareerRecord& record) {
    Writer w;
    for (unsigned char c : kMagic)
        w.u8(c);
    w.le(kCareerFormatVersion, 2);
    w.le(kBodySize, 4);
    w.u8(record.coachOn);
    for (const CareerTableRecord& table : record.tables) {
        each_value(table.total, [&](std::int64_t v) { w.i64(v); });
        each_value(table.sinceRestart, [&](std::int64_t v) { w.i64(v); });
        w.u8(table.game.open ? 1 : 0);
        w.i64(table.game.staked);
        w.i64(table.game.paid);
        w.le(static_cast<std::uint32_t>(table.chartCount), 4);
        // All the slots are written, used or not, which keeps the file's size constant.
        for (std::int64_t balance : table.chart)
            w.i64(balance);
    }
    std::vector<unsigned char>& bytes = w.bytes();
    // The hash is computed before le appends anything, so it covers everything except itself.
    w.le(fnv1a(bytes.data(), bytes.size()), 4);
    return bytes;
}

CareerDecode decode_career(const unsigned char* bytes, std::size_t size, CareerRecord& out) {
    // Guarantees that the header and checksum reads below stay inside the buffer. The version is
    // tested before the length, so a file of another version is reported as that even if its body
    // differs in size.
    if (size < kHeaderSize + kChecksumSize)
        return CareerDecode::WrongSize;
    if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
        return CareerDecode::NotACareerFile;
    Reader header(bytes + sizeof kMagic);
    if (header.le(2) != kCareerFormatVersion)
        return CareerDecode::UnknownVersion;
    if (header.le(4) != kBodySize)
        return CareerDecode::WrongLength;
    if (size != career_file_size())
        return CareerDecode::WrongSize;
    Reader sum(bytes + size - kChecksumSize);
    if (sum.le(4) != fnv1a(bytes, size - kChecksumSize))
        return CareerDecode::WrongChecksum;

    // Filled apart from `out`, which therefore changes only when the result is Ok.
    CareerRecord record;
    Reader r(bytes + kHeaderSize);
    record.coachOn = r.u8();
    // A bad value only clears ok and reading goes on; the exact size test above already ensures
    // that the bytes for every table are there.
    bool ok = record.coachOn <= 1;
    for (CareerTableRecord& table : record.tables) {
        each_value(table.total, [&](std::int64_t& v) { v = r.i64(); });
        each_value(table.sinceRestart, [&](std::int64_t& v) { v = r.i64(); });
        const std::uint8_t open = r.u8();
        table.game.open = open == 1;
        table.game.staked = r.i64();
        table.game.paid = r.i64();
        const std::uint64_t chartCount = r.le(4);
        // A count beyond the chart is stored as 0, and the test below then rejects the record: 101
        // gives 0 and Impossible. The chart's balances themselves are not checked.
        table.chartCount = static_cast<std::int32_t>(chartCount <= kCareerChartGames ? chartCount : 0);
        for (std::int64_t& balance : table.chart)
            balance = r.i64();
        ok = ok && open <= 1 && chartCount <= kCareerChartGames && possible(table.total) &&
             possible(table.sinceRestart) && table.game.staked >= 0 && table.game.paid >= 0;
    }
    if (!ok)
        return CareerDecode::Impossible;
    out = record;
    return CareerDecode::Ok;
}

const char* career_decode_reason(CareerDecode result) {
    switch (result) {
        case CareerDecode::Ok:
            return "read";
        case CareerDecode::WrongSize:
            return "wrong size";
        case CareerDecode::NotACareerFile:
            return "not a career record";
        case CareerDecode::UnknownVersion:
            return "unknown version";
        case CareerDecode::WrongLength:
            return "wrong length";
        case CareerDecode::WrongChecksum:
            return "checksum does not match";
        case CareerDecode::Impossible:
            return "impossible values";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}
