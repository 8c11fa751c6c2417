/*
 * Draws glyphs from a font that stores them as colour pictures, using FreeType to read them and
 * TextShaper to lay them out. OpenColorFontFace refuses a face with no colour or no fixed sizes,
 * then SelectSize settles on one stored size for the life of the object. Rasterize loads a glyph
 * into the face's single slot, Scaled copies it out at the size asked for, and Grown turns that
 * copy into a silhouette when an outline is wanted.
 */
#include "platform/desktop/color_font_face.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/desktop/text_shaper.h"

namespace keeneye::platform {
namespace {

struct Channels {
    float b = 0, g = 0, r = 0, a = 0;
};

/// FreeType's colour pictures are premultiplied, blue first, and so are the sums.
Channels At(const FT_Bitmap& source, int x, int y) {
    // The pitch is the distance in bytes between rows, which may exceed width * 4. Nothing checks
    // x and y here, so callers clamp them first.
    const unsigned char* pixel = source.buffer + y * source.pitch + x * 4;
    return {float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])};
}

/// Shrinks by averaging the pixels that fall on each, and grows by taking the nearest.
Bitmap Scaled(const FT_Bitmap& source, float scale) {
    // Rounded up, and at least 1, so a partly covered last column is kept: 10 pixels at a scale of
    // 0.25 give 3 columns, not 2.
    const int width = std::max(1, static_cast<int>(std::ceil(source.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(source.rows * scale)));
    std::vector<Channels> sums(static_cast<std::size_t>(width) * height);
    std::vector<int> counts(sums.size());
    if (scale < 1) {
        for (int y = 0; y < static_cast<int>(source.rows); ++y) {
            for (int x = 0; x < static_cast<int>(source.width); ++x) {
                // With 10 columns shrunk to 3, source columns 0-3 land on 0, 4-7 on 1 and 8-9 on
                // 2, so the last one averages fewer pixels, which is why each target has its own
                // count. The clamps keep float rounding from stepping past the edge.
                const std::size_t i = static_cast<std::size_t>(std::min(height - 1, int(y * scale))) * width +
                                      std::min(width - 1, int(x * scale));
                const Channels pixel = At(source, x, y);
                sums[i] = {sums[i].b + pixel.b, sums[i].g + pixel.g, sums[i].r + pixel.r, sums[i].a + pixel.a};
                ++counts[i];
            }
        }
    } else {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // At a scale of 2, target columns 0 and 1 both read source column 0.
                const int sx = std::min(int(source.width) - 1, int(x / scale));
                const int sy = std::min(int(source.rows) - 1, int(y / scale));
                sums[static_cast<std::size_t>(y) * width + x] = At(source, sx, sy);
                counts[static_cast<std::size_t>(y) * width + x] = 1;
            }
        }
    }
    Bitmap bitmap{width, height, std::vector<Pixel>(sums.size())};
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // A target that no source pixel fell on has a count of 0; dividing by 1 instead leaves it
        // transparent.
        const float n = static_cast<float>(std::max(1, counts[i]));
        const auto channel = [n](float sum) { return static_cast<std::uint8_t>(std::lround(sum / n)); };
        // The sums run blue first and the pixel is filled red first, so the order is turned round
        // here. Since the colours are premultiplied, transparent pixels add nothing to the average
        // and leave no dark or tinted fringe.
        bitmap.pixels[i] = {channel(sums[i].r), channel(sums[i].g), channel(sums[i].b), channel(sums[i].a)};
    }
    return bitmap;
}

