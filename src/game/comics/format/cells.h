#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keeneye {

/// The cells of one line of a story's table. It may stop short of the texts.
using ComicsRow = std::vector<std::string>;

/// Where each cell stands in a row.
namespace INDECIES {
inline constexpr std::size_t ID = 0, ACTION = 1, SLOT = 2, GROUND = 3, BACKGROUND = 4, OBJECT = 5, CHARACTER = 6,
                             EMOTION = 7, RENDER_PRIORITY = 8, PARAMS = 9, EMPTY_DATA = 10, RUSSIAN = 11, ENGLISH = 12;
}

namespace cells {

std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const ComicsRow& row, std::string_view separator);

/// A whole number, which may have a sign and blanks around it.
std::optional<int> TryInteger(std::string_view text);
/// Throws `ComicsError` where `TryInteger` finds none.
int Integer(std::string_view text);

}  // namespace cells

}  // namespace keeneye
