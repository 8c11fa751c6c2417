#pragma once

#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace keeneye {

namespace platform {
class Voice;
}
struct AudioClip;

/// Plays one clip at a time. Whether it is playing follows real time rather than the device, so the game behaves the
/// same without one.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Counts from the next `Play`.
    bool Loop = false;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// Stops whatever is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Goes on after a pause, and otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    void ApplyVolume();

    std::unique_ptr<platform::Voice> _voice;
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    bool _muted = false;
    /// In real time; never, for a loop.
    std::optional<Seconds> _endsAt;
    std::optional<Seconds> _leftAtPause;
};

}  // namespace keeneye
