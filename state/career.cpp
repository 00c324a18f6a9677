/*
 * Holds the one career record of the process and moves it between memory and its file. The tables'
 * reports change g_career through the functions of career_record, and most of them then save the
 * whole record at once. careerRead has to run first, because it sets the path that careerWrite
 * needs.
 */
#include "state/career.h"

#include "state/career_format.h"
#include "state/player_state.h"
#include "state/save_file_io.h"
#include "state/save_files.h"

#include <filesystem>
#include <vector>

// Empty means that no read has been made yet. A name already set is kept by careerRead.
std::string g_strCareerName;

namespace {

CareerRecord g_career;

// The error_code overload does not throw, so a file that cannot be measured simply counts as a
// mismatch.
bool file_size_is(const std::string& path, std::size_t size) {
    std::error_code error;
    const auto actual = std::filesystem::file_size(path, error);
    return !error && actual == size;
}

} // namespace

const CareerRecord& career_record() {
    return g_career;
}

CareerTableRecord& career_table(CareerTable table) {
    return g_career.tables[static_cast<std::size_t>(table)];
}

bool careerRead() {
    if (g_strCareerName.empty())
        g_strCareerName = writable_directory() + kCareerFileName;
    // Cleared before anything can fail, so every early return below leaves a fresh record.
    g_career = {};
    const std::size_t size = career_file_size();
    std::vector<unsigned char> bytes(size);
    if (read_record(g_strCareerName, bytes.data(), size) != RecordRead::Read)
        return false;
    // The buffer holds just the expected number of bytes, so decode_career could not notice extra
    // ones at the file's end; the size on disk is compared here.
    if (!file_size_is(g_strCareerName, size)) {
        set_aside_damaged(g_strCareerName, "wrong size");
        return false;
    }
    CareerRecord record;
    const CareerDecode result = decode_career(bytes.data(), size, record);
    if (result != CareerDecode::Ok) {
        set_aside_damaged(g_strCareerName, career_decode_reason(result));
        return false;
    }
    g_career = record;
    return true;
}

bool careerWrite() {
    if (g_strCareerName.empty())
        return false;
    const std::vector<unsigned char> bytes = encode_career(g_career);
    return write_record(g_strCareerName, bytes.data(), bytes.size());
}

void career_stake(CareerTable table, std::int64_t amount) {
    career_add_stake(career_table(table), amount);
    careerWrite();
}

void career_pay(CareerTable table, std::int64_t amount) {
    career_add_payout(career_table(table), amount);
    careerWrite();
}

void career_count(CareerTable table, int counter, std::int64_t n) {
    career_add_count(career_table(table), counter, n);
}

void career_game_over(CareerTable table) {
    // Without an open game nothing is charted or written, so a repeated call is harmless. The
    // balance charted is ex_lMyMoney as it stands now.
    if (career_close_game(career_table(table), ex_lMyMoney))
        careerWrite();
}

void career_restart() {
    // Closing must come before the clearing, or a game still open would later be counted in the
    // new period.
    for (CareerTableRecord& table : g_career.tables)
        career_close_game(table, ex_lMyMoney);
    career_clear_since_restart(g_career);
    careerWrite();
}

std::int64_t career_net(CareerTable table) {
    const CareerStats& total = career_table(table).total;
    return total.paid - total.staked;
}

bool career_coach_on() {
    return g_career.coachOn != 0;
}

void career_set_coach_on(bool on) {
    if (career_coach_on() == on)
        return;
    g_career.coachOn = on ? 1 : 0;
    careerWrite();
}

CoachListenerId keep_coach_in_career() {
    if (career_coach_on())
        set_coach_on(true);
    career_set_coach_on(coach_on()); // on already (--coach before the launch): that is the choice now
    // Added last, so the switching above does not pass through it. career_set_coach_on ignores an
    // unchanged value, which spares a write.
    return add_coach_listener([](bool on) { career_set_coach_on(on); });
}

void reset_career() {
    // The path and the file stay as they are, so a later careerWrite replaces the saved record
    // with the current one.
    g_career = {};
}
