/*
 * Plays sounds by pulling them through a chain on the device's thread: `Mix` asks each voice, a
 * voice asks its `Playback`, and that decodes and resamples just enough to answer. Other threads
 * change the voices through `Play`, `SetPaused` and `SetVolume`. Both sides meet at `_mutex`, so
 * whatever holds it for long delays the sound.
 */
#include "platform/desktop/sdl_audio.h"

#include <algorithm>
#include <array>

#include "platform/desktop/ogg_reader.h"

namespace keeneye::platform {
namespace {

constexpr Uint8 kChannels = 2;
/// About 23 ms: short enough for a tap to sound at once.
constexpr Uint16 kBufferFrames = 1024;
// Limits how much one decoded block can grow: 1024 frames at 4000 Hz become about 11290 at 44100
// Hz.
constexpr int kLowestSampleRate = 4000, kHighestSampleRate = 192000;

using Block = std::array<float, std::size_t{kBufferFrames} * kChannels>;

// Holds the file still encoded, so several playbacks can share it, each with a reader of its own.
struct OggSound final : SoundData {
    std::string file;
    Seconds length{};
    Seconds Length() const override { return length; }
};

/// One playing of a sound, at the rate of the mix.
class Playback {
public:
    Playback(std::shared_ptr<const OggSound> sound, bool loop)
        : _sound(std::move(sound)),
          _reader(_sound->file),
          _loop(loop),
          _resampler(SDL_NewAudioStream(AUDIO_F32SYS, kChannels, _reader.SampleRate(), AUDIO_F32SYS, kChannels,
                                        SdlAudio::kSampleRate)) {}

    /// Answers how many samples were written: fewer than asked for once the sound is over.
    std::size_t Read(std::span<float> samples) {
        if (!_resampler) return 0;
        const int wanted = static_cast<int>(samples.size_bytes());
        while (!_decodedAll && SDL_AudioStreamAvailable(_resampler.get()) < wanted) DecodeMore();
        // A negative answer means an error and counts as no samples.
        return std::max(0, SDL_AudioStreamGet(_resampler.get(), samples.data(), wanted)) / sizeof(float);
    }

private:
    void DecodeMore() {
        Block block;
        std::size_t count = _reader.ReadStereo(block);
        // Rewinds only once per call: if the file gives nothing from its start either, the
        // playback ends instead of looping forever.
        if (count == 0 && _loop) {
            _reader.Rewind();
            count = _reader.ReadStereo(block);
        }
        if (count == 0 ||
            SDL_AudioStreamPut(_resampler.get(), block.data(), static_cast<int>(count * sizeof(float))) != 0) {
            // The resampler holds back its last samples until it is flushed.
            SDL_AudioStreamFlush(_resampler.get());
            _decodedAll = true;
        }
    }

    // The order matters: the reader looks into the bytes of `_sound`, and the resampler is created
    // with the reader's rate.
    std::shared_ptr<const OggSound> _sound;
    OggReader _reader;
    bool _loop;
    bool _decodedAll = false;
    Owned<SDL_AudioStream, SDL_FreeAudioStream> _resampler;
};

}  // namespace

// Is in the mixer's list from construction to destruction, both under the lock, so the device's
// thread does not meet a voice that is gone. It must not outlive the `SdlAudio` it refers to.
class SdlAudio::MixedVoice final : public Voice {
public:
    explicit MixedVoice(SdlAudio& audio) : _audio(audio) {
        const std::lock_guard lock(_audio._mutex);
        _audio._voices.push_back(this);
    }
    MixedVoice(const MixedVoice&) = delete;
    MixedVoice& operator=(const MixedVoice&) = delete;
    ~MixedVoice() override {
        const std::lock_guard lock(_audio._mutex);
        std::erase(_audio._voices, this);
    }

    void Play(std::shared_ptr<SoundData> sound, bool loop) override {
        // Opening the file happens before the lock is taken, so the mix need not wait for it. The
        // old playback is swapped into this variable and freed after the lock is released. The
        // cast needs a sound that came from `SdlAudio::Load`.
        auto playback =
            sound ? std::make_unique<Playback>(std::static_pointer_cast<const OggSound>(sound), loop) : nullptr;
        const std::lock_guard lock(_audio._mutex);
        _playback.swap(playback);
        _paused = false;
    }

    void Stop() override { Play(nullptr, false); }

    void SetPaused(bool paused) override {
        const std::lock_guard lock(_audio._mutex);
        _paused = paused;
    }

    void SetVolume(float volume) override {
        const std::lock_guard lock(_audio._mutex);
        _volume = std::clamp(volume, 0.0f, 1.0f);
    }

    // Runs with the mutex already held by `Mix`, so it must not lock it again.
    void AddTo(std::span<float> mix) {
        Block block;
        while (_playback && !_paused && !mix.empty()) {
            const std::size_t count = _playback->Read(std::span(block).first(std::min(block.size(), mix.size())));
            // With 500 samples left and 2048 wanted, the first pass adds 500; the second gets 0
            // and drops the playback.
            if (count == 0) _playback.reset();
            for (std::size_t i = 0; i < count; ++i) mix[i] += block[i] * _volume;
            mix = mix.subspan(count);
        }
    }

private:
    SdlAudio& _audio;
    std::unique_ptr<Playback> _playback;
    bool _paused = false;
    float _volume = 1;
};

SdlAudio::SdlAudio(Console& console) {
    const SDL_AudioSpec wanted{
        .freq = kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = kChannels,
        .samples = kBufferFrames,
        .callback =
            [](void* self, Uint8* bytes, int size) {
                static_cast<SdlAudio*>(self)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
            },
        .userdata = this,
    };
    // No changes to the format are allowed, so SDL converts for the device and `Mix` can count on
    // stereo floats at 44100 Hz.
    if (_subsystem.Started()) _device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (_device != 0) {
        // A device opens paused; the callback starts here.
        SDL_PauseAudioDevice(_device, SDL_FALSE);
    } else {
        console.Write(Severity::Warning, std::string("No sound device, so the game is silent: ") + SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Closing ends the callback while the mutex and the list it uses still exist.
    if (_device != 0) SDL_CloseAudioDevice(_device);
}

std::shared_ptr<SoundData> SdlAudio::Load(std::string file) {
    auto sound = std::make_shared<OggSound>();
    sound->file = std::move(file);
    const OggReader reader(sound->file);
    // Validity comes first, because the rate cannot be asked of a reader without a decoder.
    if (!reader.IsValid() || reader.SampleRate() < kLowestSampleRate || reader.SampleRate() > kHighestSampleRate)
        return nullptr;
    sound->length = reader.Length();
    return sound;
}

std::unique_ptr<Voice> SdlAudio::CreateVoice() {
    return std::make_unique<MixedVoice>(*this);
}

void SdlAudio::Mix(std::span<float> samples) {
    // Voices add to what is there, and a callback's buffer may hold anything.
    std::ranges::fill(samples, 0.0f);
    const std::lock_guard lock(_mutex);
    for (MixedVoice* voice : _voices) voice->AddTo(samples);
    // Clamped only after the last voice: 0.8 + 0.7 - 0.6 gives 0.9, where clamping at each step
    // would give 0.4.
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace keeneye::platform
