/*
 * Drives a voice and keeps a clock of its own beside it. `_endsAt` is set from `Play` on and
 * `_leftAtPause` during a pause, never both; `_endsAt` also stays set after the clip has run out.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "platform/audio.h"

namespace keeneye {
namespace {

constexpr Seconds kForever{std::numeric_limits<double>::infinity()};

}  // namespace

AudioSource::AudioSource() : _voice(Engine::Current().Platform().audio.CreateVoice()) {}

// Defined here, where `platform::Voice` is a complete type.
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!_clip) return;
    if (_leftAtPause) {
        _endsAt = Time::Real() + *std::exchange(_leftAtPause, std::nullopt);
        _voice->SetPaused(false);
        return;
    }
    _endsAt = Time::Real() + (Loop ? kForever : _clip->Length);
    ApplyVolume();
    _voice->Play(_clip->Sound, Loop);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // A clip due to end at 15 and paused at 12 has 3 seconds left; resumed at 20, it ends at 23.
    // For a loop the rest stays infinite.
    _leftAtPause = *std::exchange(_endsAt, std::nullopt) - Time::Real();
    _voice->SetPaused(true);
}

void AudioSource::Stop() {
    if (_endsAt || _leftAtPause) _voice->Stop();
    // A fresh `Play` doesn't lift the voice's pause, so it must be lifted here.
    if (_leftAtPause) _voice->SetPaused(false);
    _endsAt = _leftAtPause = std::nullopt;
}

bool AudioSource::IsPlaying() const {
    return _endsAt && Time::Real() < *_endsAt - kTimeTolerance;
}

void AudioSource::ApplyVolume() {
    _voice->SetVolume(_muted ? 0 : _volume);
}

}  // namespace keeneye
