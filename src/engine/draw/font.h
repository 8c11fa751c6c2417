#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/graphics.h"

namespace keeneye {

class FontFallbacks;

enum class FontWeight { Black, Bold };

/// A typeface with its metrics remembered and the characters drawn so far packed into texture pages. A character
/// that it lacks is taken from the first of the fallbacks that has it.
class Font {
public:
    struct Glyph {
        const platform::GpuTexture* Page = nullptr;  ///< Null for a blank.
        Rect Area;                                   ///< In shares of the page.
        Rect Box;                                    ///< In ems, from the pen on the baseline.
        bool Colored = false;                        ///< Drawn in its own colours, whatever the ink.
    };

    Font(platform::Graphics& graphics, std::unique_ptr<platform::FontFace> face, FontFallbacks* fallbacks = nullptr);

    /// In this typeface or a fallback.
    bool HasGlyph(char32_t character) { return &FaceOf(character) != _face.get() || _face->HasGlyph(character); }
    /// In ems.
    float Advance(char32_t character);
    float Kerning(char32_t previous, char32_t character);

    /// The size to rasterise at, for text that is `pixelsPerEm` on screen. Few sizes are used, all a little finer.
    static int RasterSize(float pixelsPerEm);
    /// `outline` is in pixels of the raster size.
    const Glyph& Find(char32_t character, int rasterSize, int outline);
    /// Makes the glyph ahead of its first `Find`. True when it was new, and so took the work.
    bool Prepare(char32_t character, int rasterSize, int outline);

private:
    /// The typeface that draws the character: this one when no fallback has it either.
    platform::FontFace& FaceOf(char32_t character);
    Glyph Pack(const platform::GlyphBitmap& picture, int rasterSize);

    platform::Graphics& _graphics;
    std::unique_ptr<platform::FontFace> _face;
    FontFallbacks* _fallbacks;
    std::unordered_map<char32_t, platform::FontFace*> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;

    std::vector<std::unique_ptr<platform::GpuTexture>> _pages;
    int _penX = 0, _shelfTop = 0, _shelfHeight = 0;
};

}  // namespace keeneye
