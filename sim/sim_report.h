#pragma once

#include <json/value.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A simulator's answer: a titled table of rows, printed aligned for people or as one JSON object for machines.
// Each row is a label and its cells; numbers are given as text already formatted, and again as values for JSON.
class SimReport {
public:
    explicit SimReport(std::string title) : title_(std::move(title)) {}

    void setColumns(std::vector<std::string> columns) { columns_ = std::move(columns); }
    // A row: the label, then one cell per column after the first. `values` holds the same cells as numbers
    // for JSON (a row without values writes its texts).
    void addRow(std::string label, std::vector<std::string> cells, std::vector<double> values = {});
    // A line under the table ("exact: enumerates 54,872 stops").
    void addNote(std::string note) { notes_.push_back(std::move(note)); }
    // Extra top-level JSON fields (totals, parameters).
    Json::Value& extra() { return extra_; }

    void print(bool json) const;

private:
    struct Row {
        std::string label;
        std::vector<std::string> cells;
        std::vector<double> values;
    };
    std::string title_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::vector<std::string> notes_;
    Json::Value extra_{Json::objectValue};
};

// "12.3456%" with the given number of decimals.
std::string percent_text(double fraction, int decimals = 4);
// "1,234,567".
std::string count_text(std::int64_t n);

// A progress line on stderr, shown only once a run has taken more than a second, refreshed at most every
// quarter second and cleared by done().
class SimProgress {
public:
    explicit SimProgress(std::string what, std::int64_t total) : what_(std::move(what)), total_(total) {}
    void update(std::int64_t done);
    void done();

private:
    using Clock = std::chrono::steady_clock;
    std::string what_;
    std::int64_t total_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
    bool shown_ = false;
};
