/*
 * Lets vorbisfile read bytes in memory through three callbacks and turns its separate channels
 * into interleaved stereo. The callbacks share `_position`, the library's place in the file.
 */
#include "platform/desktop/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace keeneye::platform {

OggReader::OggReader(std::string_view file) : _file(file), _decoder(std::make_unique<OggVorbis_File>()) {
    if (ov_open_callbacks(this, _decoder.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
        // A null decoder marks the failed open, and the destructor then skips `ov_clear`.
        _decoder.reset();
    }
}

OggReader::~OggReader() {
    if (_decoder) ov_clear(_decoder.get());
}

int OggReader::SampleRate() const {
    return static_cast<int>(ov_info(_decoder.get(), -1)->rate);
}

Seconds OggReader::Length() const {
    return Seconds(ov_time_total(_decoder.get(), -1));
}

std::size_t OggReader::ReadStereo(std::span<float> samples) {
    float** channels = nullptr;
    // The library counts frames, not samples: room for 2048 floats asks for at most 1024 frames,
    // and it may give fewer.
    const long frames = ov_read_float(_decoder.get(), &channels, static_cast<int>(samples.size() / 2), nullptr);
    if (frames <= 0) return 0;

    const float* left = channels[0];
    // A mono file plays its one channel on both sides; channels past the second are left out.
    const float* right = channels[ov_info(_decoder.get(), -1)->channels > 1 ? 1 : 0];
    for (long frame = 0; frame < frames; ++frame) {
        samples[2 * frame] = left[frame];
        samples[2 * frame + 1] = right[frame];
    }
    return 2 * frames;
}

void OggReader::Rewind() {
    ov_pcm_seek(_decoder.get(), 0);
}

std::size_t OggReader::ReadBytes(void* target, std::size_t size, std::size_t count, void* self) {
    auto& reader = *static_cast<OggReader*>(self);
    // `copy` throws if the position lies past the end, which `SeekBytes` rules out. At the end it
    // copies 0 bytes.
    const std::size_t copied = reader._file.copy(static_cast<char*>(target), size * count, reader._position);
    reader._position += copied;
    return copied / size;
}

int OggReader::SeekBytes(void* self, std::int64_t offset, int origin) {
    auto& reader = *static_cast<OggReader*>(self);
    const std::size_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? reader._position : reader._file.size();
    // A negative offset wraps round: from 100, -30 gives 70, while -130 gives a huge number that
    // the next line refuses.
    const std::size_t position = from + static_cast<std::size_t>(offset);
    if (position > reader._file.size()) return -1;
    reader._position = position;
    return 0;
}

long OggReader::TellBytes(void* self) {
    return static_cast<long>(static_cast<OggReader*>(self)->_position);
}

}  // namespace keeneye::platform
