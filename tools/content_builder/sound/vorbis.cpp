/*
 * Compresses interleaved samples into an Ogg Vorbis file held in memory. The constructor writes
 * the headers, Write feeds samples through the encoder and gathers finished pages in Bytes, and a
 * last empty Write closes the stream. Without that call the end of the sound would be missing.
 */
#include "content_builder/sound/vorbis.h"

#include <algorithm>
#include <span>

#include <vorbis/vorbisenc.h>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

constexpr float kQuality = 0.4f;  // About 128 kbit/s.
constexpr int kStreamSerial = 1;  // Customarily random, which would change the pack's hash in every build.
// Must be a multiple of the channel count, or a chunk would split a frame.
constexpr size_t kChunkSamples = 4096;

class Encoder {
public:
    // Each libvorbis state is set up from the one before it, so the order is fixed, and the
    // destructor clears them in reverse.
    Encoder() {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, kChannels, kSampleRate, kQuality) != 0) Fail("Vorbis refuses the format");
        vorbis_analysis_init(&_analysis, &_info);
        vorbis_block_init(&_analysis, &_block);
        ogg_stream_init(&_stream, kStreamSerial);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        TakePages(ogg_stream_flush);  // The sound must start on a page of its own.
    }
    // The library's states hold pointers to their own memory and to each other, so a copy would
    // free them twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_analysis);
        vorbis_info_clear(&_info);
    }

    /// An empty span ends the stream.
    void Write(std::span<const float> samples) {
        const int frames = int(samples.size() / kChannels);
        float** channels = vorbis_analysis_buffer(&_analysis, frames);
        // Separates the channels: sample 5 goes to channel 1, frame 2.
        for (size_t at = 0; at < samples.size(); ++at) channels[at % kChannels][at / kChannels] = samples[at];
        // A count of 0 tells libvorbis that the input has ended.
        vorbis_analysis_wrote(&_analysis, frames);
        // One write may complete no block or several, as the encoder holds samples back until it
        // has enough.
        while (vorbis_analysis_blockout(&_analysis, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
            // Gives only pages that are full, until the packet that ends the stream releases the
            // rest.
            TakePages(ogg_stream_pageout);
        }
    }

    std::string Bytes;

private:
    void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&_stream, &page) != 0;) {
            // The page points into the stream's own buffers, so it is copied before the next call
            // reuses them.
            Bytes.append(page.header, page.header + page.header_len);
            Bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _analysis;
    vorbis_block _block;
    ogg_stream_state _stream;
};

}  // namespace

std::string EncodeVorbis(const Samples& samples) {
    Encoder encoder;
    for (size_t at = 0; at < samples.size(); at += kChunkSamples) {
        encoder.Write(std::span(samples).subspan(at, std::min(kChunkSamples, samples.size() - at)));
    }
    encoder.Write({});
    return std::move(encoder.Bytes);
}

}  // namespace keeneye::builder
