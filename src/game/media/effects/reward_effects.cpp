/*
 * Animates the coin, star and medal rewards that fly to a counter. The coin and the star start
 * unseen, and their caller first plays the appearance and then the flight, using the callbacks to
 * chain the two. The medal needs a single Play, whose routine goes through appearing, resting and
 * flying by itself.
 */
#include "game/media/effects/reward_effects.h"

#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

void BuildUnseen(Node& root, std::string_view spriteId) {
    kit::Icon(root, "glow", {}, 260).Tint = kit::kGold.WithAlpha(0.7f);
    kit::Icon(root, spriteId, {}, 120);
    // PlayAppear brings both scale and alpha up to 1; a caller that goes straight to PlayMove gets
    // a coin or star whose alpha is never raised.
    root.Scale = Vec2(0);
    root.Alpha = 0;
}

}  // namespace

void UICoinEffect::Build() {
    BuildUnseen(Root(), "coin");
}

void UICoinEffect::PlayAppear(Action onComplete) {
    _sequence = tween::Sequence(*this)
                    .Append(tween::Scale(Root(), 1, 0.3s))
                    .Join(tween::Fade(Root(), 1, 0.3s))
                    .AppendInterval(0.5s)
                    .OnComplete(std::move(onComplete));
}

void UICoinEffect::PlayMove(Vec2 to, Action onComplete) {
    // The appearance may still be driving scale and alpha towards 1, which would work against the
    // tweens below.
    _sequence.Kill();
    // The coin swells to 1.3 by 0.5 s and is back at 1 after 1 s, while the fade runs from 0.75 s
    // to 1 s, so it vanishes just as it arrives.
    _sequence = tween::Sequence(*this)
                    .Append(tween::MoveWorld(Root(), to, 1s))
                    .Join(tween::Scale(Root(), 1.3f, 0.5s).SetEase(Ease::Linear))
                    .Insert(0.5s, tween::Scale(Root(), 1, 0.5s))
                    .Insert(0.75s, tween::Fade(Root(), 0, 0.25s))
                    .OnComplete(std::move(onComplete));
}

void UIStarEffect::Build() {
    BuildUnseen(Root(), "star");
}

void UIStarEffect::PlayAppear(Action onComplete) {
    tween::Sequence(*this)
        .Append(tween::Scale(Root(), 1.25f, 0.1s).SetEase(Ease::Linear))
        .Join(tween::Fade(Root(), 1, 0.1s))
        .Append(tween::Scale(Root(), 1, 0.05s).SetEase(Ease::Linear))
        .AppendInterval(0.35s)
        .OnComplete(std::move(onComplete));
}

void UIStarEffect::PlayMove(Vec2 to, Action onComplete) {
    const Vec2 from = Root().WorldPosition(), middle = (from + to) / 2.f;
    // Shifts the middle of the path by a quarter of half the way, back in x and onward in y. From
    // (0, 0) to (4, 8) the middle is (2, 4) and the bend (1.5, 5). A level or upright flight stays
    // straight.
    const Vec2 bend = middle + (to - middle) * Vec2(-0.25f, 0.25f);
    // The path ends at 0.35 s but the scaling at 0.5 s, so onComplete comes 0.15 s after the
    // arrival.
    tween::Sequence(*this)
        .Append(tween::Path(Root(), {from, bend, to}, 0.35s).SetEase(Ease::Linear))
        .Insert(0.15s, tween::Scale(Root(), 0.55f, 0.35s))
        .Insert(0.175s, tween::Fade(Root(), 0, 0.1225s))
        .OnComplete(std::move(onComplete));
}

void UIMedalEffect::Build() {
    constexpr float kRise = 40;
    _bg = Root().Add<Shape>("bg", {}, {240, 96}, kit::Night.Lip.WithAlpha(0), kRound);
    _text = kit::Text(Root(), "text", At(-36, -kRise), {130, 80}, kit::Light(52).Colored(kWhite.WithAlpha(0)));
    _icon = kit::Icon(Root(), "medal_icon", At(66, -kRise), 80);
    _icon->Tint.a = 0;
}

void UIMedalEffect::Play(int scoreToAdd, PositionSource endPosition, Action onCompleteMove) {
    _text->SetText(Format("+{0}", scoreToAdd));
    StartRoutine(Animate(std::move(endPosition), std::move(onCompleteMove)));
}

Routine UIMedalEffect::Animate(PositionSource endPosition, Action onCompleteMove) {
    constexpr Seconds kStep{0.3};
    // Tweens without co_await run side by side. The text takes the first 0.3 s, the icon follows
    // from 0.15 s to 0.45 s, and the flight begins after a rest of 0.5 s.
    tween::Fade(*_bg, 1, kStep);
    tween::Fade(_text->Text(), 1, kStep);
    tween::MoveY(*_text, 0, kStep);
    co_await WaitRealtime(0.15s);
    tween::Fade(*_icon, 1, kStep);
    co_await tween::MoveY(*_icon, 0, kStep);
    co_await WaitRealtime(0.5s);

    tween::Fade(_text->Text(), 0, kStep);
    tween::Fade(*_bg, 0, kStep / 2);
    // The icon drifts to the middle of the vanishing label, from x = 66 to (66 - 36) / 2 = 15,
    // while MoveTo carries the whole root.
    tween::Move(*_icon, (_icon->Root().Position + _text->Root().Position) / 2.f, kStep);
    co_await MoveTo(std::move(endPosition));
    SetActive(false);
    if (onCompleteMove) onCompleteMove();
}

Tween UIMedalEffect::MoveTo(PositionSource endPosition) {
    Entry::Sound().PlaySound("medal");
    const auto fly = [this, from = Root().WorldPosition(), endPosition = std::move(endPosition)](float t) {
        // Asked anew at each step, so the medal still lands on a score row that moves during the
        // flight.
        const Vec2 to = endPosition();
        // Turns the curve's control points downwards when the target lies below the start.
        const float up = to.y < from.y ? -1 : 1;
        Root().SetWorldPosition(
            CubicBezier(from, from + Vec2(0.5f, 0.5f * up) * kWorldUnit, to + Vec2(1, 0.7f * up) * kWorldUnit, to, t));
    };
    return tween::Value(*this, 0, 1, ANIMATION_TIME, fly).SetEase(Ease::Linear);
}

}  // namespace keeneye
