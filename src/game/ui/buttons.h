#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/graphic.h"
#include "engine/tween/tween.h"

namespace keeneye {

class Label;

/// Turns a click into `OnClick` and then an event, by which the tutorial learns of it.
class UIButtonBase : public PointerTarget {
public:
    Event<> OnClickEvent;

    bool IsInteractable() const { return _interactable; }
    virtual void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Acts as on a click, without raising the event.
    void SimulateClick() { OnClick(); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnClick() = 0;

private:
    bool _interactable = true;
};

/// A button whose look is the first graphic on its node.
class UImageButton : public UIButtonBase {
public:
    /// Null for an invisible button.
    Graphic* Image() const { return Root().Get<Graphic>(); }
};

/// The standard button: it shrinks and darkens while it is held, and runs the callback that its owner has set.
class SimpleButton : public UImageButton {
public:
    bool EnableAnimations = true;
    /// False for a button that is switched off because it is chosen, such as the selected tab.
    bool DimsWhenDisabled = true;

    /// The callback may capture the screen or popup that the button stands in.
    void Initialize(Action callback) { Initialize({}, std::move(callback)); }
    /// With a sound that is played before the callback.
    void Initialize(std::string soundId, Action callback);

    void SetInteractable(bool interactable) override;
    /// Looks switched off, but still takes clicks.
    void SetVisualDisabled();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnClick() override;

private:
    void AnimateTo(Vec2 size, Color tint);

    Action _callback;
    std::string _soundId;
    Tween _press;
    bool _held = false;
    Vec2 _restingSize{0};
    Color _restingTint;
};

/// A button that takes its width from a label, once that has its text.
class FitToTransformButton : public SimpleButton {
public:
    Ref<Label> FitTo;
    float AdditionalValue = 0;

protected:
    void Start() override;
};

/// A button with a callback and no animation.
class UITrellowButton : public UIButtonBase {
public:
    void Initialize(Action callback) { _onClick = std::move(callback); }

protected:
    void OnClick() override;

private:
    Action _onClick;
};

/// Gives the engine's plain `Button` on the same node a sound.
class UISoundButton final : public Component {
public:
    explicit UISoundButton(std::string soundId) : _soundId(std::move(soundId)) {}

protected:
    void Awake() override;

private:
    std::string _soundId;
};

}  // namespace keeneye
