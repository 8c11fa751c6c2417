#pragma once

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

/// False when the press, begun at that moment of real time, is one that the target or a node around it ignores.
bool TakesPress(const PointerTarget& target, Seconds pressedAt);

/// Turns the window's raw input into presses, clicks, drags and typing for the nodes under them.
class Input {
public:
    Input(Scene& scene, platform::Window& window) : _scene(scene), _window(window) {}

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

    Scene& _scene;
    platform::Window& _window;

    PointerEvent _pointer;
    bool _pointerWentDown = false;
    Ref<PointerTarget> _pressed;
    Ref<PointerTarget> _dragged;

    Ref<KeyboardTarget> _keyboardOwner;
    std::vector<Key> _heldKeys;
    std::vector<Key> _releasedKeys;
};

}  // namespace keeneye
