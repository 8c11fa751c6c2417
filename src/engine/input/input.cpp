/*
 * Sorts raw pointer, wheel, key and text input into calls on the target that should have it. A
 * pointer event first updates `_pointer`, then goes to `Press`, `Move` or `Release`, which share
 * `_pressed` and `_dragged`. Keys go to the keyboard's owner while there is one, and otherwise
 * into the held and released lists. `BeginFrame` has to run before a frame's events, as it wipes
 * what the last frame's events left to be asked about.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace keeneye {
namespace {

/// The first target that `accepts`, going outwards from the node of `start`.
template <class Predicate>
PointerTarget* FindOutwards(const PointerTarget* start, Predicate accepts) {
    // `accepts` may act as well as judge: `HandleWheel` calls `OnWheel` in it, so each active
    // target on the way out is offered the turn until one uses it.
    for (const Node* node = start ? &start->Root() : nullptr; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (target && target->IsActiveAndEnabled() && accepts(*target)) return target;
        }
    }
    return nullptr;
}

}  // namespace

bool Input::TakesPress(const PointerTarget& target, Vec2 at, Seconds pressedAt) const {
    // A press off the spot, or after the pointer left it, begins a stay of its own.
    const Seconds onSpotSince = _onSpotSince && Length(at - _spot) <= kSameSpot ? *_onSpotSince : pressedAt;
    for (const Node* node = &target.Root(); node; node = node->Parent()) {
        if (node->IsWaitingToShow()) return false;
        if (!node->GuardsPressesFrom) continue;
        // With a guard from 3.0 s and a showing at 3.2 s, `since` is 3.2, and a press before 3.7
        // is refused however long the pointer had rested.
        const Seconds since = std::max(*node->GuardsPressesFrom, node->ShownAt());
        if (pressedAt < since + kGuardSettleTime || !HasRested(since, pressedAt) || onSpotSince < since) return false;
    }
    return true;
}

// `Release` asks about a press already over: for one at 10.0 s, released at 10.1, `at` is below
// 10.5, so `_lastLongRestEnd` decides, which that press set to 10.0 if it ended a long rest.
bool Input::HasRested(Seconds since, Seconds at) const {
    // A press yet to come ends the rest under way.
    const bool restsNow = !_pointerIsDown && at >= _lastRelease + kGuardRestTime;
    // Of all the long rests, the one that ended last leaves the most time after `since`.
    return (restsNow ? at : _lastLongRestEnd) >= since + kGuardRestTime;
}

bool Input::KeyWentUp(Key key) const {
    return std::ranges::find(_releasedKeys, key) != _releasedKeys.end();
}

void Input::GiveKeyboardTo(Ref<KeyboardTarget> target) {
    if (_keyboardOwner == target) return;
    // The owner changes before the old one is told, so `OnKeyboardLost` already finds the new
    // state.
    const Ref<KeyboardTarget> previous = std::exchange(_keyboardOwner, std::move(target));
    _window.SetTextInput(IsTyping());
    if (previous.IsAlive()) previous->OnKeyboardLost();
}

void Input::BeginFrame() {
    _pointerWentDown = false;
    _releasedKeys.clear();
}

void Input::HandlePointer(platform::PointerInput::Phase phase, Vec2 position) {
    _pointer.Delta = position - _pointer.Position;
    _pointer.Position = position;
    switch (phase) {
        case platform::PointerInput::Phase::Down: Press(); break;
        case platform::PointerInput::Phase::Move: Move(); break;
        case platform::PointerInput::Phase::Up: Release(); break;
    }
}

void Input::HandleWheel(Vec2 notches, Vec2 position) {
    FindOutwards(_scene.HitTest(position), [&](PointerTarget& target) { return target.OnWheel(notches); });
}

void Input::HandleKey(Key key, bool down) {
    if (!down) {
        // A key pressed while typing never got into `_heldKeys`, so its release goes unreported
        // even if typing has ended by then.
        if (std::erase(_heldKeys, key) > 0 && !IsTyping()) _releasedKeys.push_back(key);
    } else if (IsTyping()) {
        _keyboardOwner->OnKey(key);
    } else if (std::ranges::find(_heldKeys, key) == _heldKeys.end()) {
        _heldKeys.push_back(key);
    }
}

void Input::HandleText(std::string_view text) {
    if (IsTyping()) _keyboardOwner->OnText(text);
}

void Input::Press() {
    // The window may have lost the release of the press before.
    if (const auto dragged = std::exchange(_dragged, nullptr); dragged.IsAlive()) dragged->OnEndDrag(_pointer);
    if (const auto pressed = std::exchange(_pressed, nullptr); pressed.IsAlive()) pressed->OnPointerUp(_pointer);

    _pointerWentDown = true;
    _pointer.PressPosition = _pointer.Position;
    _pointer.PressTime = Time::Real();
    // `_spot` still holds the press before, so this has to come ahead of the line that overwrites
    // it.
    if (!_onSpotSince || Length(_pointer.Position - _spot) > kSameSpot) _onSpotSince = _pointer.PressTime;
    _spot = _pointer.Position;
    if (!_pointerIsDown && _pointer.PressTime >= _lastRelease + kGuardRestTime) _lastLongRestEnd = _pointer.PressTime;
    _pointerIsDown = true;
    _pressed = _scene.HitTest(_pointer.Position);
    if (_pressed && !TakesPress(*_pressed, _pointer.Position, _pointer.PressTime)) _pressed = nullptr;
    if (_keyboardOwner != _pressed.As<KeyboardTarget>()) GiveKeyboardTo(nullptr);
    if (_pressed.IsAlive()) _pressed->OnPointerDown(_pointer);
}

void Input::Move() {
    if (Length(_pointer.Position - _spot) > kSameSpot) _onSpotSince.reset();
    if (!_dragged && _pressed.IsAlive() && Length(_pointer.Position - _pointer.PressPosition) > kSameSpot) {
        _dragged = FindOutwards(_pressed.Get(), [](const PointerTarget& target) { return target.TakesDrags(); });
        if (!_dragged) return;
        // When a target further out takes the drag, clearing `_pressed` is what keeps `Release`
        // from sending a click. A target that takes its own drag keeps its press.
        if (_dragged != _pressed) std::exchange(_pressed, nullptr)->OnPointerUp(_pointer);
        _dragged->OnBeginDrag(_pointer);
    }
    if (_dragged.IsAlive()) _dragged->OnDrag(_pointer);
}

void Input::Release() {
    if (std::exchange(_pointerIsDown, false)) _lastRelease = Time::Real();
    // Both are cleared before any callback runs, so the callbacks find no press under way.
    // `IsAlive` is asked again after each, since a callback may have destroyed the target.
    const Ref<PointerTarget> pressed = std::exchange(_pressed, nullptr);
    const Ref<PointerTarget> dragged = std::exchange(_dragged, nullptr);
    if (pressed.IsAlive()) pressed->OnPointerUp(_pointer);
    // What began to ignore presses meanwhile, such as a popup that has come up over the target, takes no click.
    if (pressed.IsAlive() && pressed == _scene.HitTest(_pointer.Position) &&
        TakesPress(*pressed, _pointer.PressPosition, _pointer.PressTime)) {
        pressed->OnPointerClick(_pointer);
    }
    if (dragged.IsAlive()) dragged->OnEndDrag(_pointer);
}

}  // namespace keeneye
