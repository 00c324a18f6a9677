/*
 * Turns Base64 text into bytes and unpacks zlib or gzip data in memory. The two functions share no
 * state and can be chained, the bytes of the first serving as input to the second. Both report
 * failure as nullopt and then hand out no partial result.
 */
#include "engine/encoded_data.h"

#include <zlib.h>

namespace eng {

std::optional<std::vector<std::uint8_t>> decodeBase64(const std::string& text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    // At most 6 bits are left over between characters, so at most 12 are pending after the next
    // one. Older bits may shift out of the top, since their bytes are already written.
    unsigned buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char ch : text) {
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') {
            continue;
        }
        if (ch == '=') {
            padding = true;
            continue;
        }
        if (padding) {
            return std::nullopt; // data after the padding
        }
        int v;
        if (ch >= 'A' && ch <= 'Z') {
            v = ch - 'A';
        } else if (ch >= 'a' && ch <= 'z') {
            v = ch - 'a' + 26;
        } else if (ch >= '0' && ch <= '9') {
            v = ch - '0' + 52;
        } else if (ch == '+') {
            v = 62;
        } else if (ch == '/') {
            v = 63;
        } else {
            return std::nullopt;
        }
        buffer = (buffer << 6) | unsigned(v);
        bits += 6;
        // For "TW" the values 19 and 22 make 19 * 64 + 22 = 1238 with 12 bits; shifting right by 4
        // gives 77, the letter M, and 4 bits stay for the next byte. Bits left at the end of the
        // text are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(std::uint8_t((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> inflateData(const std::vector<std::uint8_t>& data, std::size_t maxOutput) {
    if (data.empty()) {
        return std::nullopt;
    }
    z_stream stream{};
    // 15 window bits + 32: accept both gzip and zlib headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = uInt(data.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        // From here on, each exit must call inflateEnd, or zlib's internal state leaks.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        std::size_t produced = sizeof chunk - stream.avail_out;
        // Checked before the chunk is appended, so out never exceeds the limit; a result of
        // exactly maxOutput bytes is accepted.
        if (out.size() + produced > maxOutput) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_OK && produced == 0 && stream.avail_in == 0) {
            inflateEnd(&stream);
            return std::nullopt; // the stream stops before its end
        }
    }
    inflateEnd(&stream);
    return out;
}

} // namespace eng
