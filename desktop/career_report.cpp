/*
 * Turns a career record into a text report or a JSON object and prints either one. Both forms walk
 * the tables in index order and take their figures from the same CareerStats blocks, one for the
 * total and one since the restart. The formatters work only on the record passed in; print_career
 * alone touches shared state, loading the record before it formats it.
 */
#include "desktop/career_report.h"

#include "frame/comma_number.h"
#include "state/career.h"
#include "state/save_files.h"

#include <cstdio>
#include <ostream>
#include <sstream>

namespace {

CareerTable table_at(int i) {
    return static_cast<CareerTable>(i);
}

// Writes bare members without the enclosing braces, so the caller can add more members to the same
// object after the total. Names go out unescaped and must need no JSON escaping.
void stats_json(std::ostringstream& out, CareerTable table, const CareerStats& s) {
    out << "\"games\":" << s.games << ",\"won\":" << s.won << ",\"lost\":" << s.lost << ",\"pushed\":" << s.pushed
        << ",\"staked\":" << s.staked << ",\"paid\":" << s.paid << ",\"biggestWin\":" << s.biggestWin
        << ",\"streak\":" << s.streak << ",\"longestStreak\":" << s.longestStreak << ",\"counts\":{";
    // A flag rather than c == 0 decides the comma, since slot 0 may itself be skipped: names "",
    // "a", "b" give {"a":1,"b":2} with no leading comma.
    bool first = true;
    for (int c = 0; c < kCareerCounts; ++c) {
        const char* name = career_count_name(table, c);
        if (*name == '\0')
            continue;
        out << (first ? "" : ",") << '"' << name << "\":" << s.counts[static_cast<std::size_t>(c)];
        first = false;
    }
    out << '}';
}

void stats_rows(std::ostringstream& out, const CareerRecord& record, bool sinceRestart) {
    // A row at its minimum widths takes 114 characters with the newline. Longer values widen the
    // row, and snprintf cuts it at 199. The header repeats the column widths of the rows below, so
    // change both together.
    char line[200];
    std::snprintf(line, sizeof line, "%-12s %7s %7s %7s %7s %17s %17s %15s %7s %8s\n", "", "games", "won", "lost",
                  "pushed", "staked", "paid", "biggest win", "streak", "longest");
    out << line;
    for (int i = 0; i < kCareerTables; ++i) {
        const CareerTableRecord& table = record.tables[static_cast<std::size_t>(i)];
        const CareerStats& s = sinceRestart ? table.sinceRestart : table.total;
        // The casts make the arguments match %lld whatever integer type the fields have. Strings
        // returned by value live until the statement ends, so their c_str() pointers hold during
        // the call.
        std::snprintf(line, sizeof line, "%-12s %7lld %7lld %7lld %7lld %17s %17s %15s %7lld %8lld\n",
                      career_table_title(table_at(i)), static_cast<long long>(s.games), static_cast<long long>(s.won),
                      static_cast<long long>(s.lost), static_cast<long long>(s.pushed), commaNumber(s.staked).c_str(),
                      commaNumber(s.paid).c_str(), commaNumber(s.biggestWin).c_str(), static_cast<long long>(s.streak),
                      static_cast<long long>(s.longestStreak));
        out << line;
    }
}

} // namespace

std::string career_text(const CareerRecord& record) {
    std::ostringstream out;
    out << "Career since the first launch\n";
    stats_rows(out, record, false);
    out << "\nSince the last restart\n";
    stats_rows(out, record, true);
    out << "\nCounts since the first launch\n";
    for (int i = 0; i < kCareerTables; ++i) {
        const CareerStats& s = record.tables[static_cast<std::size_t>(i)].total;
        out << career_table_title(table_at(i)) << ':';
        for (int c = 0; c < kCareerCounts; ++c) {
            const char* name = career_count_name(table_at(i), c);
            if (*name != '\0')
                out << ' ' << name << ' ' << s.counts[static_cast<std::size_t>(c)];
        }
        out << '\n';
    }
    out << "\nCoach: " << (record.coachOn ? "on" : "off") << '\n';
    return out.str();
}

std::string career_json(const CareerRecord& record) {
    std::ostringstream out;
    out << '{';
    for (int i = 0; i < kCareerTables; ++i) {
        const CareerTableRecord& table = record.tables[static_cast<std::size_t>(i)];
        out << (i == 0 ? "" : ",") << '"' << career_table_key(table_at(i)) << "\":{";
        stats_json(out, table_at(i), table.total);
        out << ",\"sinceRestart\":{";
        stats_json(out, table_at(i), table.sinceRestart);
        out << "},\"balances\":[";
        // Only the first chartCount entries are written; a count of 0 gives an empty array.
        for (int g = 0; g < table.chartCount; ++g)
            out << (g == 0 ? "" : ",") << table.chart[static_cast<std::size_t>(g)];
        out << "]}";
    }
    out << "}\n";
    return out.str();
}

int print_career(const std::string& dataDir, bool json, std::ostream& out) {
    // careerRead takes no path, so the directory is set before it runs.
    set_writable_directory(dataDir);
    careerRead();
    out << (json ? career_json(career_record()) : career_text(career_record()));
    return 0;
}
