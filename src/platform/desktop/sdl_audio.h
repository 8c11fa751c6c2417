#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "platform/audio.h"
#include "platform/console.h"
#include "platform/desktop/sdl.h"

namespace keeneye::platform {

/// Mixes any number of voices. Each decodes its file while it plays, on the device's thread, so a long tune costs
/// neither a frame to load nor memory to hold.
class SdlAudio final : public Audio {
public:
    static constexpr int kSampleRate = 44100;

    explicit SdlAudio(Console& console);
    ~SdlAudio() override;

    std::shared_ptr<SoundData> Load(std::string file) override;
    std::unique_ptr<Voice> CreateVoice() override;

    /// Fills the buffer with the next left and right samples of the mix. The device calls this.
    void Mix(std::span<float> samples);

private:
    class MixedVoice;

    SdlSubsystem _subsystem{SDL_INIT_AUDIO};
    SDL_AudioDeviceID _device = 0;

    std::mutex _mutex;  ///< Guards the list and every voice in it.
    std::vector<MixedVoice*> _voices;
};

}  // namespace keeneye::platform
