/*
 * Builds an XML property list from typed values added one by one. The adders render each scalar to
 * its finished element at once and return the dictionary itself, so calls can be chained. Nested
 * dictionaries are kept as child objects instead, because their indentation is known only when the
 * whole tree is written, by recursion from the outermost dictionary.
 */
#include "tools/assetgen/plist_writer.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string formatReal(double value) {
    // Whole values keep one decimal, so 3 becomes "3.0"; the others get six significant digits, so
    // 0.1234567 becomes "0.123457". The 1e15 limit keeps the fixed form well inside the buffer.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
        return buffer;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

} // namespace

PlistDict& PlistDict::string(const std::string& key, const std::string& value) {
    // The value is escaped here, while its key is escaped in writeTo; escaping in both places
    // would turn "&amp;" into "&amp;amp;".
    entries_.push_back({key, "<string>" + escapeXml(value) + "</string>", nullptr});
    return *this;
}

PlistDict& PlistDict::integer(const std::string& key, long long value) {
    entries_.push_back({key, "<integer>" + std::to_string(value) + "</integer>", nullptr});
    return *this;
}

PlistDict& PlistDict::real(const std::string& key, double value) {
    entries_.push_back({key, "<real>" + formatReal(value) + "</real>", nullptr});
    return *this;
}

PlistDict& PlistDict::boolean(const std::string& key, bool value) {
    entries_.push_back({key, value ? "<true/>" : "<false/>", nullptr});
    return *this;
}

PlistDict& PlistDict::dict(const std::string& key, PlistDict value) {
    // The child is taken by value, so complete it before adding it.
    entries_.push_back({key, {}, std::make_shared<PlistDict>(std::move(value))});
    return *this;
}

void PlistDict::writeTo(std::string& out, int depth) const {
    // Four spaces a level: a child at depth 1 opens its dict tag in the same column as the key
    // above it.
    const std::string indent(static_cast<std::size_t>(depth) * 4, ' ');
    out += indent + "<dict>\n";
    for (const auto& entry : entries_) {
        out += indent + "    <key>" + escapeXml(entry.key) + "</key>\n";
        if (entry.child) {
            entry.child->writeTo(out, depth + 1);
        } else {
            out += indent + "    " + entry.scalarXml + "\n";
        }
    }
    out += indent + "</dict>\n";
}

std::string PlistDict::document() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    writeTo(out, 0);
    out += "</plist>\n";
    return out;
}

std::string plistPoint(long long x, long long y) {
    return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
}

std::string plistRect(long long x, long long y, long long w, long long h) {
    return "{" + plistPoint(x, y) + "," + plistPoint(w, h) + "}";
}

} // namespace assetgen
