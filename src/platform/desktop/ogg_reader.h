#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "platform/clock.h"

struct OggVorbis_File;

namespace keeneye::platform {

/// Decodes an Ogg Vorbis file in memory, a little at a time.
class OggReader {
public:
    /// The bytes outlive the reader.
    explicit OggReader(std::string_view file);
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader();

    /// False when the file is damaged; nothing else may be called then.
    bool IsValid() const { return _decoder != nullptr; }
    int SampleRate() const;
    Seconds Length() const;

    /// Writes left and right samples in turn and answers how many. 0 at the end of the file.
    std::size_t ReadStereo(std::span<float> samples);
    void Rewind();

private:
    static std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* self);
    static int SeekBytes(void* self, std::int64_t offset, int origin);
    static long TellBytes(void* self);

    std::string_view _file;
    std::size_t _position = 0;
    std::unique_ptr<OggVorbis_File> _decoder;
};

}  // namespace keeneye::platform
