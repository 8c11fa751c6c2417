#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/pointer_target.h"
#include "platform/window.h"

namespace keeneye {

class Scene;
using platform::Key;

/// Whatever can hold the keyboard.
class KeyboardTarget {
public:
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnKeyboardLost() = 0;

protected:
    virtual ~KeyboardTarget() = default;
};

/// Turns the window's raw input into presses, clicks, drags and typing for the nodes under them.
class Input {
public:
    Input(Scene& scene, platform::Window& window) : _scene(scene), _window(window) {}

    /// How long a node that guards its presses takes none after it is shown, as a tap under way would land on it.
    static constexpr Seconds kGuardSettleTime = 0.5s;
    /// How long the pointer must have rested, without a press, since such a node was shown: a run of taps that went on
    /// through its arrival was meant for what lay there before.
    static constexpr Seconds kGuardRestTime = 0.4s;
    /// Canvas units within which the pointer is where it was: a press may wander so far before it is a drag, and a
    /// press so near the one before it is on the same spot.
    static constexpr float kSameSpot = 16;

    /// Whether the target would take a press at that world position, begun at that moment of real time, now or a
    /// moment ago. It takes none while it or a node around it waits to be shown, and none that such a node guards
    /// against (`Node::GuardsPressesFrom`): begun before the node came up, within `kGuardSettleTime` of its showing,
    /// before the pointer has rested for `kGuardRestTime` after that, or on the spot where presses came before it came
    /// up while the pointer has not left that spot since (steady taps on the pictures, however slow, are not meant for
    /// a button that comes up under them; moving away, or a press elsewhere, as a touch is, ends it).
    bool TakesPress(const PointerTarget& target, Vec2 at, Seconds pressedAt) const;

    /// In world space.
    Vec2 PointerPosition() const { return _pointer.Position; }
    bool PointerWentDown() const { return _pointerWentDown; }
    /// True in the frame in which the key came up, unless it was pressed for typing.
    bool KeyWentUp(Key key) const;

    bool IsTyping() const { return _keyboardOwner.IsAlive(); }
    /// Null takes the keyboard from whoever has it, as does a press anywhere else.
    void GiveKeyboardTo(Ref<KeyboardTarget> target);

    void BeginFrame();
    void HandlePointer(platform::PointerInput::Phase phase, Vec2 position);
    void HandleWheel(Vec2 notches, Vec2 position);
    void HandleKey(Key key, bool down);
    void HandleText(std::string_view text);

private:
    void Press();
    void Move();
    void Release();
    /// Whether the pointer has rested for `kGuardRestTime` at a stretch, all of it between `since` and `at`.
    bool HasRested(Seconds since, Seconds at) const;

    Scene& _scene;
    platform::Window& _window;

    PointerEvent _pointer;
    bool _pointerWentDown = false;
    bool _pointerIsDown = false;
    /// The pointer has rested since the last release; the last rest of `kGuardRestTime` or more ended at the press
    /// that followed it. The rests before that one decide nothing that it does not (see `HasRested`).
    Seconds _lastRelease{-std::numeric_limits<double>::infinity()};
    Seconds _lastLongRestEnd{-std::numeric_limits<double>::infinity()};
    /// Where the last press came, and when the first of the presses came that the pointer has stayed on that spot
    /// since, within `kSameSpot`; none once it has left.
    Vec2 _spot;
    std::optional<Seconds> _onSpotSince;
    Ref<PointerTarget> _pressed;
    Ref<PointerTarget> _dragged;

    Ref<KeyboardTarget> _keyboardOwner;
    std::vector<Key> _heldKeys;
    std::vector<Key> _releasedKeys;
};

}  // namespace keeneye
