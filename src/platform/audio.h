#pragma once

#include <memory>
#include <string>

#include "platform/clock.h"

namespace keeneye::platform {

/// A sound that is ready to be played.
class SoundData {
public:
    virtual ~SoundData() = default;
    virtual Seconds Length() const = 0;
};

/// Plays one sound at a time. Must not outlive its `Audio`.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Play(std::shared_ptr<SoundData> sound, bool loop) = 0;
    virtual void Stop() = 0;
    virtual void SetPaused(bool paused) = 0;
    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

/// The sound device. Without one everything still works, in silence.
class Audio {
public:
    virtual ~Audio() = default;

    /// Takes an Ogg Vorbis file, without stalling the frame on a long one. Null when it is damaged.
    virtual std::shared_ptr<SoundData> Load(std::string file) = 0;
    virtual std::unique_ptr<Voice> CreateVoice() = 0;
};

}  // namespace keeneye::platform
