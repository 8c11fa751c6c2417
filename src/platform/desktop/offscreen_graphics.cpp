/*
 * Renders each draw list into a target texture and copies the result into a bitmap. The first
 * `Draw` starts SDL and passes the renderer to the base class, which does the drawing itself.
 */
#include "platform/desktop/offscreen_graphics.h"

#include <stdexcept>

#include "platform/desktop/sdl.h"

namespace keeneye::platform {

// Members are destroyed from last to first: texture, renderer, window, then the video subsystem
// they all depend on.
struct OffscreenGraphics::Context {
    explicit Context(Renderer kind) {
        const bool openGl = kind == Renderer::OpenGl;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, openGl ? "opengl" : "software");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window.reset(SDL_CreateWindow("", 0, 0, 1, 1, openGl ? SDL_WINDOW_OPENGL : 0));
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        // One check covers both failures, since without a window the renderer stays null. The
        // throw leaves `_context` empty, so the next `Draw` tries again.
        if (!renderer) throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
    }

    SdlSubsystem video{SDL_INIT_VIDEO};
    WindowPtr window;
    RendererPtr renderer;
    TexturePtr target;  ///< Frames go here, because an offscreen window cannot be resized.
};

OffscreenGraphics::OffscreenGraphics(const Window& window, Renderer renderer) : _window(window), _kind(renderer) {}

OffscreenGraphics::~OffscreenGraphics() = default;

void OffscreenGraphics::Draw(const DrawList& list) {
    if (!_context) {
        // SDL reads this hint when video starts, so it comes before the context. The override
        // priority beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        _context = std::make_unique<Context>(_kind);
        SetRenderer(_context->renderer.get());
    }
    SDL_Renderer* renderer = _context->renderer.get();
    const auto [width, height] = _window.Size();
    // The bitmap's size doubles as the target's, so both are replaced together. The target stays
    // set between frames.
    if (width != _lastFrame.width || height != _lastFrame.height) {
        _context->target.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        SDL_SetRenderTarget(renderer, _context->target.get());
        _lastFrame = {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
    }

    SdlGraphics::Draw(list);
    // Every frame is read back: the driver piles up the ones that are not.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, _lastFrame.pixels.data(),
                         width * static_cast<int>(sizeof(Pixel)));
}

}  // namespace keeneye::platform
