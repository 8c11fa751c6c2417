#include "engine/draw/font.h"

#include <algorithm>
#include <array>

#include "engine/core/unicode.h"
#include "engine/draw/font_fallbacks.h"

namespace keeneye {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGutter = 2;  // Empty pixels around each glyph, so that filtering never reaches a neighbour.
constexpr std::array kRasterSizes{20, 28, 40, 56, 80, 112, 160, 224};
constexpr float kOversampling = 1.25f;

}  // namespace

Font::Font(platform::Graphics& graphics, std::unique_ptr<platform::FontFace> face, FontFallbacks* fallbacks)
    : _graphics(graphics), _face(std::move(face)), _fallbacks(fallbacks) {}

platform::FontFace& Font::FaceOf(char32_t character) {
    const auto [entry, isNew] = _faces.try_emplace(character, _face.get());
    // Line breaks, joiners and the like are never drawn, so they send nobody looking through the fallbacks.
    if (isNew && _fallbacks && unicode::IsDrawn(character) && !_face->HasGlyph(character)) {
        if (platform::FontFace* fallback = _fallbacks->FaceFor(character)) entry->second = fallback;
    }
    return *entry->second;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) entry->second = FaceOf(character).Advance(character);
    return entry->second;
}

float Font::Kerning(char32_t previous, char32_t character) {
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{previous} << 32 | character);
    if (isNew) {
        platform::FontFace& face = FaceOf(character);
        // Letters of two typefaces were never spaced against each other.
        entry->second = &face == &FaceOf(previous) ? face.Kerning(previous, character) : 0;
    }
    return entry->second;
}

int Font::RasterSize(float pixelsPerEm) {
    for (const int size : kRasterSizes) {
        if (static_cast<float>(size) >= pixelsPerEm * kOversampling) return size;
    }
    return kRasterSizes.back();
}

const Font::Glyph& Font::Find(char32_t character, int rasterSize, int outline) {
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint32_t>(rasterSize << 16 | outline);
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) entry->second = Pack(FaceOf(character).Rasterize(character, rasterSize, outline), rasterSize);
    return entry->second;
}

bool Font::Prepare(char32_t character, int rasterSize, int outline) {
    const std::size_t known = _glyphs.size();
    Find(character, rasterSize, outline);
    return _glyphs.size() > known;
}

Font::Glyph Font::Pack(const platform::GlyphBitmap& picture, int rasterSize) {
    const int width = picture.bitmap.width + 2 * kGutter, height = picture.bitmap.height + 2 * kGutter;
    if (picture.bitmap.pixels.empty() || width > kPageSide || height > kPageSide) return {};

    if (_penX + width > kPageSide) {
        _shelfTop += _shelfHeight;
        _penX = _shelfHeight = 0;
    }
    if (_pages.empty() || _shelfTop + height > kPageSide) {
        const platform::Bitmap blank{kPageSide, kPageSide,
                                     std::vector<platform::Pixel>(std::size_t{kPageSide} * kPageSide)};
        _pages.push_back(_graphics.CreateTexture(blank));
        _penX = _shelfTop = _shelfHeight = 0;
    }
    _pages.back()->Write(_penX + kGutter, _shelfTop + kGutter, picture.bitmap);

    // The quad takes in one pixel of the gutter, or filtering would cut the glyph's edge short.
    const Rect pixels = Rect{Vec2(_penX, _shelfTop), Vec2(_penX + width, _shelfTop + height)}.Grown(1 - kGutter);
    const Rect box = Rect{Vec2(picture.left, picture.top - picture.bitmap.height),
                          Vec2(picture.left + picture.bitmap.width, picture.top)}
                         .Grown(1);
    _penX += width;
    _shelfHeight = std::max(_shelfHeight, height);

    const auto em = static_cast<float>(rasterSize), side = static_cast<float>(kPageSide);
    return {_pages.back().get(), {pixels.Min / side, pixels.Max / side}, {box.Min / em, box.Max / em}, picture.colored};
}

}  // namespace keeneye
