/*
 * Animates the two pointers of the tutorial, a tapping hand and a bobbing arrow. Both repeat in
 * real time.
 */
#include "game/tutorial/pointers.h"

#include "engine/skeleton/skeleton.h"
#include "engine/widgets/image.h"

namespace keeneye {

void HandBehvaiour::Start() {
    const Vec2 tip = Root().WorldPosition();
    // The node's origin is the fingertip, so mirroring turns the hand around without moving the
    // tip. At x 800, beyond 760, it hangs to the left.
    if (tip.x > kTurnsBeyond.x) Root().Scale.x *= -1;
    if (tip.y < kTurnsBeyond.y) Root().Scale.y *= -1;

    constexpr Seconds kPeriod = 3.28s;
    const auto tap = [animation = Ref(Root().GetInChildren<Skeleton>())] {
        animation->ClearTracks();
        animation->SetAnimation(0, "tap", false);
        animation->AddAnimation(0, "idle", false);
        animation->AddAnimation(0, "idle", false);
    };
    // Taps at once, and then again after each period.
    tap();
    tween::Every(*this, kPeriod, tap).InRealTime();
}

UITutorialArrowTweener::UITutorialArrowTweener(Image& image, Seconds period, float height)
    : _image(image), _animationTimeOffset(period), _animationCoordsOffset(height) {}

void UITutorialArrowTweener::Awake() {
    constexpr int kJumps = 999;
    tween::Every(*this, _animationTimeOffset, [this] { Jump(); }).SetLoops(kJumps).InRealTime();
    _image->Tint = _image->Tint.WithAlpha(0);
    tween::Fade(*_image, 1, _animationTimeOffset);
}

void UITutorialArrowTweener::Jump() {
    // One tween there and back, so that jumps which overlap by a frame cannot make the arrow drift.
    _animationTweener.Complete();
    // The height is read after Complete, when the arrow is back at rest. Each way takes half the
    // period: for 1 s, 0.5 s up and 0.5 s down.
    _animationTweener = tween::MoveY(Root(), Root().Position.y + _animationCoordsOffset, _animationTimeOffset / 2)
                            .SetLoops(2, LoopType::Yoyo)
                            .InRealTime();
}

}  // namespace keeneye
