/*
 * Turns interleaved float samples into an Ogg Vorbis file through libvorbis. WriteOgg sets up the
 * encoder, writes the three header packets, then hands over the samples in chunks. After each
 * chunk, Drain carries the finished blocks through analysis and bit-rate management into packets,
 * and the packets into pages on disk. One Encoder holds the library state for the whole run, so an
 * early return releases it too.
 */
#include "Ogg.h"

#include "Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace art {
namespace {

// libvorbis's state for one stream, released however the writing ends.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool started = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        // After a refused setup only info and comment are initialised, so the other three must not
        // be cleared. The order reverses the setup, with info last because dsp refers to it.
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Moves every finished block into pages and the pages into the file.
void Drain(Encoder& e, std::ofstream& out) {
    // A chunk may complete no block or several, and a packet need not fill a page, so each stage
    // is emptied in its own loop.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&e.stream, &page)) WritePage(out, page);
        }
    }
}

}  // namespace

bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int channels, float quality) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, channels, synth::kRate, quality) != 0) {
        std::fprintf(stderr, "artgen: libvorbisenc refuses %d channels at quality %.2f\n", channels, quality);
        return false;
    }
    vorbis_comment_add_tag(&e.comment, "ENCODER", "artgen");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, 1);  // a fixed serial number keeps the output the same every build
    e.started = true;

    std::ofstream out(file, std::ios::binary);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    // The audio starts on a page of its own, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) WritePage(out, page);

    // Samples beyond the last whole frame are dropped: 5 samples in 2 channels make 2 frames.
    const long frames = static_cast<long>(samples.size()) / channels;
    constexpr long kChunk = 4096;
    for (long at = 0; at < frames; at += kChunk) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        const long count = std::min(kChunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
        // libvorbis takes one array per channel, so the samples are separated here: in stereo,
        // frame 3 of channel 1 is sample 7.
        for (long i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = std::clamp(samples[static_cast<std::size_t>((at + i) * channels + c)], -1.f, 1.f);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
        Drain(e, out);
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    Drain(e, out);
    while (ogg_stream_flush(&e.stream, &page)) WritePage(out, page);
    out.close();
    // Stream errors stick, so this one check after closing covers the opening, the writes and the
    // final flush.
    if (!out) std::fprintf(stderr, "artgen: cannot write %s\n", file.string().c_str());
    return static_cast<bool>(out);
}

}  // namespace art
