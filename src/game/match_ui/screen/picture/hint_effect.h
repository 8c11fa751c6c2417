#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace keeneye {

/// The component of "hint_effect": a spark that runs around a difference for ever and leaves a trail of beads.
class HintEffect final : public Component {
public:
    /// Starts circling the target at once, from its top right corner.
    void Play(const Node& target);
    /// Flies to that corner first.
    void Move(const Node& from, const Node& to);
    /// `to` is in world space.
    void MoveTo(Vec2 to, Action callback = nullptr);

protected:
    void Awake() override;
    /// Follows the target when the window changes the pictures' place or size.
    void LateUpdate() override;

private:
    void Circle(Rect track);

    Tween _motion;
    /// What it circles; none while it flies.
    Ref<const Node> _target;
    Rect _track;
};

}  // namespace keeneye
