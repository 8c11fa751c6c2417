/*
 * Turns text into glyphs and keeps their pictures in texture pages. `Shape` splits a text into
 * runs by typeface and returns the glyphs; a caller then takes a size from `RasterSize` and gets
 * each picture through `Find`, which rasterises and packs it on first use. Typeface choices and
 * packed glyphs are cached for the font's lifetime, so the fallbacks, whose typefaces the caches
 * point to, must outlive it.
 */
#include "engine/draw/font.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/unicode.h"
#include "engine/draw/font_fallbacks.h"

namespace keeneye {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGutter = 2;  // Empty pixels around each glyph, so that filtering never reaches a neighbour.
// Must stay in ascending order, as `RasterSize` takes the first that is large enough.
constexpr std::array kRasterSizes{20, 28, 40, 56, 80, 112, 160, 224};
constexpr float kOversampling = 1.25f;

}  // namespace

std::size_t Font::KeyHash::operator()(const Key& key) const {
    const std::size_t face = std::hash<const void*>{}(key.Face);
    // Packs the three numbers into separate bits. An outline beyond 16 bits would lose its upper
    // part here, which costs only a collision, as `Key` still compares in full.
    const std::uint64_t rest = std::uint64_t{key.Glyph} << 32 | static_cast<std::uint32_t>(key.RasterSize << 16) |
                               static_cast<std::uint16_t>(key.Outline);
    return face ^ (std::hash<std::uint64_t>{}(rest) + 0x9E3779B97F4A7C15ull + (face << 6) + (face >> 2));
}

Font::Font(platform::Graphics& graphics, std::unique_ptr<platform::FontFace> face, FontFallbacks* fallbacks)
    : _graphics(graphics), _face(std::move(face)), _fallbacks(fallbacks) {}

platform::FontFace& Font::FaceOf(char32_t character) {
    // Starts out as the font's own typeface, so a character that nobody has is remembered too and
    // is not searched for again.
    const auto [entry, isNew] = _faces.try_emplace(character, _face.get());
    // Line breaks, joiners and the like are never drawn, so they send nobody looking through the fallbacks.
    if (isNew && _fallbacks && unicode::IsDrawn(character) && !_face->HasGlyph(character)) {
        if (platform::FontFace* fallback = _fallbacks->FaceFor(character)) entry->second = fallback;
    }
    return *entry->second;
}

platform::FontFace& Font::FaceOf(std::u32string_view cluster) {
    std::u32string drawn;
    for (const char32_t character : cluster) {
        if (unicode::IsDrawn(character)) drawn += character;
    }
    // Joiners and selectors alone need no typeface of their own.
    if (drawn.empty()) return *_face;
    if (drawn.size() == 1) return FaceOf(drawn.front());
    // A character that no typeface has counts as the font's own here, so it does not send the
    // cluster elsewhere.
    if (std::ranges::all_of(drawn, [&](char32_t character) { return &FaceOf(character) == _face.get(); }))
        return *_face;
    // A letter and its marks, or an emoji sequence, is shaped in one typeface, or it falls apart.
    platform::FontFace* whole = _fallbacks ? _fallbacks->FaceFor(drawn) : nullptr;
    // When no fallback has the whole cluster, its first drawn character decides.
    return whole ? *whole : FaceOf(drawn.front());
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view text, std::size_t begin, std::size_t end, bool rightToLeft) {
    struct Run {
        std::size_t Begin, End;
        platform::FontFace* Face;
    };
    std::vector<Run> runs;
    end = std::min(end, text.size());
    if (begin >= end) return {};
    // The bounds count from `begin`: with `begin` 5, the bounds {0, 1, 3} stand for [5, 6) and [6,
    // 8).
    const std::vector<std::size_t> bounds = unicode::CharacterBounds(text.substr(begin, end - begin));
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const std::size_t from = begin + bounds[i], to = begin + bounds[i + 1];
        platform::FontFace* face = &FaceOf(text.substr(from, to - from));
        // Neighbours in the same typeface are shaped together, so that ligatures and kerning work
        // across clusters.
        if (!runs.empty() && runs.back().Face == face) {
            runs.back().End = to;
        } else {
            runs.push_back({from, to, face});
        }
    }
    // Runs are gathered in reading order but returned from left to right. Within a run nothing is
    // reversed, so the typeface itself has to return its glyphs in that order.
    if (rightToLeft) std::ranges::reverse(runs);

    std::vector<Shaped> glyphs;
    for (const Run& run : runs) {
        for (const platform::ShapedGlyph& glyph : run.Face->Shape(text, run.Begin, run.End, rightToLeft))
            glyphs.push_back({run.Face, glyph});
    }
    return glyphs;
}

int Font::RasterSize(float pixelsPerEm) {
    for (const int size : kRasterSizes) {
        // Text of 30 pixels per em wants 37.5 and gets 40. Text of 200 wants 250, more than there
        // is, and gets 224.
        if (static_cast<float>(size) >= pixelsPerEm * kOversampling) return size;
    }
    return kRasterSizes.back();
}

const Font::Glyph& Font::Find(platform::FontFace* face, std::uint32_t glyph, int rasterSize, int outline) {
    const auto [entry, isNew] = _glyphs.try_emplace({face, glyph, rasterSize, outline});
    // A null typeface keeps the blank entry. The reference returned stays good as more glyphs come
    // in, because the map never moves its elements and nothing is erased.
    if (isNew && face) entry->second = Pack(face->Rasterize(glyph, rasterSize, outline), rasterSize);
    return entry->second;
}

bool Font::Prepare(platform::FontFace* face, std::uint32_t glyph, int rasterSize, int outline) {
    const std::size_t known = _glyphs.size();
    Find(face, glyph, rasterSize, outline);
    return _glyphs.size() > known;
}

Font::Glyph Font::Pack(const platform::GlyphBitmap& picture, int rasterSize) {
    const int width = picture.bitmap.width + 2 * kGutter, height = picture.bitmap.height + 2 * kGutter;
    // A glyph with no pixels, or too large for a page, becomes a blank, and `Find` remembers it as
    // such.
    if (picture.bitmap.pixels.empty() || width > kPageSide || height > kPageSide) return {};

    // Glyphs stand side by side on shelves, each as high as its tallest glyph. The shelf must be
    // closed before the check for a new page, which needs the new `_shelfTop`.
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
    // Grown by the same pixel as the area above, or the picture would be stretched. A 10 by 12
    // glyph takes a slot of 14 by 16, and both rectangles measure 12 by 14.
    const Rect box = Rect{Vec2(picture.left, picture.top - picture.bitmap.height),
                          Vec2(picture.left + picture.bitmap.width, picture.top)}
                         .Grown(1);
    _penX += width;
    _shelfHeight = std::max(_shelfHeight, height);

    // The area becomes shares of the page and the box ems, so one picture serves every text size.
    // At raster size 40, a `left` of 4 gives a box that starts at 3 / 40 = 0.075.
    const auto em = static_cast<float>(rasterSize), side = static_cast<float>(kPageSide);
    return {_pages.back().get(), {pixels.Min / side, pixels.Max / side}, {box.Min / em, box.Max / em}, picture.colored};
}

}  // namespace keeneye
