#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/font.h"

namespace keeneye {

/// How a text is set.
struct TextFormat {
    float Size = 40;
    FontWeight Weight = FontWeight::Black;
    /// Where in its box the text sits, and how its lines line up; see `anchor`.
    Vec2 Align{0.5f};
    bool Wrap = false;
    /// The text shrinks as far as this share of its size to fit its box; 1 never shrinks.
    float MinScale = 0.5f;
    /// Between characters, in hundredths of the font size.
    float Spacing = 0;
    /// Reads <color=#RRGGBB>, </color> and <br>, and passes over <b> and <i>. Never for text from outside.
    bool RichText = false;
    /// A line that does not fit even at the smallest size ends in "…" where it reaches the edge, as suits a name
    /// from outside. Only without `Wrap`.
    bool Ellipsis = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text shaped and set: the glyphs that its typefaces give, each in its place, and where each character stands.
/// Right-to-left runs are shown in the order they are read in; the characters stay in the order of the text.
struct TextLayout {
    struct Character {
        char32_t Code;
        std::optional<Color> Ink;
        /// On the baseline, from the bottom left of the box: the left edge of the glyphs that the character begins.
        Vec2 Pen{0};
        /// The width of those glyphs. 0 for a character that shares its glyphs with the ones before, as a mark does.
        float Advance = 0;
    };
    struct Glyph {
        platform::FontFace* Face = nullptr;
        std::uint32_t Id = 0;
        int Character = 0;  ///< The first of the characters that it stands for.
        Vec2 Pen{0};        ///< Where it is drawn, on the baseline from the bottom left of the box.
    };

    /// A text as it was shaped. A layout of the same text in another box or at another size starts from it, so that
    /// only a change of the text, the typeface or the spacing shapes it again.
    struct Shaping;

    /// A side of `box` that is 0 sets no limit. With `kept`, the shaping in it is used if it still fits the text,
    /// and replaced if it does not.
    static TextLayout Make(Font& font, std::string_view text, const TextFormat& format, Vec2 box,
                           std::shared_ptr<const Shaping>* kept = nullptr);

    std::vector<Character> Characters;
    /// From left to right along each line.
    std::vector<Glyph> Glyphs;
    /// Where a further character would go: at the left of a line that runs from right to left.
    Vec2 End{0};
    float FontSize = 0;
    Vec2 Extent{0};
    /// True when even the smallest size does not fit the box.
    bool Overflows = false;
};

}  // namespace keeneye
