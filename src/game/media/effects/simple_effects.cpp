#include "game/media/effects/simple_effects.h"

#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {

void UIMissEffect::Build() {
    // It belongs to the pictures: the lock that a third miss brings, and any popup, go over it.
    Root().SortingOrder = sorting::kScreenEffects;
    Root().Add<Shape>("ring", {}, Vec2(92), kWhite, kRound);
    Root().Add<Shape>("disc", {}, Vec2(80), RoundedStyle{kRound, kit::Red.Top, kit::Red.Bottom});
    kit::Icon(Root(), "icon_close", {}, 52);
    Root().Scale = Vec2(0);
}

void UIMissEffect::Start() {
    constexpr float kForce = 0.35f;
    tween::Sequence(*this)
        .Append(tween::Scale(Root(), 1, 0.2s))
        .Append(tween::Shake(Root(), Root().Scale, kForce, 0.35s))
        .Append(tween::Fade(Root(), 0, 0.3s))
        .Join(tween::Scale(Root(), 0, 0.3s));
}

void UIFireballEffect::MoveTo(Vec2 to, Action callback) {
    tween::MoveWorld(Root(), to, FlightTime).OnComplete(std::move(callback));
}

void TimedEffect::Play(Seconds delay, Action callback) {
    tween::After(*this, delay, std::move(callback)).InRealTime();
}

}  // namespace keeneye
