/*
 * Turns a stretch of text into positioned glyphs with HarfBuzz, measured in ems. Each constructor
 * path ends with one font and one reusable buffer, which Shape clears and refills, so calls on one
 * shaper must not overlap.
 */
#include "platform/desktop/text_shaper.h"

#include <algorithm>
#include <utility>

#include <hb.h>

namespace keeneye::platform {

// HarfBuzz reads these bytes in place, so they must outlive the shaper.
TextShaper::TextShaper(std::string_view file)
    : TextShaper(
          hb_blob_create(file.data(), static_cast<unsigned>(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr)) {}

TextShaper TextShaper::FromPath(const std::string& path) {
    return TextShaper(hb_blob_create_from_file(path.c_str()));
}

TextShaper::TextShaper(hb_blob_t* blob) {
    // A collection's first face, as the rasteriser opens.
    hb_face_t* face = hb_face_create(blob, 0);
    // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so ours can
    // go.
    hb_blob_destroy(blob);
    _font = hb_font_create(face);
    // At least 1, since Shape divides by it.
    _unitsPerEm = static_cast<float>(std::max(1u, hb_face_get_upem(face)));
    hb_face_destroy(face);
    _buffer = hb_buffer_create();
}

TextShaper::TextShaper(TextShaper&& other) noexcept
    : _font(std::exchange(other._font, nullptr)),
      _buffer(std::exchange(other._buffer, nullptr)),
      _unitsPerEm(other._unitsPerEm) {}

TextShaper::~TextShaper() {
    // After a move both pointers are null, which HarfBuzz's destroy functions ignore.
    hb_buffer_destroy(_buffer);
    hb_font_destroy(_font);
}

std::vector<ShapedGlyph> TextShaper::Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                           bool rightToLeft) {
    end = std::min(end, text.size());
    if (begin >= end) return {};
    // The whole text goes in with the range marked, so that letters at its edges join with their
    // neighbours outside it, as in Arabic. Clusters therefore count from the start of `text`, not
    // from `begin`.
    hb_buffer_clear_contents(_buffer);
    // The characters are code points already, so what is no character becomes one that the font lacks.
    hb_buffer_add_utf32(_buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(_buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is unset, the script and language, so the direction above stands.
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(_font, _buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // Positions come in font units: an advance of 1024 at 2048 units per em is 0.5.
        glyphs[i] = {.id = infos[i].codepoint,
                     .cluster = infos[i].cluster,
                     .advance = static_cast<float>(positions[i].x_advance) / _unitsPerEm,
                     .x = static_cast<float>(positions[i].x_offset) / _unitsPerEm,
                     .y = static_cast<float>(positions[i].y_offset) / _unitsPerEm};
    }
    return glyphs;
}

}  // namespace keeneye::platform
