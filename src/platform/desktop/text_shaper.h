#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics.h"

struct hb_blob_t;
struct hb_font_t;
struct hb_buffer_t;

namespace keeneye::platform {

/// Shapes text in one typeface with HarfBuzz, for the font faces: which glyphs a run of text becomes, and where each
/// goes. It reads the typeface's own tables, so joined letters, marks, ligatures and emoji sequences come out as
/// the typeface means them.
class TextShaper {
public:
    /// Over the bytes of a font file, which must outlive it.
    explicit TextShaper(std::string_view file);
    /// Over a font file on the disk, mapped into memory.
    static TextShaper FromPath(const std::string& path);
    TextShaper(TextShaper&& other) noexcept;
    TextShaper& operator=(TextShaper&&) = delete;
    TextShaper(const TextShaper&) = delete;
    ~TextShaper();

    /// As `FontFace::Shape`.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end, bool rightToLeft);

private:
    explicit TextShaper(hb_blob_t* blob);

    hb_font_t* _font = nullptr;
    hb_buffer_t* _buffer = nullptr;
    float _unitsPerEm = 1;
};

}  // namespace keeneye::platform
