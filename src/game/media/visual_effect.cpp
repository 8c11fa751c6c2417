/*
 * Records how an effect was spawned and works out from its entry's duration when it is due for
 * removal.
 */
#include "game/media/visual_effect.h"

#include "engine/particles/particle_system.h"

namespace keeneye {

void VisualEffect::Init(int uid, Vec2 position, std::shared_ptr<const VisualEffectResourceData> data,
                        keeneye::Color color, float angle) {
    Uid = uid;
    Data = std::move(data);
    StartTimestamp = Time::Now();
    Position = position;
    Color = color;
    Root().SetWorldPosition(position);
    // Added to the template's own rotation, not put in its place.
    Root().Rotation += angle;
}

void VisualEffect::SetColor(keeneye::Color color) {
    if (auto* particles = Root().Get<ParticleSystem>()) particles->Settings.Colors = {color};
}

bool VisualEffect::HasExpired() const {
    // A duration of zero means that the effect never expires.
    return Data->Duration > 0s && Time::Now() >= StartTimestamp + Data->Duration - kTimeTolerance;
}

}  // namespace keeneye
