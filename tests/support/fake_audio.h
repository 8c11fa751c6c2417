#pragma once

#include <vector>

#include "platform/audio.h"

namespace keeneye::platform {

/// Records what would be heard. Files are checked and measured for real, but never decoded.
class FakeAudio final : public Audio {
public:
    struct Sound final : SoundData {
        std::string file;
        Seconds length{};
        Seconds Length() const override { return length; }
    };

    /// One call of `Voice::Play`, kept up to date with what its voice did next.
    struct Playback {
        std::shared_ptr<const Sound> sound;
        bool loop = false;
        float volume = 1;
        bool paused = false;
        bool stopped = false;  ///< By the game; a sound that merely ran out is not.
    };

    /// Oldest first.
    std::vector<Playback> played;

    std::shared_ptr<SoundData> Load(std::string file) override;
    std::unique_ptr<Voice> CreateVoice() override;
};

}  // namespace keeneye::platform
