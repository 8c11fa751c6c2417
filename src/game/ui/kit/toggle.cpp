#include "game/ui/kit/toggle.h"

#include "engine/widgets/shape.h"
#include "game/ui/kit/palette.h"

namespace keeneye::kit {
namespace {

constexpr float kKnob = 54;
constexpr float kTravel = (Toggle::kSize.x - Toggle::kSize.y) / 2;
constexpr Seconds kSlideTime{0.15};

}  // namespace

void Toggle::Build() {
    _track = Root().Add<Shape>("track", {}, kSize, Cream.Lip, kRound);
    _knob = _track->Root().AddChild("knob", At(-kTravel, 0));
    _knob->Add<Shape>("shadow", At(0, -3), Vec2(kKnob), kBlack.WithAlpha(0.2f), kRound);
    _knob->Add<Shape>("face", {}, Vec2(kKnob), RoundedStyle{kRound, kWhite, Cream.Top});
}

void Toggle::Set(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    _slide.Kill();
    _slide = tween::Sequence(*this)
                 .Append(tween::MoveX(*_knob, isOn ? kTravel : -kTravel, kSlideTime))
                 .Join(tween::Tint(*_track, isOn ? Green.Bottom : Cream.Lip, kSlideTime));
    if (!_wasSeen) _slide.Complete();
}

}  // namespace keeneye::kit
