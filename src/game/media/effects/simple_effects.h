#pragma once

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace keeneye {

/// The component of "miss_effect": a cross that pops up, shakes and fades where the player tapped in vain.
class UIMissEffect final : public Component {
protected:
    void Build() override;
    void Start() override;
};

/// Flies its node to a world position.
class UIFireballEffect final : public Component {
public:
    Seconds FlightTime{0.5};

    void MoveTo(Vec2 to, Action callback = nullptr);
};

/// An effect that plays by itself and only has to say when it is over.
class TimedEffect : public Component {
public:
    /// `delay` is real time.
    void Play(Seconds delay, Action callback);
};

using UIButtonEffect = TimedEffect;
using UITreeEffect = TimedEffect;

}  // namespace keeneye
