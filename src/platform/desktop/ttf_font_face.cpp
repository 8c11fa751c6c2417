/*
 * Turns the bytes of a scalable font into glyph pictures with FreeType, and hands shaping to the
 * text shaper. Both read the same bytes, so a glyph number that `Shape` gives is one that
 * `Rasterize` takes. Rasterizing loads an outline, renders it plain and, if asked, stroked as
 * well, then merges the two into one white bitmap. It sets the size of the shared face, and for an
 * outline the shared stroker, so calls on one font must not overlap.
 */
#include "platform/desktop/ttf_font_face.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "platform/desktop/text_shaper.h"

namespace keeneye::platform {
namespace {

/// FreeType's 26.6 fixed point.
constexpr int kSixtyFourths = 64;

struct GlyphDeleter {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using GlyphPtr = std::unique_ptr<FT_GlyphRec_, GlyphDeleter>;

/// The glyph's coverage, rendered in place.
GlyphPtr Rendered(GlyphPtr glyph) {
    // FreeType may swap the glyph for a new object, so ownership leaves the smart pointer for the
    // call. On success the old glyph is already freed and `raw` is the bitmap; on failure `raw` is
    // still the old one and is freed here.
    FT_Glyph raw = glyph.release();
    if (FT_Glyph_To_Bitmap(&raw, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(raw);
        return nullptr;
    }
    return GlyphPtr{raw};
}

// Valid only for what `Rendered` returned, since other glyph formats differ behind the common
// header.
FT_BitmapGlyph AsBitmap(const GlyphPtr& glyph) {
    return reinterpret_cast<FT_BitmapGlyph>(glyph.get());
}

class TtfFontFace final : public FontFace {
public:
    // The shaper views `_file`, not the parameter, which is moved from by then.
    explicit TtfFontFace(std::string file) : _file(std::move(file)), _shaper(_file) {
        if (FT_Init_FreeType(&_library) != 0) return;
        // FreeType copies none of these bytes, so `_file` must stay unchanged until the face is
        // closed.
        const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.data());
        // A collection's first face, as the shaper reads.
        if (FT_New_Memory_Face(_library, bytes, static_cast<FT_Long>(_file.size()), 0, &_face) != 0) _face = nullptr;
        if (_face && !FT_IS_SCALABLE(_face)) {
            FT_Done_Face(_face);
            _face = nullptr;
        }
        if (_face) FT_Stroker_New(_library, &_stroker);
    }
    TtfFontFace(const TtfFontFace&) = delete;
    TtfFontFace& operator=(const TtfFontFace&) = delete;
    ~TtfFontFace() override {
        // The stroker and the face go before the library that made them.
        if (_stroker) FT_Stroker_Done(_stroker);
        if (_face) FT_Done_Face(_face);
        if (_library) FT_Done_FreeType(_library);
    }

    bool IsValid() const { return _face && _stroker; }

    bool HasGlyph(char32_t character) override { return FT_Get_Char_Index(_face, character) != 0; }

    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                   bool rightToLeft) override {
        return _shaper.Shape(text, begin, end, rightToLeft);
    }

    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm, int outline) override {
        // A width of 0 means the same as the height. Embedded bitmaps are refused because the
        // stroker needs an outline.
        if (pixelsPerEm <= 0 || FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
            FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            _face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
            return {};
        }
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(_face->glyph, &shape) != 0) return {};
        GlyphPtr outlined;
        if (outline > 0) {
            // A stroke along every edge, which the plain shape fills in the middle.
            FT_Glyph ring = nullptr;
            FT_Glyph_Copy(shape, &ring);
            // The radius is in 26.6 units: an outline of 3 pixels is 3 * 64 = 192.
            FT_Stroker_Set(_stroker, static_cast<FT_Fixed>(outline) * kSixtyFourths, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            if (ring && FT_Glyph_Stroke(&ring, _stroker, 1) == 0) {
                outlined = Rendered(GlyphPtr{ring});
            } else if (ring) {
                FT_Done_Glyph(ring);
            }
            if (!outlined) {
                FT_Done_Glyph(shape);
                return {};
            }
        }
        const GlyphPtr plain = Rendered(GlyphPtr{shape});
        if (!plain) return {};
        return Combined(AsBitmap(plain), outlined ? AsBitmap(outlined) : nullptr);
    }

private:
    /// The coverage of the plain glyph, and of the outline's ring over it, as white with that much alpha.
    static GlyphBitmap Combined(FT_BitmapGlyph plain, FT_BitmapGlyph ring) {
        int left = plain->left, top = plain->top;
        int right = left + static_cast<int>(plain->bitmap.width), bottom = top - static_cast<int>(plain->bitmap.rows);
        if (ring) {
            // The box grows to hold both. A plain glyph at left 2, top 20, 10 wide and 20 high,
            // with a ring at left -1, top 23, 16 wide and 26 high, gives left -1, top 23 and 16 by
            // 26; the plain one then starts at column 3, row 3.
            left = std::min(left, ring->left);
            top = std::max(top, ring->top);
            right = std::max(right, ring->left + static_cast<int>(ring->bitmap.width));
            bottom = std::min(bottom, ring->top - static_cast<int>(ring->bitmap.rows));
        }
        const int width = right - left, height = top - bottom;
        // A glyph without ink, such as a space, gives an empty picture.
        if (width <= 0 || height <= 0 || plain->bitmap.rows == 0 || plain->bitmap.width == 0) return {};
        GlyphBitmap glyph{.bitmap = {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)},
                          .left = left,
                          .top = top};
        const auto paint = [&](FT_BitmapGlyph source) {
            const FT_Bitmap& bitmap = source->bitmap;
            if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
            for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
                for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
                    const std::uint8_t white = bitmap.buffer[y * bitmap.pitch + x];
                    Pixel& pixel = glyph.bitmap.pixels[static_cast<std::size_t>(top - source->top + y) * width +
                                                       (source->left - left + x)];
                    // The larger coverage wins, so overlapping edges do not add up and the order
                    // of painting does not matter.
                    if (white > pixel.a) pixel = {white, white, white, white};
                }
            }
        };
        if (ring) paint(ring);
        paint(plain);
        return glyph;
    }

    // Declared before `_shaper`, so that it is built first and destroyed last.
    std::string _file;
    TextShaper _shaper;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    FT_Stroker _stroker = nullptr;
};

}  // namespace

std::unique_ptr<FontFace> OpenTtfFontFace(std::string file) {
    auto face = std::make_unique<TtfFontFace>(std::move(file));
    // The other methods use the face unchecked, so a font that failed to open must not leave here.
    if (!face->IsValid()) return nullptr;
    return face;
}

}  // namespace keeneye::platform
