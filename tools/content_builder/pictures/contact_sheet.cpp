/*
 * Draws a check picture of one pair: both copies next to each other, with outlines over the
 * changed one. Everything is put together at full size and halved at the end, so the outlines, 5
 * wide when drawn, end up about 2.5 wide.
 */
#include "content_builder/pictures/contact_sheet.h"

#include <array>

#include <fmt/core.h>

#include "content_builder/core/art.h"

namespace keeneye::builder::pictures {
namespace {

// Averages blocks of 2 x 2 pixels; an odd last row or column is dropped.
Image Halved(const Image& image) {
    Image half(image.Width / 2, image.Height / 2);
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            for (auto channel : {&Pixel::R, &Pixel::G, &Pixel::B, &Pixel::A}) {
                // The four values are added as int, so they cannot overflow: 10, 20, 30 and 41
                // give 101 / 4 = 25.
                const auto at = [&](int right, int down) { return image.At(2 * x + right, 2 * y + down).*channel; };
                half.At(x, y).*channel = uint8_t((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Image SideBySide(const Image& original, const Image& changed, const std::vector<Difference>& differences,
                 const Art& art) {
    std::string outlines;
    // The level is the index of the colour, so the colours must keep the order of Difficulty.
    for (const auto& [level, area] : differences) {
        outlines +=
            fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="{}" stroke-width="5"/>)",
                        area.X, area.Y, area.Width, area.Height, std::array{"#0C0", "#FC0", "#F00"}[size_t(level)]);
    }
    Image pair(2 * original.Width, original.Height);
    pair.Draw(original, 0, 0);
    pair.Draw(changed, original.Width, 0);
    pair.Draw(art.Draw(Svg(original.Width, original.Height, outlines)), original.Width, 0);
    return Halved(pair);
}

}  // namespace keeneye::builder::pictures
