/*
 * Reads all the digits as one hexadecimal number, which Hex then splits into channels.
 */
#include "engine/core/color.h"

#include <charconv>

namespace keeneye {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // The low byte is alpha: "#FF000080" gives rgb 0xFF0000 and alpha 128/255.
    return hasAlpha ? Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Hex(bits);
}

}  // namespace keeneye
