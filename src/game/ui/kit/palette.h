#pragma once

#include "engine/core/color.h"
#include "engine/scene/place.h"
#include "engine/widgets/text_layout.h"
#include "game/ui/localized_text.h"

namespace keeneye::kit {

/// Text on cream.
inline constexpr Color kInk = Color::Hex(0x5B3210);
/// Text on cream that matters less.
inline constexpr Color kSoftInk = Color::Hex(0xA07A4A);
inline constexpr Color kGold = Color::Hex(0xFFD43B);

/// The colours of a plate, and of the text on it.
struct Palette {
    Color Top, Bottom, Lip;
    Color Text = kWhite;
    bool Glossy = true;
};

/// Go.
inline constexpr Palette Green{Color::Hex(0x8BE04E), Color::Hex(0x3FAE2A), Color::Hex(0x2A7D1B)};
/// Pay.
inline constexpr Palette Yellow{Color::Hex(0xFFDD55), Color::Hex(0xFFB020), Color::Hex(0xC97A08), Color::Hex(0x954D09)};
/// Tools.
inline constexpr Palette Blue{Color::Hex(0x58C4FF), Color::Hex(0x2B86E8), Color::Hex(0x1B5CAE)};
/// Close.
inline constexpr Palette Red{Color::Hex(0xFF7A70), Color::Hex(0xE5433C), Color::Hex(0xA82722)};
/// Falling behind.
inline constexpr Palette Orange{Color::Hex(0xFFAE5E), Color::Hex(0xF2762E), Color::Hex(0xB44B14)};
/// Titles.
inline constexpr Palette Violet{Color::Hex(0x8F6BFF), Color::Hex(0x6238D8), Color::Hex(0x40209A)};
/// Cards.
inline constexpr Palette Cream{Color::Hex(0xFFF8EA), Color::Hex(0xFCE9C6), Color::Hex(0xD9B67C), kInk, false};
/// Backdrops.
inline constexpr Palette Night{Color::Hex(0x3B2A78), Color::Hex(0x1F1647), Color::Hex(0x150E33), kWhite, false};
/// What is out of reach.
inline constexpr Palette Grey{Color::Hex(0xC9C3CF), Color::Hex(0x9D95A8), Color::Hex(0x6F677C)};

/// The look of a label.
struct TextStyle {
    TextFormat Format;
    Color Fill = kInk;
    Color Outline = kClear;
    LocalizedTextType Case = LocalizedTextType::None;

    constexpr TextStyle Aligned(Vec2 align) const {
        TextStyle style = *this;
        style.Format.Align = align;
        return style;
    }
    constexpr TextStyle Wrapped() const {
        TextStyle style = *this;
        style.Format.Wrap = true;
        return style;
    }
    /// For a name from outside, which may be of any length: what does not fit ends in "…".
    constexpr TextStyle Shortened() const {
        TextStyle style = *this;
        style.Format.Ellipsis = true;
        return style;
    }
    constexpr TextStyle Colored(Color fill) const { return {Format, fill, Outline, Case}; }
    constexpr TextStyle Upper() const { return {Format, Fill, Outline, LocalizedTextType::UpperCase}; }
};

/// One heavy brown line, on cream.
constexpr TextStyle Ink(float size) {
    return {{.Size = size}};
}

/// Lighter running text that wraps, on cream.
constexpr TextStyle Body(float size) {
    return {{.Size = size, .Weight = FontWeight::Bold, .Wrap = true}};
}

/// White, on the night backdrop; with an outline, on anything.
constexpr TextStyle Light(float size, Color outline = kClear) {
    return {{.Size = size}, kWhite, outline};
}

/// What reads well on a plate of that palette.
constexpr TextStyle On(const Palette& palette, float size) {
    return {{.Size = size}, palette.Text, palette.Text == kWhite ? palette.Lip : kClear};
}

}  // namespace keeneye::kit