/// The white shape of the picture grown by `by` pixels on every side, for an outline to be drawn with.
Bitmap Grown(const Bitmap& picture, int by) {
    const int width = picture.width + 2 * by, height = picture.height + 2 * by;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height), grown(rows.size());
    // Takes coordinates in the grown picture, shifts them back into the original, and reads
    // everything beyond its edges as transparent.
    const auto alpha = [&](int x, int y) {
        x -= by;
        y -= by;
        return x < 0 || y < 0 || x >= picture.width || y >= picture.height
                   ? std::uint8_t{0}
                   : picture.pixels[static_cast<std::size_t>(y) * picture.width + x].a;
    };
    // A square grows in two passes, along the rows and then down the columns.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t most = 0;
            // With `by` at 2, two passes look at 5 + 5 values for a pixel, where a single pass
            // over the square would look at 25.
            for (int dx = -by; dx <= by; ++dx) most = std::max(most, alpha(x + dx, y));
            rows[static_cast<std::size_t>(y) * width + x] = most;
        }
    }
    Bitmap bitmap{width, height, std::vector<Pixel>(rows.size())};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t most = 0;
            // The range is clamped because `rows` is read directly, without the bounds check that
            // `alpha` makes.
            for (int dy = std::max(0, y - by); dy <= std::min(height - 1, y + by); ++dy)
                most = std::max(most, rows[static_cast<std::size_t>(dy) * width + x]);
            // Premultiplied white has every channel equal to its alpha, so soft edges stay soft.
            bitmap.pixels[static_cast<std::size_t>(y) * width + x] = {most, most, most, most};
        }
    }
    return bitmap;
}

class ColorFontFace final : public FontFace {
public:
    ColorFontFace(FT_Library library, FT_Face face, TextShaper shaper)
        : _library(library), _face(face), _shaper(std::move(shaper)) {}
    ColorFontFace(const ColorFontFace&) = delete;
    ColorFontFace& operator=(const ColorFontFace&) = delete;
    ~ColorFontFace() override {
        // The face belongs to the library, so it has to be released first.
        FT_Done_Face(_face);
        FT_Done_FreeType(_library);
    }

    /// Picks the largest of the sizes that the pictures come in.
    bool SelectSize() {
        if (_face->num_fixed_sizes <= 0) return false;
        int largest = 0;
        for (int i = 1; i < _face->num_fixed_sizes; ++i) {
            if (_face->available_sizes[i].height > _face->available_sizes[largest].height) largest = i;
        }
        if (FT_Select_Size(_face, largest) != 0) return false;
        _pixelsPerEm = static_cast<float>(_face->size->metrics.y_ppem);
        return _pixelsPerEm > 0;
    }

    // FreeType answers 0, the index of the missing-glyph picture, for a character that the font
    // lacks.
    bool HasGlyph(char32_t character) override { return FT_Get_Char_Index(_face, character) != 0; }

    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                   bool rightToLeft) override {
        return _shaper.Shape(text, begin, end, rightToLeft);
    }

    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm, int outline) override {
        // A glyph that is not a four-channel colour picture gives an empty result, because At
        // reads four bytes for each pixel.
        if (pixelsPerEm <= 0 || FT_Load_Glyph(_face, glyph, FT_LOAD_COLOR) != 0 ||
            _face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
            return {};
        // With a stored size of 128 and 32 asked for, the scale is 0.25, so a left bearing of 8
        // becomes 2 and a top of 100 becomes 25.
        const float scale = static_cast<float>(pixelsPerEm) / _pixelsPerEm;
        GlyphBitmap picture{.bitmap = Scaled(_face->glyph->bitmap, scale),
                            .left = static_cast<int>(std::lround(_face->glyph->bitmap_left * scale)),
                            .top = static_cast<int>(std::lround(_face->glyph->bitmap_top * scale)),
                            .colored = true};
        if (outline <= 0) return picture;
        // Top is counted upwards from the baseline and left rightwards, so growing by 2 turns left
        // 2, top 25 into left 0, top 27, and the outline stays centred on the picture.
        return {.bitmap = Grown(picture.bitmap, outline), .left = picture.left - outline, .top = picture.top + outline};
    }

private:
    FT_Library _library;
    FT_Face _face;
    TextShaper _shaper;
    float _pixelsPerEm = 0;
};

}  // namespace

std::unique_ptr<FontFace> OpenColorFontFace(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return nullptr;
    }
    // A font of colour outlines comes with no sizes of its own, and is drawn as any other.
    if (!FT_HAS_COLOR(face) || face->num_fixed_sizes <= 0) {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        return nullptr;
    }
    auto font = std::make_unique<ColorFontFace>(library, face, TextShaper::FromPath(path));
    // The object has owned both handles since it was made, so when no size can be selected its
    // destructor releases them.
    return font->SelectSize() ? std::move(font) : nullptr;
}

}  // namespace keeneye::platform
