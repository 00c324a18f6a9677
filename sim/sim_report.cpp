/*
 * Collects a simulator's rows and notes and prints them as an aligned text table or one JSON
 * object on stdout. Text output measures every cell first and pads afterwards, so no line is
 * written before all widths are known. Progress goes to stderr, which keeps redirected JSON clean
 * of it.
 */
#include "sim/sim_report.h"

#include <json/writer.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

void SimReport::addRow(std::string label, std::vector<std::string> cells, std::vector<double> values) {
    rows_.push_back({std::move(label), std::move(cells), std::move(values)});
}

void SimReport::print(bool json) const {
    if (json) {
        // Starts from a copy of the extra fields, so a "title" or "rows" among them is replaced by
        // the report's own.
        Json::Value out = extra_;
        out["title"] = title_;
        Json::Value& rows = out["rows"];
        // Set to an array up front so that a report without rows writes [] and not null.
        rows = Json::Value(Json::arrayValue);
        for (const Row& row : rows_) {
            Json::Value item(Json::objectValue);
            item[columns_.empty() ? "label" : columns_[0]] = row.label;
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                // Column 0 names the label, so cell c belongs to column c + 1; a cell beyond the
                // named columns gets a key such as "column3".
                const std::string key = c + 1 < columns_.size() ? columns_[c + 1] : "column" + std::to_string(c + 1);
                if (c < row.values.size())
                    item[key] = row.values[c];
                else
                    item[key] = row.cells[c];
            }
            rows.append(item);
        }
        for (const std::string& note : notes_)
            out["notes"].append(note);
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "  ";
        std::cout << Json::writeString(builder, out) << '\n';
        return;
    }
    std::vector<std::size_t> widths(columns_.size(), 0);
    auto widen = [&widths](std::size_t c, const std::string& text) {
        // Rows may have more cells than there are column names; the widths grow to fit them.
        if (c >= widths.size())
            widths.resize(c + 1, 0);
        widths[c] = std::max(widths[c], text.size());
    };
    for (std::size_t c = 0; c < columns_.size(); ++c)
        widen(c, columns_[c]);
    for (const Row& row : rows_) {
        widen(0, row.label);
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            widen(c + 1, row.cells[c]);
    }
    auto line = [&widths](const std::string& label, const std::vector<std::string>& cells) {
        // The subtraction is unsigned and would wrap for a text longer than its width, so every
        // text printed here must have gone through widen first.
        std::string text = label + std::string(widths[0] - label.size(), ' ');
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += "  " + std::string(widths[c + 1] - cells[c].size(), ' ') + cells[c];
        std::cout << text << '\n';
    };
    std::cout << title_ << "\n\n";
    if (!columns_.empty()) {
        line(columns_[0], std::vector<std::string>(columns_.begin() + 1, columns_.end()));
        std::size_t total = 0;
        for (std::size_t w : widths)
            total += w + 2;
        // Each width was counted with a two-space gap, but the last column has none after it:
        // widths 5 and 3 give 10 - 2 = 8 dashes.
        std::cout << std::string(total - 2, '-') << '\n';
    }
    for (const Row& row : rows_)
        line(row.label, row.cells);
    if (!notes_.empty())
        std::cout << '\n';
    for (const std::string& note : notes_)
        std::cout << note << '\n';
}

std::string percent_text(double fraction, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f%%", decimals, fraction * 100.0);
    return text;
}

std::string count_text(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: "1234567" gets one with 6
        // left and one with 3 left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

void SimProgress::update(std::int64_t done) {
    const Clock::time_point now = Clock::now();
    // last_ starts equal to start_, so the one-second test alone decides when the first line
    // appears.
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(250))
        return;
    last_ = now;
    shown_ = true;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::fprintf(stderr, "\r%s: %lld of %lld (%.0f%%), %.1f s", what_.c_str(), static_cast<long long>(done),
                 static_cast<long long>(total_), total_ > 0 ? 100.0 * static_cast<double>(done) / total_ : 0.0,
                 seconds);
    std::fflush(stderr);
}

void SimProgress::done() {
    // Erases the terminal line only if one was drawn, so short runs send no escape codes; a second
    // call does nothing.
    if (shown_)
        std::fprintf(stderr, "\r\033[K");
    shown_ = false;
}
