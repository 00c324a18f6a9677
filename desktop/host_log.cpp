/*
 * Writes host traffic to a file as JSON lines. A record call takes the lock, stamps the time, has
 * formatLine build the whole line, then writes and flushes it. formatLine touches no shared state,
 * so it needs no lock and can run without an open file. Values of different types are turned into
 * JSON by appendValue, which decides whether a byte string is shown as text or as its size.
 */
#include "desktop/host_log.h"

#include "engine/clock.h"

#include <cmath>
#include <cstdio>

namespace {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    // The unsigned type matters: as negative chars, UTF-8 bytes from 0x80 up would pass the "below
    // 0x20" test and be escaped instead of copied.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    // A backslash, "u", four hex digits and the terminator take 7 of the 8 bytes.
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// Whether the bytes are UTF-8 text without control characters other than line breaks and tabs.
bool isText(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') {
                return false;
            }
            ++i;
            continue;
        }
        // The lead byte's high bits tell how many continuation bytes follow: 0xC3 announces one,
        // 0xE2 two. A stray continuation byte gives -1, and a sequence cut off by the end of the
        // data is refused before it is read.
        const int follow = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (follow < 0 || i + static_cast<std::size_t>(follow) >= bytes.size()) {
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

void appendValue(std::string& out, const HostValue& value) {
    if (const auto* integer = std::get_if<long long>(&value)) {
        out += std::to_string(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        char text[32];
        // JSON has no infinity or NaN, so these are written as 0. Seventeen significant digits let
        // a double be read back exactly, at the price of 0.1 appearing as 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.17g", std::isfinite(*real) ? *real : 0.0);
        out += text;
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else {
        const std::string& bytes = std::get<std::string>(value);
        if (isText(bytes)) {
            appendQuoted(out, bytes);
        } else {
            std::string size = "<";
            size += std::to_string(bytes.size());
            size += " bytes>";
            appendQuoted(out, size);
        }
    }
}

} // namespace

bool HostLog::open(const std::string& path) {
    std::lock_guard guard(lock_);
    out_.open(path, std::ios::out | std::ios::trunc);
    return out_.is_open();
}

std::string HostLog::formatLine(double seconds, std::string_view dir, std::string_view name, std::string_view signature,
                                const std::vector<HostValue>& args) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds);
    std::string line = "{\"t\":";
    line += time;
    line += ",\"dir\":";
    appendQuoted(line, dir);
    line += ",\"name\":";
    appendQuoted(line, name);
    line += ",\"sig\":";
    appendQuoted(line, signature);
    line += ",\"args\":[";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        appendValue(line, args[i]);
    }
    line += "]}";
    return line;
}

void HostLog::record(std::string_view dir, std::string_view name, std::string_view signature,
                     const std::vector<HostValue>& args) {
    // The clock is read under the lock too, so lines from different threads stand in the file in
    // the order of their times.
    std::lock_guard guard(lock_);
    if (!out_.is_open()) {
        return;
    }
    out_ << formatLine(eng::Clock::get().monotonicSeconds(), dir, name, signature, args) << '\n';
    // Flushing after the line keeps it if the program later crashes, and brings a full device to
    // light in the check below. failed_ limits the message to one per log.
    out_.flush();
    if (!out_.good() && !failed_) {
        failed_ = true;
        std::fprintf(stderr, "lumaro: cannot write the host log\n");
    }
}
