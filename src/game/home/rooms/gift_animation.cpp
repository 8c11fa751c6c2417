/*
 * Scales a glow panel up and starts closing it a moment later, handing over to the caller's
 * callback.
 */
#include "game/home/rooms/gift_animation.h"

#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr Seconds kOpenTime = 0.9s, kCloseTime = 0.2s, kMoment = 1ms;

}  // namespace

void GiftAnimation::Build() {
    _back = kit::Icon(Root(), "glow", {}, 700);
    SetActive(false);
}

Routine GiftAnimation::Show(Action closeCallback) {
    _closeCallback = std::move(closeCallback);
    SetActive(true);
    Root().Scale = Vec2(0);
    Root().Alpha = 0;
    // A tween left from an earlier run would compete for the same scale.
    _scaling.Kill();
    _scaling = tween::Scale(Root(), 1, kOpenTime).SetEase(Ease::OutBack);
    co_await Wait(kMoment);
    StartRoutine(Hide());
}

Routine GiftAnimation::Hide() {
    // Cleared before it runs, so it is called once and may itself set a new one through Show.
    if (const Action callback = std::exchange(_closeCallback, nullptr)) callback();
    _scaling.Kill();
    _scaling = tween::Scale(Root(), 0, kCloseTime);
    co_await Wait(kMoment);
    SetActive(false);
}

}  // namespace keeneye
