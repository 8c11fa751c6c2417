#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "game/frame/resource_data.h"

namespace keeneye {

/// Plays one sound of the registry at a time: after its delay, for its playing time, and looped if it says so.
class SoundSource final : public Component {
public:
    Event<> OnStartPlay, OnCompletePlay;
    /// Caps the volume of the sounds to come.
    float SourceMaxVolume = 1;

    void Init();
    /// Replaces the current sound. The new one starts with this source's next update.
    void Play(int id, std::shared_ptr<const SoundResourceData> data);
    /// Does not cancel a sound that has yet to start.
    void Stop();
    void Pause() { _source->Pause(); }
    void Mute(bool shouldMute) { _source->SetMuted(shouldMute); }

    /// The play number of the current sound: the smaller, the older.
    int Id() const { return _id; }
    bool IsFree() const { return _isFree; }
    Seconds Duration() const { return _duration; }
    Seconds StartTimestamp() const { return _startTimestamp; }
    Seconds TimePlayed() const { return Time::Now() - _startTimestamp; }
    keeneye::SoundType SoundType() const { return _data ? _data->SoundType : keeneye::SoundType::SFX; }

    float SourceVolume() const { return _source->Volume(); }
    void SetSourceVolume(float volume);

private:
    void Update() override;
    void Complete();

    int _id = 0;
    bool _isFree = true;
    Ref<AudioSource> _source;
    Seconds _duration{0}, _startTimestamp{0};
    std::shared_ptr<const SoundResourceData> _data;
};

/// Silences an audio source outside the sound manager when the player has switched the music off.
class AudioSourceWrapper final : public Component {
    void Awake() override;
};

}  // namespace keeneye
