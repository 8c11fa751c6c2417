/*
 * Writes what voices are told to do into the list that FakeAudio shares with them, and loads
 * sounds by checking an Ogg file and taking its length. A voice holds a reference to the audio,
 * which therefore has to outlive it.
 */
#include "support/fake_audio.h"

#include <optional>

#include "platform/desktop/ogg_reader.h"

namespace keeneye::platform {
namespace {

class FakeVoice final : public Voice {
public:
    explicit FakeVoice(FakeAudio& audio) : _audio(audio) {}
    ~FakeVoice() override { Stop(); }

    void Play(std::shared_ptr<SoundData> sound, bool loop) override {
        // The old playback is marked as stopped first, so playing null merely silences the voice.
        Stop();
        if (!sound) return;
        _index = _audio.played.size();
        // A volume set before this call carries over to the new playback.
        _audio.played.push_back({std::dynamic_pointer_cast<const FakeAudio::Sound>(sound), loop, _volume});
    }

    void Stop() override {
        if (auto* playback = Current()) playback->stopped = true;
        _index.reset();
    }

    void SetPaused(bool paused) override {
        if (auto* playback = Current()) playback->paused = paused;
    }

    void SetVolume(float volume) override {
        _volume = volume;
        if (auto* playback = Current()) playback->volume = volume;
    }

private:
    FakeAudio::Playback* Current() {
        // Looked up by index each time, since the vector may move its entries as it grows.
        return _index && *_index < _audio.played.size() ? &_audio.played[*_index] : nullptr;
    }

    FakeAudio& _audio;
    std::optional<std::size_t> _index;
    float _volume = 1;
};

}  // namespace

std::shared_ptr<SoundData> FakeAudio::Load(std::string file) {
    auto sound = std::make_shared<Sound>();
    sound->file = std::move(file);
    const OggReader reader(sound->file);
    if (!reader.IsValid()) return nullptr;
    sound->length = reader.Length();
    return sound;
}

std::unique_ptr<Voice> FakeAudio::CreateVoice() {
    return std::make_unique<FakeVoice>(*this);
}

}  // namespace keeneye::platform
