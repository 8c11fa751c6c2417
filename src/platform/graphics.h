#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keeneye::platform {

/// A colour with premultiplied alpha. With `a` 0 and the others above it, it adds light.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Pixels on the graphics device, sampled linearly. Must not outlive its `Graphics`.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    virtual void Write(int x, int y, const Bitmap& patch) = 0;
};

/// A corner of a triangle, in window pixels from the top left.
struct Vertex {
    float x = 0, y = 0;
    Pixel color;
    float u = 0, v = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// Triangles that share a texture (or have none) and a clip rectangle. Indices count from `firstVertex`.
/// A textured quad is four vertices (top left, top right, bottom right, bottom left) and the indices 0 1 2 0 2 3.
struct Batch {
    const GpuTexture* texture = nullptr;
    PixelRect clip;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    bool operator==(const Batch&) const = default;
};

/// One frame, flat and in drawing order.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

/// The picture of one glyph, white unless it has colours of its own.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;          ///< From the pen to the bitmap's left edge, in pixels.
    int top = 0;           ///< From the baseline up to the bitmap's top edge, in pixels.
    bool colored = false;  ///< In the glyph's own colours, which no ink tints.
};

/// A glyph that shaping chose, and where it goes. Lengths are in ems, x to the right and y up.
struct ShapedGlyph {
    std::uint32_t id = 0;       ///< The typeface's own number for it; 0 is the typeface's sign for a missing one.
    std::uint32_t cluster = 0;  ///< The index in the text of the first character that it stands for.
    float advance = 0;          ///< How far the pen moves after it.
    float x = 0, y = 0;         ///< From the pen to where the glyph is drawn.
};

/// A typeface. Metrics are unhinted and in ems, so a layout is the same at every size.
class FontFace {
public:
    virtual ~FontFace() = default;

    virtual bool HasGlyph(char32_t character) = 0;
    /// The glyphs for `text[begin, end)`, which runs in one direction, in the order they are shown from left to right.
    /// The rest of the text is read for context only, as a letter joins to its neighbours.
    virtual std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                           bool rightToLeft) = 0;
    /// With `outline` above 0, the solid shape of the glyph grown by that many pixels.
    virtual GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm, int outline) = 0;
};

/// Decodes pictures and fonts, and draws frames.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Reads WebP, PNG or JPEG. Nothing when the data is damaged or a side is over 8192. Safe on any thread.
    virtual std::optional<Bitmap> Decode(std::string_view file) = 0;
    /// Null when the data is not a font.
    virtual std::unique_ptr<FontFace> OpenFont(std::string file) = 0;
    /// The system's typefaces for the characters that the game's own lack, in the order to try them.
    virtual std::vector<std::string> FallbackFonts() { return {}; }
    /// One of `FallbackFonts`. Null when it is missing or is not a font.
    virtual std::unique_ptr<FontFace> OpenFallbackFont(const std::string& /*path*/) { return nullptr; }
    virtual std::unique_ptr<GpuTexture> CreateTexture(const Bitmap& bitmap) = 0;

    /// Clears the back buffer and draws the list into it.
    virtual void Draw(const DrawList& list) = 0;
    virtual void Present() = 0;
};

}  // namespace keeneye::platform
