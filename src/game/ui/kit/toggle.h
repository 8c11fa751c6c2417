#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace keeneye {
class Shape;
}

namespace keeneye::kit {

/// The look of an on-off switch: a knob that slides along a track, and a caption beside where it comes to rest.
/// A button on the same node makes it work.
class Toggle final : public Component {
public:
    static constexpr Vec2 kSize{190, 72};

    bool IsOn() const { return _isOn; }
    void Set(bool isOn, Seconds slideTime = 0s);

protected:
    void Build() override;

private:
    Ref<Shape> _track;
    /// The knob while the switch is off, which rests on the left, and the one while it is on.
    Ref<Node> _yesTransform, _noTransform;
    Ref<Node> _onCaption, _offCaption;
    float _leftX = 0, _rightX = 0;
    Tween _tween;
    bool _isOn = false;
};

}  // namespace keeneye::kit
