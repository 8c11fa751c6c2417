#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace keeneye {

class Image;

/// The hand that taps at a target, again and again. Its fingertip is on its node's origin.
class HandBehvaiour final : public Component {
public:
    /// It hangs down and to the right, unless it is so far right or down that it would leave the window.
    static constexpr Vec2 kTurnsBeyond{760, -300};

private:
    void Start() override;
};

/// Fades an arrow in, and bobs its node up and down.
class UITutorialArrowTweener final : public Component {
public:
    UITutorialArrowTweener(Image& image, Seconds period, float height);

private:
    void Awake() override;
    void Jump();

    Ref<Image> _image;
    Seconds _animationTimeOffset;
    float _animationCoordsOffset;
    Tween _animationTweener;
};

}  // namespace keeneye
