/*
 * Spawns effects from templates and removes them in two steps: requests and expiry only queue an
 * effect, and a later Update destroys it. Each Update first destroys what is queued, then drops
 * dead references, then queues what has just expired, which therefore goes one frame later.
 * Effects can be spawned before Init, but none is removed until it has been called.
 */
#include "game/media/visual_effect_manager.h"

#include "engine/assets/template.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {

template <class Condition>
void VisualEffectManager::QueueRemoval(Condition matches) {
    for (const Ref<VisualEffect>& effect : _effects) {
        if (effect && matches(*effect)) _effectsToRemove.push_back(effect);
    }
}

void VisualEffectManager::Init() {
    _isInited = true;
}

Ref<VisualEffect> VisualEffectManager::SpawnFX(const std::string& key, Vec2 position, float angle, Color color) {
    auto data = Entry::Resources().GetBaseResource<VisualEffectResourceData>(key);
    if (!data) {
        console::Error(Format("Can't find effect with id {0}", key));
        return nullptr;
    }
    const auto source = data->GetResource<Template>();
    if (!source) {
        console::Error(Format("Resource for effect {0} is null", data->Id));
        return nullptr;
    }
    Ref<VisualEffect> effect = source->Instantiate<VisualEffect>(Root());
    if (!effect) return nullptr;
    _effects.push_back(effect);
    // Angle and colour swap places here compared with SpawnFX. Uids count up from 0 and are not
    // reused.
    effect->Init(GetNewEffectUid(), position, std::move(data), color, angle);
    return effect;
}

void VisualEffectManager::RemoveEffectByResId(const std::string& resourceId) {
    QueueRemoval([&](const VisualEffect& effect) { return effect.Data->Id == resourceId; });
}

void VisualEffectManager::RemoveAllEffects() {
    QueueRemoval([](const VisualEffect&) { return true; });
}

void VisualEffectManager::RemoveEffectByUid(int uid) {
    QueueRemoval([&](const VisualEffect& effect) { return effect.Uid == uid; });
}

void VisualEffectManager::Awake() {
    Root().SortingOrder = sorting::kEffects;
    Root().CatchesPointer = false;
}

void VisualEffectManager::Update() {
    if (!_isInited) return;
    // The queue is taken out before the walk, so a removal requested meanwhile waits for the next
    // frame and does not alter the vector in use.
    for (const Ref<VisualEffect>& effect : std::exchange(_effectsToRemove, {})) {
        if (effect) effect->RemoveEffect();
    }
    std::erase_if(_effects, [](const Ref<VisualEffect>& effect) { return !effect.IsAlive(); });
    QueueRemoval([](const VisualEffect& effect) { return effect.HasExpired(); });
}

}  // namespace keeneye
