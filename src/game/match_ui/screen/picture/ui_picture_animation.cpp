/*
 * Plays the cover over a finished picture as one routine: fade in, grow the check mark, ask
 * onMiddle whether play goes on, then fade out or stay. Each Show stops the run before it, so
 * callbacks that run had not reached are dropped.
 */
#include "game/match_ui/screen/picture/ui_picture_animation.h"

#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

// The check mark's growth ends last, at 0.2 + 1 = 1.2 s, after the fades at 0.3, 0.75 and 1.0 s.
// Play awaits just that tween, so a longer fade would still be running when onMiddle is called.
constexpr Seconds kFadeInTime = 0.3s, kBackdropTime = 0.75s, kFadeOutTime = 0.8s;
constexpr Seconds kCheckDelay = 0.2s, kCheckFadeTime = 0.8s, kCheckGrowTime = 1s;
constexpr float kCheckStartScale = 0.4f;
/// Nearly opaque, since the next picture scrolls in beneath it before its timer runs.
constexpr float kBackdropAlpha = 0.96f;

}  // namespace

void UIPictureAnimation::Build() {
    Root().AddComponent<PointerTarget>();
    _bg = Root().Add<Shape>(
        "cover", Stretch(), {},
        RoundedStyle{32, kit::Violet.Bottom.WithAlpha(kBackdropAlpha), kit::Violet.Lip.WithAlpha(kBackdropAlpha)});
    _checkbox = Root().AddChild("check", At(0, 30));
    kit::Rays(*_checkbox, {}, 700);
    Node& disc = _checkbox->Add<Shape>("disc", {}, Vec2(300), RoundedStyle{kRound, kit::Green.Top, kit::Green.Bottom});
    disc.AddComponent<Shape>(kWhite, kRound, 14.f);
    kit::Icon(disc, "icon_check", {}, 180);
    kit::Icon(*_checkbox, "sparkles", At(210, 130), 130);
    kit::Icon(*_checkbox, "sparkles", At(-220, -100), 96);
    SetActive(false);
}

void UIPictureAnimation::Show(Action onComplete, std::function<bool()> onMiddle, Seconds middleDelay) {
    StopAllRoutines();
    // A fade left over from the last run would otherwise work against the new one on the same
    // node.
    tween::KillAll(Root());
    StartRoutine(Play(std::move(onComplete), std::move(onMiddle), middleDelay));
}

Routine UIPictureAnimation::Play(Action onComplete, std::function<bool()> onMiddle, Seconds middleDelay) {
    // Cleared before the node is activated, so the cover does not flash up at full strength.
    Root().Alpha = _bg->Tint.a = _checkbox->Alpha = 0;
    _checkbox->Scale = Vec2(kCheckStartScale);
    SetActive(true);

    tween::Fade(Root(), 1, kFadeInTime);
    tween::Fade(*_bg, 1, kBackdropTime);
    tween::Fade(*_checkbox, 1, kCheckFadeTime).SetDelay(kCheckDelay);
    co_await tween::Scale(*_checkbox, 1, kCheckGrowTime).SetDelay(kCheckDelay).SetEase(Ease::InOutBack);

    // Called without a check, so it must not be empty, whereas onComplete may be.
    const bool playGoesOn = onMiddle();
    if (playGoesOn) co_await WaitRealtime(middleDelay);
    if (onComplete) onComplete();
    if (!playGoesOn) co_return;

    co_await tween::Fade(Root(), 0, kFadeOutTime);
    SetActive(false);
}

}  // namespace keeneye
