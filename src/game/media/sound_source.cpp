/*
 * Runs one sound by the clock: Play only stores the clip, duration and start time, and Update
 * starts and ends the audio when those times come. A sound that runs out and one that is stopped
 * both end in Complete, which frees the source and tells the listeners. Init must come before
 * everything else, as it provides the audio source.
 */
#include "game/media/sound_source.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/data/content.h"
#include "game/frame/entry.h"

namespace keeneye {

void SoundSource::Init() {
    _isFree = true;
    if (!_source) _source = Root().Get<AudioSource>();
    if (!_source) _source = Root().AddComponent<AudioSource>();
}

void SoundSource::Play(int id, std::shared_ptr<const SoundResourceData> data) {
    // Raised before the fields change, so listeners still see the id and type of the sound being
    // replaced.
    if (_source->IsPlaying()) OnCompletePlay.Raise();
    _id = id;
    _data = std::move(data);
    Root().Position = _data->Position;

    const auto clip = _data->GetResource<AudioClip>();
    if (!clip) {
        Entry::Log(LogErrorType::Info, "Can't find clip " + _data->Id);
        return;
    }
    _source->SetClip(clip);
    _source->Loop = _data->PlayMode == SoundPlaymode::Loop;
    // An entry without a duration plays for the clip's length; one with 2 s ends a 3 s clip early.
    _duration = _data->Duration > 0s ? _data->Duration : clip->Length;
    // A negative offset counts as none. With an offset of 1.5 s at time 10 the sound starts at
    // 11.5.
    _startTimestamp = Time::Now() + std::max(_data->Offset, Seconds(0));
    SetSourceVolume(_data->Volume);
    _isFree = false;
}

void SoundSource::Stop() {
    if (_source->IsPlaying()) Complete();
}

void SoundSource::SetSourceVolume(float volume) {
    _source->SetVolume(std::min(volume, SourceMaxVolume));
}

void SoundSource::Update() {
    if (_isFree) return;
    // Negative while the offset runs, which keeps both branches below from acting.
    const Seconds played = TimePlayed() + kTimeTolerance;
    if (played >= _duration && !_source->Loop) {
        // Also when the clip ran out between two frames: or a voice line would keep the effects quiet for good.
        Complete();
    } else if (played >= 0s && !_source->IsPlaying()) {
        _source->Play();
        OnStartPlay.Raise();
    }
}

void SoundSource::Complete() {
    _startTimestamp = 0s;
    _source->SetClip(nullptr);
    SetSourceVolume(1);
    _isFree = true;
    // Last, so that a listener can play the next sound on this source.
    OnCompletePlay.Raise();
}

void AudioSourceWrapper::Awake() {
    auto* source = Root().Get<AudioSource>();
    if (source && !Entry::Content().Settings.IsMusicEnabled()) source->SetVolume(0);
}

}  // namespace keeneye
