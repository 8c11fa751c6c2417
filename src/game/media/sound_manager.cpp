/*
 * Looks up a sound by id, picks the source that may play it and hands it over with a rising play
 * number. Effects share a pool, while music, ambience and voice lines have one source each.
 * Requests by id are ignored until Init has made the sources. The voice source's start and end
 * events drive the rest: its start lowers the cap on the effect sources, and its end runs the
 * waiting handlers and lifts the cap.
 */
#include "game/media/sound_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/console.h"
#include "engine/scene/node.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/media/sound_source.h"

namespace keeneye {
namespace {

// A ceiling, not a factor: an effect at 0.8 drops to 0.25, one at 0.2 stays as it is.
constexpr float kEffectVolumeUnderReplica = 0.25f;

}  // namespace

void SoundManager::Init() {
    // A second run would double the pool and subscribe to the voice source's events again.
    if (_isInited) return;
    for (int i = 0; i < SoundSourcesCount; ++i)
        _soundSources.emplace_back(AddSource("SoundSource" + std::to_string(i)));
    _musicSoundSource = AddSource("MusicSoundSource");
    _ambientSoundSource = AddSource("AmbientSoundSource");
    _replicaSoundSource = AddSource("ReplicaSoundSource");

    // Tied to the real start, not to the request, so effects keep their volume while a line waits
    // out its offset.
    _replicaSoundSource->OnStartPlay.Subscribe(*this, [this] { CapEffects(kEffectVolumeUnderReplica); });
    _replicaSoundSource->OnCompletePlay.Subscribe(*this, [this] {
        // The list is emptied before the handlers run, so a handler that registers another one
        // adds it for the next line and does not alter the vector being walked.
        for (const Action& handler : std::exchange(_onReplicaComplete, {})) handler();
        CapEffects(1);
    });
    _isInited = true;
}

void SoundManager::PlaySound(const std::string& resourceId, bool inParallelWithReplica, bool canInterruptReplica) {
    if (!_isInited) return;
    if (auto data = Entry::Resources().GetBaseResource<SoundResourceData>(resourceId)) {
        PlaySound(std::move(data), inParallelWithReplica, canInterruptReplica);
    } else {
        console::Warning("Can't find data " + resourceId);
    }
}

void SoundManager::PlayMusic(const std::string& key) {
    if (!_isInited) return;
    if (auto data = Entry::Resources().GetBaseResource<SoundResourceData>(key)) {
        PlaySound(std::move(data));
    } else {
        Entry::LogFormat(LogErrorType::NotCriticalError, "Can't find sound resource with id = {0}", key);
    }
}

void SoundManager::PlayReplica(const std::string& sourceID, bool shouldInterruptAnotherReplica) {
    // A line that may not interrupt is dropped, not queued. The Init test must come first, because
    // the source is null until then.
    if (!_isInited || (!_replicaSoundSource->IsFree() && !shouldInterruptAnotherReplica)) return;
    if (auto data = Entry::Resources().GetBaseResource<SoundResourceData>(sourceID, true)) {
        _replicaSoundSource->Play(GetNewId(), std::move(data));
    }
}

void SoundManager::StopMusic() {
    if (_musicSoundSource) _musicSoundSource->Stop();
}

void SoundManager::ClearAmbient() {
    if (_ambientSoundSource) _ambientSoundSource->Stop();
}

void SoundManager::StopReplica() {
    if (_replicaSoundSource) _replicaSoundSource->Stop();
}

// The argument means "sounds on", so the sources get its opposite. The setting is stored even
// before Init, when there is no source to mute.
void SoundManager::MuteSounds(bool isOn) {
    if (_ambientSoundSource) _ambientSoundSource->Mute(!isOn);
    for (const Ref<SoundSource>& source : _soundSources) source->Mute(!isOn);
    Entry::Content().Settings.SetSoundsEnabled(isOn);
}

void SoundManager::MuteMusic(bool isOn) {
    if (_musicSoundSource) _musicSoundSource->Mute(!isOn);
    if (_replicaSoundSource) _replicaSoundSource->Mute(!isOn);
    Entry::Content().Settings.SetMusicEnabled(isOn);
}

// Duplicates are kept: a handler registered twice runs twice.
void SoundManager::OnReplicaComplete(Object& owner, Action handler) {
    _onReplicaComplete.emplace_back(owner.Guarded(std::move(handler)));
}

void SoundManager::RemoveOnReplicaComplete() {
    throw std::logic_error(
        "This event has auto unsubscribe, so there is no sense to unsubscribe manually (you anyway can't get "
        "reference to a wrapper)");
}

void SoundManager::PlaySound(std::shared_ptr<const SoundResourceData> data, bool inParallelWithReplica,
                             bool canInterruptReplica) {
    // Matters only for a sound that may not overlap speech. While a line is busy, such a sound
    // either gives way and is dropped or, with canInterruptReplica, stops the line first.
    if (!_replicaSoundSource->IsFree() && !inParallelWithReplica) {
        if (!canInterruptReplica) return;
        StopReplica();
    }
    if (const Ref<SoundSource> source = SourceFor(*data)) {
        source->Play(GetNewId(), std::move(data));
        return;
    }
    // Reached when the type has no source here, as for voice lines, which go through PlayReplica.
    // The data has not been moved from on this path, so it can still be read.
    const int type = static_cast<int>(data->SoundType);
    Entry::LogFormat(LogErrorType::Warning, "Can't find free sound source type {0} for sound with id {1}",
                     data->SoundType == SoundType::Replica ? "Replica" : std::to_string(type), data->Id);
}

SoundSource& SoundManager::AddSource(std::string name) {
    auto& source = Root().Add<SoundSource>(std::move(name));
    // Must precede any use of the source: Play and Mute work on the audio source that is found or
    // added here.
    source.Init();
    return source;
}

Ref<SoundSource> SoundManager::SourceFor(const SoundResourceData& data) const {
    if (data.SoundType == SoundType::Music) return _musicSoundSource;
    if (data.SoundType == SoundType::Ambient) return _ambientSoundSource;
    if (data.SoundType != SoundType::SFX || _soundSources.empty()) return nullptr;
    const auto free = std::ranges::find_if(_soundSources, &SoundSource::IsFree);
    // With no free source, the smallest play number marks the oldest effect: of 4, 9 and 7, the
    // source with 4 is reused. The emptiness test above makes it valid to dereference the result.
    return free != _soundSources.end() ? *free : *std::ranges::min_element(_soundSources, {}, &SoundSource::Id);
}

void SoundManager::CapEffects(float volume) {
    for (const Ref<SoundSource>& source : _soundSources) {
        source->SourceMaxVolume = volume;
        // Setting the current volume again pushes it through the new cap, so a lower cap is heard
        // at once and not only from the next sound.
        source->SetSourceVolume(source->SourceVolume());
    }
}

void SoundManager::Clear() {
    _soundSources.push_back(_musicSoundSource);
    _soundSources.push_back(_ambientSoundSource);
    for (const Ref<SoundSource>& source : std::exchange(_soundSources, {})) source->Root().Destroy();
}

}  // namespace keeneye
