#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace keeneye {

class SoundSource;
struct SoundResourceData;

/// Plays sounds by resource id: effects on a pool of sources, and music, ambience and voice lines ("replicas") on
/// one each. Effects are quieter while a voice line plays. Before `Init` nothing is heard.
class SoundManager final : public Component {
public:
    int SoundSourcesCount = 20;

    /// Makes the sources. Later calls do nothing.
    void Init();

    /// The entry's `SoundType` chooses the source. With every effect source busy, the oldest effect is cut.
    void PlaySound(const std::string& resourceId, bool inParallelWithReplica = true, bool canInterruptReplica = false);
    void PlayMusic(const std::string& key);
    void PlayAmbient(const std::string& key) { PlayMusic(key); }
    /// A line that has no recording is no error.
    void PlayReplica(const std::string& sourceID, bool shouldInterruptAnotherReplica = true);

    void StopMusic();
    void ClearAmbient();
    void StopReplica();

    /// Switches effects and ambience on (true) or off, and stores that in the player's settings.
    void MuteSounds(bool isOn);
    /// The same for music and voice lines.
    void MuteMusic(bool isOn);

    /// The handler runs once, when the next voice line ends or is replaced.
    void OnReplicaComplete(Object& owner, Action handler);
    /// Always throws: such a handler removes itself.
    [[noreturn]] static void RemoveOnReplicaComplete();

private:
    void PlaySound(std::shared_ptr<const SoundResourceData> data, bool inParallelWithReplica = true,
                   bool canInterruptReplica = false);
    SoundSource& AddSource(std::string name);
    Ref<SoundSource> SourceFor(const SoundResourceData& data) const;
    void CapEffects(float volume);
    void Clear();
    int GetNewId() { return _idCount++; }

    std::vector<Ref<SoundSource>> _soundSources;
    Ref<SoundSource> _musicSoundSource, _ambientSoundSource, _replicaSoundSource;
    int _idCount = 0;
    bool _isInited = false;
    std::vector<Action> _onReplicaComplete;
};

}  // namespace keeneye
