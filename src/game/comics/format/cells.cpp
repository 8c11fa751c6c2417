/*
 * Splits and joins text, and reads whole numbers and enumeration members out of it. `ParseMember`
 * rests on `Split` for the list of names and on `TryInteger` for text that is no name.
 */
#include "game/comics/format/cells.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "game/comics/format/comics_enums.h"

namespace keeneye {

// Empty parts are kept, so "1..2" at "." gives "1", "" and "2". The separator must not be empty,
// or the loop would never advance.
std::vector<std::string> cells::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        parts.emplace_back(text.substr(0, end));
    }
    parts.emplace_back(text);
    return parts;
}

std::string cells::Join(const ComicsRow& row, std::string_view separator) {
    std::string text;
    for (const std::string& cell : row) text.append(&cell == row.data() ? "" : separator).append(cell);
    return text;
}

std::optional<int> cells::TryInteger(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

int cells::Integer(std::string_view text) {
    if (const auto number = TryInteger(text)) return *number;
    throw ComicsError("\"" + std::string(text) + "\" is not a whole number");
}

std::uint8_t EnumExtention::ParseMember(std::string_view text, std::string_view memberNames) {
    const std::vector<std::string> names = cells::Split(memberNames, ", ");
    // A name's position is its value, since the members count from 0.
    const auto named = std::ranges::find(names, text);
    if (named != names.end()) return static_cast<std::uint8_t>(named - names.begin());
    const auto number = cells::TryInteger(text);
    // A number is held to the range of a byte, not to the names: "200" passes, "256" and "-1" do
    // not.
    if (number && std::in_range<std::uint8_t>(*number)) return static_cast<std::uint8_t>(*number);
    throw ComicsError("\"" + std::string(text) + "\" is none of " + std::string(memberNames));
}

}  // namespace keeneye
