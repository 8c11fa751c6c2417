/*
 * Runs the game's buttons from pointer event to effect. A click passes through `UIButtonBase`,
 * which turns it away while the button is switched off, and then reaches the subclass's `OnClick`.
 * `SimpleButton` also answers press and release, with one tween that moves between a remembered
 * resting look and a pressed one.
 */
#include "game/ui/buttons.h"

#include "engine/core/console.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/frame/entry.h"
#include "game/media/sound_manager.h"

namespace keeneye {
namespace {

constexpr Seconds kPressTime{0.15};
constexpr float kPressedSize = 0.98f;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
constexpr float kDimmedAlpha = 0.5f;
constexpr float kFitMargin = 0.1f;

}  // namespace

void UIButtonBase::OnPointerClick(const PointerEvent&) {
    if (!_interactable) return;
    // The button's own action runs before the listeners hear of the click.
    OnClick();
    OnClickEvent.Raise();
}

void SimpleButton::Initialize(std::string soundId, Action callback) {
    _soundId = std::move(soundId);
    _callback = std::move(callback);
}

void SimpleButton::SetInteractable(bool interactable) {
    UImageButton::SetInteractable(interactable);
    if (DimsWhenDisabled) Root().Alpha = interactable ? 1 : kDimmedAlpha;
}

void SimpleButton::SetVisualDisabled() {
    // `IsInteractable` still answers true. While `DimsWhenDisabled` is set, the next
    // `SetInteractable` overwrites this alpha.
    Root().Alpha = kDimmedAlpha;
}

void SimpleButton::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable() || !EnableAnimations) return;
    // The resting look is read only when no press or release is under way. Otherwise a quick
    // second press would take a half-shrunk size for the resting one, and the button would get
    // smaller with each such press.
    if (!_held && !_press.IsActive()) {
        _restingSize = Root().Size;
        _restingTint = Image() ? Image()->Tint : kWhite;
    }
    _held = true;
    AnimateTo(_restingSize * kPressedSize, _restingTint * kPressedTint);
}

void SimpleButton::OnPointerUp(const PointerEvent&) {
    // A release counts only after a press that was accepted: before the first one `_restingSize`
    // is zero, and the button would shrink to nothing. `IsInteractable` is not asked, so a button
    // switched off while held still springs back.
    if (std::exchange(_held, false)) AnimateTo(_restingSize, _restingTint);
}

void SimpleButton::OnClick() {
    if (!_soundId.empty()) Entry::Sound().PlaySound(_soundId);
    // A copy, since the callback may set another.
    if (const Action callback = _callback) callback();
}

void SimpleButton::AnimateTo(Vec2 size, Color tint) {
    _press.Kill();
    _press = tween::Sequence(*this).Append(tween::Resize(Root(), size, kPressTime));
    if (Graphic* image = Image()) _press.Join(tween::Tint(*image, tint, kPressTime));
}

void FitToTransformButton::Start() {
    tween::After(*this, 0s, [this] {
        if (!FitTo) return;
        const float width = FitTo->PreferredSize().x;
        // The difference is added rather than the width assigned, so it also holds where `Size` is
        // not the full width. A label 200 wide that prefers 260 grows by 60, and the button
        // becomes 260 * 1.1 = 286 plus `AdditionalValue`.
        FitTo->Root().Size.x += width - FitTo->Root().LocalRect().Size().x;
        Root().Size.x = width * (1 + kFitMargin) + AdditionalValue;
    });
}

void UITrellowButton::OnClick() {
    if (_onClick) _onClick();
}

void UISoundButton::Awake() {
    if (auto* button = Root().Get<Button>()) {
        button->OnClick.Subscribe(*this, [this] {
            console::Info("Play sound " + _soundId);
            Entry::Sound().PlaySound(_soundId);
        });
    }
}

}  // namespace keeneye
