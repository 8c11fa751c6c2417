/*
 * Draws the switch with two knobs, one for each state, of which one is active at a time. `Build`
 * makes the parts and puts them in the off state; after that `Set` swaps the knobs, slides the
 * active one and shows the caption once it has arrived.
 */
#include "game/ui/kit/toggle.h"

#include "game/ui/kit/kit.h"

namespace keeneye::kit {
namespace {

constexpr float kKnob = 58;

Node& Knob(Node& track, std::string name, float x, std::string_view markId, Color markColor) {
    Node& knob = track.AddChild(std::move(name), At(x, 0));
    knob.Add<Shape>("shadow", At(0, -3), Vec2(kKnob), kBlack.WithAlpha(0.2f), kRound);
    knob.Add<Shape>("face", {}, Vec2(kKnob), RoundedStyle{kRound, kWhite, Cream.Top});
    Icon(knob, markId, {}, kKnob / 2).Tint = markColor;
    return knob;
}

}  // namespace

void Toggle::Build() {
    constexpr Vec2 kCaptionSize{96, 56};
    // The knob's centre rests at (190 - 72) / 2 = 59 from the middle. With a knob of 58 that
    // leaves 7 at the end of the track, as above and below it.
    _rightX = (kSize.x - kSize.y) / 2;
    _leftX = -_rightX;
    _track = Root().Add<Shape>("track", {}, kSize, Grey.Bottom, kRound);
    _onCaption = Text(*_track, "on", At(-kKnob / 2, 0), kCaptionSize, On(Green, 32), "switch_on").Root();
    _offCaption = Text(*_track, "off", At(kKnob / 2, 0), kCaptionSize, On(Grey, 32), "switch_off").Root();
    _yesTransform = Knob(*_track, "off_knob", _leftX, "icon_close", Grey.Bottom);
    _noTransform = Knob(*_track, "on_knob", _rightX, "icon_check", Green.Bottom);
    Set(false);
}

void Toggle::Set(bool isOn, Seconds slideTime) {
    Node& knob = isOn ? *_noTransform : *_yesTransform;
    // The knob about to appear takes the place of the one now showing, so a switch turned in
    // mid-slide goes on from there. This has to come before `_isOn` changes, since the old value
    // tells which knob that is.
    knob.Position = (_isOn ? _noTransform : _yesTransform)->Position;
    _isOn = isOn;
    _noTransform->SetActive(isOn);
    _yesTransform->SetActive(!isOn);
    _onCaption->SetActive(false);
    _offCaption->SetActive(false);

    _tween.Kill();
    _tween = tween::Sequence(*this)
                 .Append(tween::MoveX(knob, isOn ? _rightX : _leftX, slideTime))
                 .Join(tween::Tint(*_track, isOn ? Green.Bottom : Grey.Bottom, slideTime))
                 .OnComplete([this] { (_isOn ? _onCaption : _offCaption)->SetActive(true); });
    // Without a slide the tween is finished at once, so the caption does not wait for a later
    // frame.
    if (slideTime == 0s) _tween.Complete();
}

}  // namespace keeneye::kit
