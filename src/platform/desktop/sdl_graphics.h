#pragma once

#include "platform/graphics.h"

struct SDL_Renderer;

namespace keeneye::platform {

/// Draws with an SDL renderer. Pictures, fonts and textures work before there is one.
class SdlGraphics : public Graphics {
public:
    /// The renderer outlives this object and its textures.
    explicit SdlGraphics(SDL_Renderer* renderer = nullptr);
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    std::optional<Bitmap> Decode(std::string_view file) override;
    std::unique_ptr<FontFace> OpenFont(std::string file) override;
    std::vector<std::string> FallbackFonts() override;
    std::unique_ptr<FontFace> OpenFallbackFont(const std::string& path) override;
    std::unique_ptr<GpuTexture> CreateTexture(const Bitmap& bitmap) override;
    void Draw(const DrawList& list) override;
    void Present() override;

protected:
    void SetRenderer(SDL_Renderer* renderer);

private:
    class Texture;

    SDL_Renderer* _renderer = nullptr;
    bool _premultiplied = false;  ///< Whether the renderer can blend premultiplied colours.
};

}  // namespace keeneye::platform
