#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics.h"

namespace keeneye {

struct Sprite;

/// A picture that stays compressed until it is drawn, and then goes to the graphics device at the size that is
/// needed: whole, or halved until it is less than twice as fine as the screen, so that nothing shimmers.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Level 0 is the whole picture, and each further one is half as wide and high.
    static constexpr std::size_t kLevels = 4;
    using Levels = std::bitset<kLevels>;

    /// Takes a WebP, PNG or JPEG file. Null when it is none of them.
    static std::shared_ptr<Texture> FromFile(std::string file);

    Texture(std::string file, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// The pixels, decoded anew and on this thread; none when the file is damaged.
    std::optional<platform::Bitmap> Decode() const;
    /// For a picture that no frame may be shown without, such as a room or a puzzle. Its decoding starts now.
    void PrepareAsScenery(float texelsPerPixel);
    /// The picture for that scale, or at another size until that one is made. Null while it is being decoded, and
    /// when the file turns out to be damaged. The second scale is the one it would have if no node were scaled.
    const platform::GpuTexture* ForScale(float texelsPerPixel, float texelsPerPixelUnscaled);
    /// Whether `ForScale` gives the picture at its own size for that scale, or knows that it never will.
    bool IsReadyFor(float texelsPerPixel) const;

private:
    friend class TextureLoader;

    void Ask(std::size_t finest, std::size_t coarsest);

    const std::string _file;
    int _width, _height;
    bool _isScenery = false, _damaged = false;
    Levels _asked;
    std::array<std::unique_ptr<platform::GpuTexture>, kLevels> _levels;
};

/// For the sprite at its natural size.
void PrepareAsScenery(const Sprite& sprite);

}  // namespace keeneye
