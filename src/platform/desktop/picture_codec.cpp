/*
 * Picks a decoder by a file's first bytes and answers premultiplied RGBA pixels. WebP is decoded
 * straight into the bitmap, while PNG and JPEG pass through an SDL surface. On each path the size
 * is read from the header and checked before the pixels are decoded.
 */
#include "platform/desktop/picture_codec.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include "platform/desktop/sdl.h"

namespace keeneye::platform {
namespace {

// At 4 bytes a pixel, the largest picture takes 8192 x 8192 x 4 bytes, or 256 MiB.
constexpr std::int64_t kMaxSide = 8192;
constexpr int kBytesPerPixel = sizeof(Pixel);

bool IsAllowedSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

Bitmap BlankBitmap(int width, int height) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
}

/// 0 past the end of the file.
std::int64_t BigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) return 0;
    std::int64_t value = 0;
    // Without the cast, a byte above 127 could turn negative and spoil the higher bits. The bytes
    // 01 2C give 300.
    for (const char byte : file.substr(offset, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

bool IsPngOfAllowedSize(std::string_view file) {
    // A PNG opens with an 8-byte signature and the IHDR chunk, whose name is at 12, width at 16
    // and height at 20.
    return file.starts_with("\x89PNG") && file.size() > 24 && file.substr(12, 4) == "IHDR" &&
           IsAllowedSize(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
}

bool IsJpegOfAllowedSize(std::string_view file) {
    constexpr std::int64_t kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2, kFill = 0xFFFF;
    if (!file.starts_with("\xFF\xD8")) return false;
    // Each segment is a marker and a length; the frame's segment holds the height and the width.
    for (std::size_t at = 2; BigEndian(file, at, 1) == 0xFF;) {
        const std::int64_t marker = BigEndian(file, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // The marker, the length and one byte of precision come first, which puts the height
            // at 5. Sizes cut off by the end of the file read as 0 and are refused.
            return IsAllowedSize(BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2));
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20. A doubled 0xFF is padding, so it moves on by one byte. Each step goes
        // forward, and past the end the loop's condition reads 0 and stops.
        at += marker == kFill ? 1 : 2 + BigEndian(file, at + 2, 2);
    }
    return false;
}

/// Nearly all art is WebP, which its own library writes premultiplied and straight into the bitmap.
std::optional<Bitmap> DecodeWebp(std::string_view file) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK ||
        !IsAllowedSize(config.input.width, config.input.height)) {
        return std::nullopt;
    }
    Bitmap bitmap = BlankBitmap(config.input.width, config.input.height);
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    // The decoder writes into this memory, so the bitmap must have its full size by now.
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width * kBytesPerPixel,
                            bitmap.pixels.size() * kBytesPerPixel};
    if (WebPDecode(bytes, file.size(), &config) != VP8_STATUS_OK) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> DecodeWith(SDL_Surface* (*load)(SDL_RWops*), std::string_view file) {
    const Owned<SDL_RWops, SDL_RWclose> stream{StreamOver(file)};
    const SurfacePtr loaded{load(stream.get())};
    // A failed load carries its null through to the single check below.
    const SurfacePtr argb{loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr};
    if (!argb) return std::nullopt;

    Bitmap bitmap = BlankBitmap(argb->w, argb->h);
    // SDL premultiplies only in ARGB8888, hence the detour before the conversion to RGBA. At alpha
    // 128, a red of 255 becomes 128.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
    SDL_ConvertPixels(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
    return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view file) {
    // Other RIFF files get this far too, and are refused when WebP reads their header.
    if (file.starts_with("RIFF")) return DecodeWebp(file);
    if (IsPngOfAllowedSize(file)) return DecodeWith(IMG_LoadPNG_RW, file);
    if (IsJpegOfAllowedSize(file)) return DecodeWith(IMG_LoadJPG_RW, file);
    return std::nullopt;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    // PNG stores colours not multiplied by alpha; the two forms agree only for opaque pixels.
    const SurfacePtr surface = SurfaceOver(bitmap);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace keeneye::platform
