#pragma once

#include <string_view>

#include <SDL.h>

#include "platform/desktop/owned.h"
#include "platform/graphics.h"

namespace keeneye::platform {

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;
using RendererPtr = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using WindowPtr = Owned<SDL_Window, SDL_DestroyWindow>;

/// Keeps one part of SDL running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : _flag(flag), _started(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (_started) SDL_QuitSubSystem(_flag);
    }

    bool Started() const { return _started; }

private:
    Uint32 _flag;
    bool _started;
};

/// A stream over bytes that outlive it. Null when there are none.
inline SDL_RWops* StreamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// A surface over the pixels of a bitmap that outlives it, for reading only.
inline SurfacePtr SurfaceOver(const Bitmap& bitmap) {
    constexpr int kBytes = sizeof(Pixel);
    return SurfacePtr{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                         bitmap.height, 8 * kBytes, bitmap.width * kBytes,
                                                         SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace keeneye::platform
