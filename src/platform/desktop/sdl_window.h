#pragma once

#include <optional>

#include "platform/desktop/sdl.h"
#include "platform/window.h"

namespace keeneye::platform {

/// A resizable desktop window and its renderer: OpenGL where there is any, software otherwise.
class SdlWindow final : public Window {
public:
    /// Throws `std::runtime_error`, with a sentence for the player, when there is no display.
    SdlWindow(const std::string& title, bool fullscreen);

    SDL_Renderer* Renderer() const { return _renderer.get(); }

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
    /// Pointers are reported in points, which a dense display makes of several pixels.
    SDL_FPoint ToPixels(int x, int y) const;

    std::optional<SdlSubsystem> _video;
    WindowPtr _window;
    RendererPtr _renderer;
};

}  // namespace keeneye::platform
