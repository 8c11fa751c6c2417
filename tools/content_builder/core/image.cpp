/*
 * Blends, crops and measures bitmaps and packs them as WebP. A crop is a draw onto a new
 * transparent image, so both share one blending function, and the loop bounds do the clipping.
 * Encoding works on its own copy, spreads colour into the transparent pixels beside visible ones,
 * and then lets libwebp append its output to a string.
 */
#include "content_builder/core/image.h"

#include <algorithm>

#include <webp/encode.h>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

constexpr int kWebpEffort = 2;  // Of 9. Higher levels take several times as long to save a few per cent.
constexpr int kBleedPixels = 3;

// Both weights are scaled by 255 to stay in whole numbers. White with alpha 128 over opaque black
// weighs 32640 against 32385, total 65025, and gives grey 128 with alpha 255. The early return
// also keeps `total` from being 0.
Pixel Over(Pixel top, Pixel bottom) {
    if (top.A == 0) return bottom;
    const int topWeight = top.A * 255;
    const int bottomWeight = bottom.A * (255 - top.A);
    const int total = topWeight + bottomWeight;
    const auto mix = [&](int a, int b) { return uint8_t((a * topWeight + b * bottomWeight + total / 2) / total); };
    return {mix(top.R, bottom.R), mix(top.G, bottom.G), mix(top.B, bottom.B), uint8_t((total + 127) / 255)};
}

void BleedEdges(Image& image) {
    // How many steps from a visible pixel each pixel got its colour.
    constexpr uint8_t kUnreached = 255;
    std::vector<uint8_t> distance(image.Pixels.size());
    std::ranges::transform(image.Pixels, distance.begin(), [](Pixel pixel) { return pixel.A ? 0 : kUnreached; });
    const size_t row = image.Width;
    for (uint8_t step = 0; step < kBleedPixels; ++step) {
        for (size_t at = 0; at < distance.size(); ++at) {
            if (distance[at] != kUnreached) continue;
            const size_t x = at % row;
            // A neighbour beyond the left or right border is replaced by the pixel itself, which
            // is unreached and so never matches `step`. In the top row `at - row` wraps to a huge
            // number, which the size check drops.
            for (size_t beside : {x > 0 ? at - 1 : at, x + 1 < row ? at + 1 : at, at - row, at + row}) {
                if (beside >= distance.size() || distance[beside] != step) continue;
                const Pixel edge = image.Pixels[beside];
                image.Pixels[at] = {edge.R, edge.G, edge.B, 0};
                distance[at] = step + 1;
                break;
            }
        }
    }
}

}  // namespace

Image Image::Crop(Box box) const {
    Image part(box.Width, box.Height);
    part.Draw(*this, -box.X, -box.Y);
    return part;
}

void Image::Draw(const Image& top, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + top.Height, Height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + top.Width, Width); ++column) {
            At(column, row) = Over(top.At(column - x, row - y), At(column, row));
        }
    }
}

Box Image::Bounds(int minAlpha) const {
    int left = Width, top = Height, right = -1, bottom = -1;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (At(x, y).A < minAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows run downwards, so the latest hit is the lowest.
            bottom = y;
        }
    }
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

std::string EncodeWebp(Image image) {
    BleedEdges(image);
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kWebpEffort) || !WebPPictureInit(&picture)) {
        Fail("libwebp does not match its headers");
    }
    // Without this the encoder may drop the colour of transparent pixels, and with it what
    // BleedEdges did.
    config.exact = 1;

    std::string bytes;
    picture.use_argb = 1;
    picture.width = image.Width;
    picture.height = image.Height;
    picture.custom_ptr = &bytes;
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const auto* pixels = reinterpret_cast<const uint8_t*>(image.Pixels.data());
    const bool encoded = !image.Pixels.empty() &&
                         WebPPictureImportRGBA(&picture, pixels, image.Width * int(sizeof(Pixel))) &&
                         WebPEncode(&config, &picture);
    // Comes before Fail, which throws, so that the picture's memory is released on both ways out.
    WebPPictureFree(&picture);
    if (!encoded) Fail("an image of {} x {} cannot be encoded", image.Width, image.Height);
    return bytes;
}

}  // namespace keeneye::builder
