#include "engine/draw/texture.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "engine/draw/texture_loader.h"
#include "engine/engine.h"
#include "platform/window.h"

namespace keeneye {
namespace {

/// A picture of up to this many pixels gets all its smaller sizes at once, because those are the ones that shrink.
constexpr int kSmallPicture = 640 * 640;

/// The size in the header of a lossless WebP file, which is what all of our own pictures are.
std::optional<platform::PixelSize> PeekSize(std::string_view file) {
    constexpr std::size_t kSizeOffset = 21;
    constexpr int kSideBits = 14;
    if (file.size() < kSizeOffset + 4 || !file.starts_with("RIFF") || file.substr(8, 8) != "WEBPVP8L")
        return std::nullopt;
    std::uint32_t bits = 0;
    for (std::size_t i = 4; i-- > 0;) bits = bits << 8 | static_cast<std::uint8_t>(file[kSizeOffset + i]);
    const auto side = [](std::uint32_t field) { return static_cast<int>(field & ((1 << kSideBits) - 1)) + 1; };
    return platform::PixelSize{side(bits), side(bits >> kSideBits)};
}

std::size_t LevelFor(float texelsPerPixel) {
    // The nudge keeps a picture and its patches on the same level when the ratio is exactly two.
    constexpr float kNudge = 0.99f;
    std::size_t level = 0;
    for (float ratio = texelsPerPixel * kNudge; ratio >= 2 && level + 1 < Texture::kLevels; ratio /= 2) ++level;
    return level;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::string file) {
    if (const auto size = PeekSize(file)) return std::make_shared<Texture>(std::move(file), size->width, size->height);
    const std::optional<platform::Bitmap> bitmap = Engine::Current().Platform().graphics.Decode(file);
    return bitmap ? std::make_shared<Texture>(std::move(file), bitmap->width, bitmap->height) : nullptr;
}

Texture::Texture(std::string file, int width, int height) : _file(std::move(file)), _width(width), _height(height) {}

std::optional<platform::Bitmap> Texture::Decode() const {
    return Engine::Current().Platform().graphics.Decode(_file);
}

void Texture::PrepareAsScenery(float texelsPerPixel) {
    _isScenery = true;
    if (Engine::Current().HasDrawn()) Ask(LevelFor(texelsPerPixel), LevelFor(texelsPerPixel));
}

const platform::GpuTexture* Texture::ForScale(float texelsPerPixel, float texelsPerPixelUnscaled) {
    const std::size_t level = LevelFor(texelsPerPixel);
    if (_levels[level] || _damaged) return _levels[level].get();

    // What pops up passes through every size on the way to its own, and one decoding serves them all.
    if (!_asked[level]) {
        const std::size_t unscaled = LevelFor(texelsPerPixelUnscaled);
        Ask(std::min(level, unscaled), std::max(level, unscaled));
    }
    if (_isScenery) Engine::Current().Textures().SetMissesScenery(true);
    const auto other = std::ranges::find_if(_levels, [](const auto& held) { return held != nullptr; });
    return other == _levels.end() ? nullptr : other->get();
}

bool Texture::IsReadyFor(float texelsPerPixel) const {
    return _damaged || _levels[LevelFor(texelsPerPixel)] != nullptr;
}

void Texture::Ask(std::size_t finest, std::size_t coarsest) {
    if (_width * _height <= kSmallPicture) coarsest = kLevels - 1;
    Levels wanted;
    for (std::size_t level = finest; level <= coarsest; ++level) wanted[level] = !_asked[level];
    _asked |= wanted;
    if (wanted.any()) Engine::Current().Textures().Load(shared_from_this(), wanted);
}

void PrepareAsScenery(const Sprite& sprite) {
    const float texels = static_cast<float>(sprite.Pixels->Width()) * sprite.Area.Size().x;
    sprite.Pixels->PrepareAsScenery(texels / (sprite.Size.x * Engine::Current().PixelsPerUnit()));
}

}  // namespace keeneye
