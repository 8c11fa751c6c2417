#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/graphics.h"

namespace keeneye {

class FontFallbacks;

enum class FontWeight { Black, Bold };

/// A typeface, the fallbacks for what it lacks, and the glyphs drawn so far packed into texture pages. Text is shaped
/// by the typeface that covers it: each character that a reader sees as one goes to the first of this one and the
/// fallbacks that has all of it.
class Font {
public:
    /// A glyph ready to be drawn.
    struct Glyph {
        const platform::GpuTexture* Page = nullptr;  ///< Null for a blank.
        Rect Area;                                   ///< In shares of the page.
        Rect Box;                                    ///< In ems, from the pen on the baseline.
        bool Colored = false;                        ///< Drawn in its own colours, whatever the ink.
    };
    /// A glyph that shaping chose, with the typeface that it is of.
    struct Shaped {
        platform::FontFace* Face = nullptr;
        platform::ShapedGlyph Glyph;
    };

    Font(platform::Graphics& graphics, std::unique_ptr<platform::FontFace> face, FontFallbacks* fallbacks = nullptr);

    /// In this typeface or a fallback.
    bool HasGlyph(char32_t character) { return &FaceOf(character) != _face.get() || _face->HasGlyph(character); }

    /// The glyphs of `text[begin, end)`, which runs in one direction, from left to right as they are shown. Each
    /// glyph's cluster is the index in `text` of the first character that it stands for.
    std::vector<Shaped> Shape(std::u32string_view text, std::size_t begin, std::size_t end, bool rightToLeft);

    /// The size to rasterise at, for text that is `pixelsPerEm` on screen. Few sizes are used, all a little finer.
    static int RasterSize(float pixelsPerEm);
    /// `outline` is in pixels of the raster size.
    const Glyph& Find(platform::FontFace* face, std::uint32_t glyph, int rasterSize, int outline);
    /// Makes the glyph ahead of its first `Find`. True when it was new, and so took the work.
    bool Prepare(platform::FontFace* face, std::uint32_t glyph, int rasterSize, int outline);

private:
    struct Key {
        const platform::FontFace* Face;
        std::uint32_t Glyph;
        int RasterSize, Outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// The typeface that draws the character: this one when no fallback has it either.
    platform::FontFace& FaceOf(char32_t character);
    /// The first typeface that has every character of `text` that leaves a mark.
    platform::FontFace& FaceOf(std::u32string_view cluster);
    Glyph Pack(const platform::GlyphBitmap& picture, int rasterSize);

    platform::Graphics& _graphics;
    std::unique_ptr<platform::FontFace> _face;
    FontFallbacks* _fallbacks;
    std::unordered_map<char32_t, platform::FontFace*> _faces;
    std::unordered_map<Key, Glyph, KeyHash> _glyphs;

    std::vector<std::unique_ptr<platform::GpuTexture>> _pages;
    int _penX = 0, _shelfTop = 0, _shelfHeight = 0;
};

}  // namespace keeneye
