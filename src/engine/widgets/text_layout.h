#pragma once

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

/// A text with each character put in its place. Right-to-left text is placed in the order it is read in, with its
/// Arabic letters joined; the characters stay in the order of the text.
struct TextLayout {
    struct Character {
        char32_t Code;
        std::optional<Color> Ink;
        Vec2 Pen{0};  ///< On the baseline, from the bottom left of the box.
        float Advance = 0;
    };

    /// A side of `box` that is 0 sets no limit.
    static TextLayout Make(Font& font, std::string_view text, const TextFormat& format, Vec2 box);

    std::vector<Character> Characters;
    /// Where a further character would go: at the left of a line that runs from right to left.
    Vec2 End{0};
    float FontSize = 0;
    Vec2 Extent{0};
    /// True when even the smallest size does not fit the box.
    bool Overflows = false;
};

}  // namespace keeneye
