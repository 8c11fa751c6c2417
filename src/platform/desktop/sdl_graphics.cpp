/*
 * Draws lists of textured triangles with an SDL renderer that may arrive after the textures do.
 * Until then a texture keeps its pixels, and the first `Draw` that uses it uploads them.
 * `SetRenderer` finds out whether the renderer can blend premultiplied colours. That answer
 * decides both the form in which pixels are uploaded and the function that draws, so it must be
 * settled before either happens.
 */
#include "platform/desktop/sdl_graphics.h"

#include <algorithm>
#include <span>

#include <SDL_image.h>

#include "platform/desktop/picture_codec.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/software_drawing.h"
#include "platform/desktop/system_fonts.h"
#include "platform/desktop/ttf_font_face.h"

namespace keeneye::platform {
namespace {

// The source is added whole and the target is scaled by what its alpha leaves: 128 at alpha 128
// over 100 gives about 128 + 50 = 178.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    // Needs at least one vertex. SDL steps through the array by the stride and reads two floats
    // from `x` and two from `u`, so `y` and `v` must directly follow them.
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer, texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
}

}  // namespace

/// Keeps its pixels in memory until there is a renderer to hand them to.
class SdlGraphics::Texture final : public GpuTexture {
public:
    Texture(const SdlGraphics& graphics, const Bitmap& bitmap)
        : _graphics(graphics), _width(bitmap.width), _height(bitmap.height) {
        if (graphics._renderer) {
            Create(bitmap);
        } else {
            // A copy, as the caller's bitmap may be gone by the time there is a renderer.
            _waiting = bitmap;
        }
    }

    void Write(int x, int y, const Bitmap& patch) override {
        // A patch that sticks out is ignored, not cut: in a texture 64 wide, one 10 wide fits at x
        // = 54 and is dropped at 55.
        if (patch.pixels.empty() || x < 0 || y < 0 || x + patch.width > _width || y + patch.height > _height) return;
        if (!_waiting) return Upload(x, y, patch);
        for (std::ptrdiff_t row = 0; row < patch.height; ++row) {
            // Patches merge into the waiting pixels, so one upload later carries them all. In a
            // texture 64 wide, row 1 of a patch at (3, 2) starts at 3 * 64 + 3 = 195.
            std::copy_n(patch.pixels.begin() + row * patch.width, patch.width,
                        _waiting->pixels.begin() + (y + row) * _width + x);
        }
    }

    /// Null when the renderer could not take the texture.
    SDL_Texture* Handle() const {
        // Call this only once there is a renderer. The pixels are let go even if creation fails,
        // so a failed texture stays null and is not tried again.
        if (_waiting) Create(*_waiting);
        _waiting.reset();
        return _handle.get();
    }

private:
    void Create(const Bitmap& bitmap) const {
        _handle.reset(
            SDL_CreateTexture(_graphics._renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _width, _height));
        if (!_handle) return;
        SDL_SetTextureScaleMode(_handle.get(), SDL_ScaleModeLinear);
        if (_graphics._premultiplied) SDL_SetTextureBlendMode(_handle.get(), PremultipliedBlending());
        Upload(0, 0, bitmap);
    }

    void Upload(int x, int y, const Bitmap& patch) const {
        const SDL_Rect area{x, y, patch.width, patch.height};
        const int pitch = patch.width * static_cast<int>(sizeof(Pixel));
        if (_graphics._premultiplied) {
            SDL_UpdateTexture(_handle.get(), &area, patch.pixels.data(), pitch);
        } else {
            // Without premultiplied blending the colours are divided by their alpha again. The
            // temporary bitmap lives until the call returns.
            SDL_UpdateTexture(_handle.get(), &area, Unpremultiplied(patch).pixels.data(), pitch);
        }
    }

    const SdlGraphics& _graphics;
    int _width;
    int _height;
    mutable std::optional<Bitmap> _waiting;
    mutable TexturePtr _handle;
};

SdlGraphics::SdlGraphics(SDL_Renderer* renderer) {
    // Left to the first picture, this would race between the threads that decode.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (renderer) SetRenderer(renderer);
}

void SdlGraphics::SetRenderer(SDL_Renderer* renderer) {
    _renderer = renderer;
    // SDL reports an error for a custom blend mode that the renderer lacks, so setting it is also
    // the test.
    _premultiplied = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0;
}

std::optional<Bitmap> SdlGraphics::Decode(std::string_view file) {
    return DecodePicture(file);
}

std::unique_ptr<FontFace> SdlGraphics::OpenFont(std::string file) {
    return OpenTtfFontFace(std::move(file));
}

std::vector<std::string> SdlGraphics::FallbackFonts() {
    return SystemFallbackFonts();
}

std::unique_ptr<FontFace> SdlGraphics::OpenFallbackFont(const std::string& path) {
    return OpenSystemFont(path);
}

std::unique_ptr<GpuTexture> SdlGraphics::CreateTexture(const Bitmap& bitmap) {
    return std::make_unique<Texture>(*this, bitmap);
}

void SdlGraphics::Draw(const DrawList& list) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);

    const auto draw = _premultiplied ? DrawTriangles : DrawInSoftware;
    for (const Batch& batch : list.batches) {
        // To SDL an empty clip rectangle means no clipping at all.
        if (batch.indexCount == 0 || batch.clip.width <= 0 || batch.clip.height <= 0) continue;
        // The cast needs textures made by `CreateTexture` of this class. A waiting texture is
        // uploaded here.
        SDL_Texture* texture = batch.texture ? static_cast<const Texture*>(batch.texture)->Handle() : nullptr;
        // Drawn with no texture, the batch would show up as plain coloured triangles.
        if (batch.texture && !texture) continue;

        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        SDL_RenderSetClipRect(_renderer, &clip);
        // Indices count from the batch's own first vertex: with `firstVertex` 100, index 0 means
        // vertex 100.
        draw(_renderer, texture, std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount),
             std::span(list.indices).subspan(batch.firstIndex, batch.indexCount));
    }
}

void SdlGraphics::Present() {
    SDL_RenderPresent(_renderer);
}

}  // namespace keeneye::platform
