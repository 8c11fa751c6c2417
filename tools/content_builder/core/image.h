#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace keeneye::builder {

/// A colour whose channels are not multiplied by its alpha.
struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Pixel&) const = default;
};

/// Pixels, from the top left.
struct Box {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

/// A bitmap, row by row from the top. A new one is transparent.
struct Image {
    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(size_t(width) * height, fill) {}

    Pixel& At(int x, int y) { return Pixels[size_t(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[size_t(y) * Width + x]; }

    /// Whatever of `box` lies outside the image comes out transparent.
    Image Crop(Box box) const;
    /// Blends `top` over this image, with its top left corner at (x, y).
    void Draw(const Image& top, int x, int y);
    /// The smallest box around the pixels whose alpha is at least `minAlpha`; empty when there are none.
    Box Bounds(int minAlpha = 1) const;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

/// Lossless. Transparent pixels along an edge take the edge's colour, so that scaling leaves no dark fringe.
std::string EncodeWebp(Image image);

}  // namespace keeneye::builder
