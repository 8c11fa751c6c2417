#pragma once

#include <functional>
#include <optional>

#include "platform/desktop/sdl.h"
#include "platform/desktop/window_placement.h"
#include "platform/window.h"

namespace keeneye::platform {

/// A resizable desktop window and its renderer: OpenGL where there is any, software otherwise.
class SdlWindow final : public Window {
public:
    static constexpr PixelSize kSmallestSize{320, 180};

    /// Throws `std::runtime_error`, with a sentence for the player, when there is no display. A window that is not
    /// `shown` waits for `Show`.
    SdlWindow(const std::string& title, bool fullscreen, bool shown = true);

    /// At `box`, or at the first size in the middle of the first display.
    void Show(std::optional<DesktopBox> box, bool maximized);
    std::vector<DesktopDisplay> Displays() const;
    /// None when it has never been on the desktop as a window of its own size.
    std::optional<WindowPlacement> Placement() const;

    SDL_Renderer* Renderer() const { return _renderer.get(); }

    /// Told at the end of every poll whether the window was moved, resized, maximised or restored meanwhile.
    std::function<void(bool placed)> onPolled;

    PixelSize Size() const override;
    bool IsMinimized() const override;
    int RefreshRate() const override;

    void PollEvents(std::vector<InputEvent>& events) override;
    void WaitForInput(Seconds timeout) override;
    void Sleep(Seconds duration) override;

    void SetTextInput(bool enabled) override;
    void SetIcon(const Bitmap& icon) override;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event) const;
    /// Where the window is, unless it is maximised, full, minimised or hidden.
    std::optional<DesktopBox> NormalBox() const;
    void NoteNormalBox();
    /// Pointers are reported in points, which a dense display makes of several pixels.
    SDL_FPoint ToPixels(int x, int y) const;

    std::optional<SdlSubsystem> _video;
    WindowPtr _window;
    RendererPtr _renderer;
    bool _fullscreen;
    /// The last `NormalBox`, for a window that is maximised now.
    std::optional<DesktopBox> _normalBox;
};

}  // namespace keeneye::platform
