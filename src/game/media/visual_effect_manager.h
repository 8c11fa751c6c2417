#pragma once

#include <string>
#include <vector>

#include "game/media/visual_effect.h"

namespace keeneye {

/// Spawns effects by resource id. Removal takes place in the next frame.
class IVFXManger {
public:
    /// `position` is in world space. Null, with a console error, when there is no such effect.
    virtual Ref<VisualEffect> SpawnFX(const std::string& key, Vec2 position = Vec2(0), Color color = kClear) = 0;
    virtual void RemoveEffectByResId(const std::string& resourceId) = 0;
    virtual void RemoveAllEffects() = 0;
    virtual void RemoveEffectByUid(int uid) = 0;

protected:
    ~IVFXManger() = default;
};

/// Holds the spawned effects as its children, and removes each when its entry's duration has run out.
class VisualEffectManager final : public Component, public IVFXManger {
public:
    /// Later calls do nothing.
    void Init();

    Ref<VisualEffect> SpawnFX(const std::string& key, Vec2 position = Vec2(0), Color color = kClear) override {
        return SpawnFX(key, position, 0, color);
    }
    Ref<VisualEffect> SpawnFX(const std::string& key, Color color) { return SpawnFX(key, Vec2(0), color); }
    Ref<VisualEffect> SpawnFX(const std::string& key, Vec2 position, float angle, Color color);

    void RemoveEffectByResId(const std::string& resourceId) override;
    void RemoveAllEffects() override;
    void RemoveEffectByUid(int uid) override;

    int GetNewEffectUid() { return _currentEffectIndex++; }

private:
    void Awake() override;
    void Update() override;
    template <class Condition>
    void QueueRemoval(Condition matches);

    std::vector<Ref<VisualEffect>> _effects, _effectsToRemove;
    int _currentEffectIndex = 0;
    bool _isInited = false;
};

}  // namespace keeneye
