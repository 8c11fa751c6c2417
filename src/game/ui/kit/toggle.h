#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace keeneye {
class Shape;
}

namespace keeneye::kit {

/// The look of an on-off switch: a knob that slides along a track. A button on the same node makes it work.
class Toggle final : public Component {
public:
    static constexpr Vec2 kSize{132, 68};

    bool IsOn() const { return _isOn; }
    /// Slides, unless this is the state that it first appears in.
    void Set(bool isOn);

protected:
    void Build() override;
    void Start() override { _wasSeen = true; }

private:
    Ref<Shape> _track;
    Ref<Node> _knob;
    Tween _slide;
    bool _isOn = false;
    bool _wasSeen = false;
};

}  // namespace keeneye::kit
