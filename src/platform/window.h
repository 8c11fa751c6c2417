#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics.h"

namespace keeneye::platform {

/// The primary mouse button or the first finger, in window pixels from the top left.
struct PointerInput {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Move;
    float x = 0, y = 0;
};

/// Notches of the wheel, positive away from the player and to the right, with the pointer's position.
struct WheelInput {
    float notchesX = 0, notchesY = 0;
    float x = 0, y = 0;
};

enum class Key { Other, Backspace, Delete, Enter, Escape, Tab, Left, Right, Home, End, P };

/// A held key repeats its `down`.
struct KeyInput {
    Key key = Key::Other;
    bool down = false;
};

/// Typed or pasted UTF-8.
struct TextInput {
    std::string text;
};

struct FocusInput {
    bool focused = false;
};

/// The window's contents were lost and have to be drawn again.
struct ExposeInput {};

/// The player closed the window.
struct QuitInput {};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, FocusInput, ExposeInput, QuitInput>;

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// The game's window and its input.
class Window {
public:
    virtual ~Window() = default;

    /// In real pixels, also on a dense display.
    virtual PixelSize Size() const = 0;
    virtual bool IsMinimized() const = 0;
    /// In hertz; 0 when unknown.
    virtual int RefreshRate() const = 0;

    /// Appends what has happened since the last call.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    /// Sleeps until input arrives or the time is up.
    virtual void WaitForInput(Seconds timeout) = 0;
    virtual void Sleep(Seconds duration) = 0;

    virtual void SetTextInput(bool enabled) = 0;
    virtual void SetIcon(const Bitmap& icon) = 0;
};

}  // namespace keeneye::platform
