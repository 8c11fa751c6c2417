#include <algorithm>
#include <cmath>
#include <numbers>

#include <sndfile.h>

#include "platform/desktop/files.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/scratch_folder.h"
#include "support/recording_console.h"

namespace keeneye::platform {
namespace {

/// With no device, the test takes the mix itself.
class Mixer : public ScratchFolder {
protected:
    Mixer() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
        audio.emplace(console);
    }

    /// Half a second of one note, at half of full scale.
    std::string Tone(int sampleRate = SdlAudio::kSampleRate) const {
        std::vector<double> samples(sampleRate / 2);
        for (int i = 0; double& sample : samples)
            sample = 0.5 * std::sin(2 * std::numbers::pi * 440 * i++ / sampleRate);
        SF_INFO format{.samplerate = sampleRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open((folder / "tone").c_str(), SFM_WRITE, &format);
        sf_write_double(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return ReadFile(folder / "tone").value();
    }

    float PeakOfNext(double seconds) {
        std::vector<float> samples(2 * std::lround(seconds * SdlAudio::kSampleRate));
        audio->Mix(samples);
        return std::ranges::max(samples);
    }

    static constexpr float kTolerance = 0.05f;

    RecordingConsole console;
    std::optional<SdlAudio> audio;
};

TEST_F(Mixer, SoundLastsItsLengthAtAnyRateAndWaitsWhilePaused) {
    EXPECT_EQ(console.Count("No sound device"), 1);
    const auto voice = audio->CreateVoice();
    for (const int sampleRate : {22050, 44100, 48000}) {
        const auto sound = audio->Load(Tone(sampleRate));
        EXPECT_NEAR(sound->Length().count(), 0.5, 0.001);
        voice->Play(sound, false);
        EXPECT_NEAR(PeakOfNext(0.45), 0.5, kTolerance);
        voice->SetPaused(true);
        EXPECT_EQ(PeakOfNext(1), 0);
        voice->SetPaused(false);
        EXPECT_NEAR(PeakOfNext(0.1), 0.5, kTolerance);
        EXPECT_EQ(PeakOfNext(0.1), 0);
    }
}

TEST_F(Mixer, LoopHasNoGapAndEndsWhenStopped) {
    const auto voice = audio->CreateVoice();
    voice->Play(audio->Load(Tone()), true);
    for (int slice = 0; slice < 240; ++slice) ASSERT_GT(PeakOfNext(0.005), 0.4) << slice;
    voice->Stop();
    EXPECT_EQ(PeakOfNext(0.1), 0);
}

TEST_F(Mixer, ManyVoicesAddUpWithinFullScale) {
    const auto sound = audio->Load(Tone());
    std::vector<std::unique_ptr<Voice>> voices(64);
    for (auto& voice : voices) {
        voice = audio->CreateVoice();
        voice->SetVolume(1.0f / 64);
        voice->Play(sound, false);
    }
    EXPECT_NEAR(PeakOfNext(0.05), 0.5, kTolerance);
    for (auto& voice : voices) voice->SetVolume(1);
    EXPECT_EQ(PeakOfNext(0.05), 1);
    voices.clear();
    EXPECT_EQ(PeakOfNext(0.05), 0);
}

TEST_F(Mixer, DamagedFileIsRefusedOrFallsSilent) {
    const std::string tone = Tone();
    for (const std::string& bad : {std::string(), std::string("<html>"), tone.substr(0, 100)})
        EXPECT_FALSE(audio->Load(bad));

    // The headers are whole but no sound follows: looping that must not spin.
    const auto voice = audio->CreateVoice();
    voice->Play(audio->Load(tone.substr(0, tone.size() - 10)), true);
    EXPECT_EQ(PeakOfNext(0.1), 0);
}

}  // namespace
}  // namespace keeneye::platform
