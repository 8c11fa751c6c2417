#pragma once

#include <memory>

#include "platform/desktop/sdl_graphics.h"
#include "platform/window.h"

namespace keeneye::platform {

/// Draws into memory, at the size of a window, with no display. OpenGL is not started until the first frame.
class OffscreenGraphics final : public SdlGraphics {
public:
    enum class Renderer { OpenGl, Software };

    explicit OffscreenGraphics(const Window& window, Renderer renderer = Renderer::OpenGl);
    ~OffscreenGraphics() override;

    /// Throws `std::runtime_error` when the renderer cannot be started.
    void Draw(const DrawList& list) override;
    void Present() override {}

    /// Empty until something has been drawn.
    const Bitmap& LastFrame() const { return _lastFrame; }

private:
    struct Context;

    const Window& _window;
    Renderer _kind;
    std::unique_ptr<Context> _context;
    Bitmap _lastFrame;
};

}  // namespace keeneye::platform
