/*
 * Tells whether a font can show a text. The constructor walks the font's character map once and
 * keeps just the code points, which Check then looks up.
 */
#include "content_builder/texts/glyphs.h"

#include <memory>

#include <freetype/freetype.h>
#include <unicode/utf8.h>

#include "content_builder/core/error.h"

namespace keeneye::builder {

Glyphs::Glyphs(const std::string& fontBytes) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) Fail("FreeType does not start");
    // Closes the library on every way out, a failure below included, and FreeType frees the face
    // along with it.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(fontBytes.data());
    if (FT_New_Memory_Face(library, bytes, std::ssize(fontBytes), 0, &face) != 0) Fail("the font cannot be read");
    FT_UInt glyph = 0;
    // The end is marked by glyph 0, not by the code.
    for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph)) {
        _characters.insert(char32_t(code));
    }
}

void Glyphs::Check(const std::string& text, const std::string& place) const {
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        UChar32 code = 0;
        // Moves `at` past the whole character, so start to `at` are its bytes; malformed input
        // gives a negative code.
        U8_NEXT(text, at, text.size(), code);  // NOLINT(bugprone-inc-dec-in-conditions): in ICU's macro.
        if (code < 0) Fail("{}: the text is not UTF-8", place);
        if (!_characters.contains(char32_t(code))) {
            Fail("{}: the font has no \"{}\" (U+{:04X})", place, text.substr(start, at - start), code);
        }
    }
}

}  // namespace keeneye::builder
