#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics.h"

namespace keeneye {

/// A picture that stays compressed until it is drawn, and then goes to the graphics device at the size that is
/// needed: whole, or halved until it is less than twice as fine as the screen, so that nothing shimmers.
class Texture {
public:
    /// Takes a WebP, PNG or JPEG file. Null when it is none of them.
    static std::shared_ptr<Texture> FromFile(std::string file);

    Texture(std::string file, int width, int height);
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Starts decoding on another thread, for a large picture that will soon be drawn.
    void Prefetch();
    /// The pixels, decoded anew; none when the file is damaged.
    std::optional<platform::Bitmap> Decode() const;
    /// Null when the file turns out to be damaged.
    const platform::GpuTexture* ForScale(float texelsPerPixel);

private:
    static constexpr std::size_t kLevels = 4;
    struct Decoding;

    void Upload(std::size_t level);

    std::string _file;
    int _width, _height;
    bool _damaged = false;
    std::array<std::unique_ptr<platform::GpuTexture>, kLevels> _levels;
    std::unique_ptr<Decoding> _decoding;
};

}  // namespace keeneye
