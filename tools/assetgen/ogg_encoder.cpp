/*
 * Turns mono float samples into a complete Ogg Vorbis stream in memory. The three Vorbis header
 * packets go out first on pages of their own, then the samples pass block by block through
 * analysis, bitrate management and page building, and finished pages are appended to one byte
 * vector. A single Encoder holds the libvorbis and libogg state for the length of one call, so
 * calls share nothing. A zero-length write must come last, because it marks the end of the stream.
 */
#include "tools/assetgen/ogg_encoder.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr int streamSerial = 0x4c554d41; // fixed, for byte-identical output on every run
constexpr int blockSize = 1024;

// The page only points into memory owned by the ogg stream, which a later call on that stream may
// reuse, so both parts are copied at once.
void appendPage(Bytes& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the encoder's structures and frees them in the right order.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool dspReady = false;

    Encoder(int sampleRate, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
            // The destructor does not run when a constructor throws, so info, the only structure
            // set up by now, is cleared here.
            vorbis_info_clear(&info);
            throw std::runtime_error("Vorbis encoder refused the settings");
        }
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "lumaro assetgen");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, streamSerial);
        dspReady = true;
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        if (dspReady) {
            // The dsp state reads info while it is being cleared, so info has to go last.
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Call after each vorbis_analysis_wrote. A write may complete no analysis block or several,
    // and a page comes out only once enough packets have gathered; the rest waits in the stream
    // for a later call.
    void drain(Bytes& out) {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page)) {
                    appendPage(out, page);
                }
            }
        }
    }
};

} // namespace

Bytes encodeOggVorbis(const std::vector<float>& samples, int sampleRate, float quality) {
    Encoder encoder(sampleRate, quality);
    Bytes out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&encoder.stream, &header);
    ogg_stream_packetin(&encoder.stream, &commentHeader);
    ogg_stream_packetin(&encoder.stream, &codeHeader);
    ogg_page page;
    // Flushing forces out pages that are not full, so the first audio packet starts on a fresh
    // page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&encoder.stream, &page)) {
        appendPage(out, page);
    }
    for (std::size_t at = 0; at < samples.size(); at += blockSize) {
        // The last block may be short: 2500 samples go in as 1024, 1024 and 452.
        const std::size_t n = std::min<std::size_t>(blockSize, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(n));
        encoder.drain(out);
    }
    vorbis_analysis_wrote(&encoder.dsp, 0);
    encoder.drain(out);
    while (ogg_stream_flush(&encoder.stream, &page)) {
        appendPage(out, page);
    }
    return out;
}

} // namespace assetgen
