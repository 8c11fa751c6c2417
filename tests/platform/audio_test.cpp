/*
 * Measures what the SDL mixer puts out by taking the loudest sample of the next stretch of sound.
 * One fixture has no device and pulls the mix directly, so its time moves only when a test asks
 * for samples. The other lets SDL write the mix to a file in real time and reads it back, first
 * for silence and then for effects played by a whole game.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

#include <sndfile.h>

#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "platform/desktop/files.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/scratch_folder.h"
#include "support/game_driver.h"
#include "support/recording_console.h"

namespace keeneye::platform {
namespace {

/// With no device, the test takes the mix itself.
class Mixer : public ScratchFolder {
protected:
    // The driver hint has to be set before SdlAudio is constructed, which is why the member is
    // optional and filled in here.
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
        // Closing the file completes it, so it is read back only after that.
        sf_write_double(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return ReadFile(folder / "tone").value();
    }

    float PeakOfNext(double seconds) {
        // The mix holds two interleaved channels, hence twice the number of samples per second.
        std::vector<float> samples(2 * std::lround(seconds * SdlAudio::kSampleRate));
        audio->Mix(samples);
        return std::ranges::max(samples);
    }

    // Vorbis is lossy and rates are converted, so the peak strays a little from 0.5.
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
        // Of the half second, 0.45 s was heard before the pause. The remaining 0.05 s falls into
        // this slice, and the next must be exactly silent. A pause of 1 s, longer than the sound
        // itself, must use up none of it.
        EXPECT_NEAR(PeakOfNext(0.1), 0.5, kTolerance);
        EXPECT_EQ(PeakOfNext(0.1), 0);
    }
}

TEST_F(Mixer, LoopHasNoGapAndEndsWhenStopped) {
    const auto voice = audio->CreateVoice();
    voice->Play(audio->Load(Tone()), true);
    // The 240 slices cover 1.2 s and so cross the seam of the half-second tone twice. Each slice
    // holds about 2.2 waves of 440 Hz, enough to contain a crest, so even a short gap would lower
    // its peak.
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
    // All voices start at the same point of the tone and add up in step: 64 times 0.5 / 64 is 0.5.
    // At full volume the sum would be 32 and has to be held at 1.
    EXPECT_NEAR(PeakOfNext(0.05), 0.5, kTolerance);
    for (auto& voice : voices) voice->SetVolume(1);
    EXPECT_EQ(PeakOfNext(0.05), 1);
    // Destroying a voice in the middle of its sound must silence it.
    voices.clear();
    EXPECT_EQ(PeakOfNext(0.05), 0);
}

TEST_F(Mixer, DamagedFileIsRefusedOrFallsSilent) {
    const std::string tone = Tone();
    for (const std::string& bad : {std::string(), std::string("<html>"), tone.substr(0, 100)})
        EXPECT_FALSE(audio->Load(bad));

    // The headers are whole but no sound follows: looping that must not spin.
    const auto voice = audio->CreateVoice();
    // An Ogg page has one checksum for all its bytes, so losing the last ten spoils the whole page
    // and not just its end.
    voice->Play(audio->Load(tone.substr(0, tone.size() - 10)), true);
    EXPECT_EQ(PeakOfNext(0.1), 0);
}

/// The device is SDL's disk driver, which writes in real time what it would play to a file.
class DiskDevice : public ScratchFolder {
protected:
    DiskDevice() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        audio.emplace(console);
    }
    ~DiskDevice() override {
        // The device is closed while its settings still stand; then they are undone so that later
        // tests in the process do not inherit them.
        audio.reset();
        unsetenv("SDL_DISKAUDIOFILE");
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    /// The loudest sample of the next `seconds` that the device writes.
    float PeakOfNext(double seconds) const {
        const std::uintmax_t from = Written();
        // Whole frames are counted first and then multiplied by two channels of floats, so the
        // length never splits a frame.
        const auto bytes = static_cast<std::uintmax_t>(seconds * SdlAudio::kSampleRate) * 2 * sizeof(float);
        for (const auto deadline = std::chrono::steady_clock::now() + 10s; Written() < from + bytes;) {
            // Without this limit a device that has stopped writing would hang the test.
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The device writes nothing");
            std::this_thread::sleep_for(10ms);
        }
        std::ifstream file(output, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(from));
        std::vector<float> samples(bytes / sizeof(float));
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    const std::string output = folder / "mix.raw";
    RecordingConsole console;
    std::optional<SdlAudio> audio;

private:
    std::uintmax_t Written() const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(output, error);
        // Until the device has created its file, it counts as empty.
        return error ? 0 : size;
    }
};

TEST_F(DiskDevice, PlaysTheGamesEffectsUnlessTheyAreSwitchedOff) {
    ASSERT_EQ(console.Count("No sound device"), 0);
    // The game is not launched at once, so that it can be given the real audio in place of the
    // driver's own, with the other services unchanged.
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    const Platform& on = game.platform.platform;
    game.Launch(
        {on.clock, on.console, on.window, on.graphics, *audio, on.http, on.preferences, on.packCache, on.keptReports});
    game.FinishLoading();
    // False means off here, as with MuteSounds below. Music would otherwise drown the silence that
    // is measured next.
    Entry::Sound().MuteMusic(false);
    game.Step();
    PeakOfNext(0.1);  // What was mixed before.
    EXPECT_LT(PeakOfNext(0.2), 0.001);

    Entry::Sound().PlaySound("tap_click");
    game.Step();
    EXPECT_GT(PeakOfNext(0.3), 0.05);

    Entry::Sound().MuteSounds(false);
    Entry::Sound().PlaySound("tap_click");
    game.Step();
    PeakOfNext(0.1);
    EXPECT_LT(PeakOfNext(0.2), 0.001);
    game.Quit();
}

}  // namespace
}  // namespace keeneye::platform
