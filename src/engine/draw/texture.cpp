#include "engine/draw/texture.h"

#include <algorithm>
#include <future>

#include "engine/core/console.h"
#include "engine/engine.h"
#include "platform/window.h"

namespace keeneye {
namespace {

using platform::Bitmap;
using platform::Pixel;

/// A picture of up to this many pixels gets all its sizes at once, because those are the ones that pop and shrink.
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

Bitmap Halve(const Bitmap& source) {
    Bitmap half{(source.width + 1) / 2, (source.height + 1) / 2, {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < source.height; y += 2) {
        const Pixel* upper = &source.pixels[static_cast<std::size_t>(y) * source.width];
        const Pixel* lower = y + 1 < source.height ? upper + source.width : upper;
        for (int left = 0; left < source.width; left += 2) {
            const int right = std::min(left + 1, source.width - 1);
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                return static_cast<std::uint8_t>(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

platform::Graphics& Graphics() {
    return Engine::Current().Platform().graphics;
}

}  // namespace

struct Texture::Decoding {
    std::future<std::optional<Bitmap>> bitmap;
};

std::shared_ptr<Texture> Texture::FromFile(std::string file) {
    if (const auto size = PeekSize(file)) return std::make_shared<Texture>(std::move(file), size->width, size->height);
    const std::optional<Bitmap> bitmap = Graphics().Decode(file);
    return bitmap ? std::make_shared<Texture>(std::move(file), bitmap->width, bitmap->height) : nullptr;
}

Texture::Texture(std::string file, int width, int height) : _file(std::move(file)), _width(width), _height(height) {}

Texture::~Texture() = default;

void Texture::Prefetch() {
    const bool uploaded = std::ranges::any_of(_levels, [](const auto& level) { return level != nullptr; });
    if (uploaded || _decoding || _damaged || !Engine::Current().HasDrawn()) return;
    _decoding = std::make_unique<Decoding>(
        Decoding{std::async(std::launch::async, [this, &graphics = Graphics()] { return graphics.Decode(_file); })});
}

std::optional<Bitmap> Texture::Decode() const {
    return Graphics().Decode(_file);
}

const platform::GpuTexture* Texture::ForScale(float texelsPerPixel) {
    std::size_t level = 0;
    for (; texelsPerPixel >= 2 && level + 1 < kLevels; texelsPerPixel /= 2) ++level;
    if (!_levels[level] && !_damaged) Upload(level);
    return _levels[level].get();
}

void Texture::Upload(std::size_t level) {
    const std::unique_ptr<Decoding> decoding = std::move(_decoding);
    std::optional<Bitmap> bitmap = decoding ? decoding->bitmap.get() : Decode();
    if (!bitmap) {
        _damaged = true;
        console::Error("A damaged picture can't be drawn");
        return;
    }
    const bool allLevels = _width * _height <= kSmallPicture;
    for (std::size_t i = 0; i <= (allLevels ? kLevels - 1 : level); ++i) {
        if (i > 0) bitmap = Halve(*bitmap);
        if (allLevels || i == level) _levels[i] = Graphics().CreateTexture(*bitmap);
    }
}

}  // namespace keeneye
