/*
 * Gives the game a window made of plain fields and a queue of input. Events that a test pushes
 * wait there until PollEvents hands them over, and time passes only on the borrowed clock, which
 * has to outlive the window.
 */
#pragma once

#include "platform/window.h"
#include "support/virtual_clock.h"

namespace keeneye::platform {

/// A window that a test sizes and feeds with input. Waiting in it moves the virtual clock.
class FakeWindow final : public Window {
public:
    explicit FakeWindow(VirtualClock& clock) : _clock(clock) {}

    PixelSize size{1280, 720};
    bool minimized = false;
    int refreshRate = 60;
    bool textInput = false;
    Bitmap icon;

    void Push(InputEvent event) { _events.push_back(std::move(event)); }

    PixelSize Size() const override { return size; }
    bool IsMinimized() const override { return minimized; }
    int RefreshRate() const override { return refreshRate; }

    void PollEvents(std::vector<InputEvent>& events) override {
        // Appends to what the caller already has; the clear afterwards delivers each event once.
        events.insert(events.end(), _events.begin(), _events.end());
        _events.clear();
    }
    void WaitForInput(Seconds timeout) override {
        // Waiting input ends the wait with no time passed and stays queued. Otherwise the whole
        // timeout goes by at once.
        if (_events.empty()) Sleep(timeout);
    }
    void Sleep(Seconds duration) override {
        // A zero or negative duration leaves the clock alone.
        if (duration > Seconds::zero()) _clock.Advance(duration);
    }

    void SetTextInput(bool enabled) override { textInput = enabled; }
    void SetIcon(const Bitmap& bitmap) override { icon = bitmap; }

private:
    VirtualClock& _clock;
    std::vector<InputEvent> _events;
};

}  // namespace keeneye::platform
