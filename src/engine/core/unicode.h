#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. Broken sequences read as the replacement character.
namespace keeneye::unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// `language` is a code such as "tr", for the languages that case their letters differently.
std::string ToUpper(std::string_view text, const char* language = "");
std::string ToLower(std::string_view text, const char* language = "");

int Utf16Length(std::string_view text);
/// The longest start of `text` within `units` UTF-16 units that does not split what a reader sees as one character.
std::string Truncate(std::string_view text, int units);

/// Where each of what a reader sees as one character begins, as indices into `characters`, and its end last: an
/// emoji sequence, a flag, or a letter with its marks stays whole.
std::vector<std::size_t> CharacterBounds(std::u32string_view characters);

/// Whether the character embeds, overrides or isolates a direction, or ends such a run.
bool IsDirectionControl(char32_t character);

/// The text without the characters that embed, override or isolate a direction, so that a name from outside can
/// turn neither itself nor the text around it.
std::string WithoutDirectionControls(std::string_view text);

/// The text as a run of its own direction inside another, which neither turns it nor is turned by it. Without
/// controls of direction of its own.
std::string Isolated(std::string_view text);

/// True for what only steers the characters around it, such as a joiner or a variation selector, and takes no room.
bool IsInvisible(char32_t character);
/// Whether the character leaves a mark: neither a blank, a control nor invisible.
bool IsDrawn(char32_t character);

/// Whether the character is written from right to left.
bool IsRightToLeft(char32_t character);

/// The embedding level of each character by the Unicode rules, each paragraph taking the direction of its first
/// strong letter: even for left to right, odd for right to left.
std::vector<std::uint8_t> BidiLevels(std::u32string_view characters);

/// The order to show characters in, from left to right, given their levels.
std::vector<int> VisualOrder(const std::vector<std::uint8_t>& levels);

/// True for a text that is empty or all white space.
bool IsBlank(std::string_view text);

/// True when the whole text matches the regular expression, in which `\w` covers every script.
bool Matches(std::string_view text, std::string_view pattern);

}  // namespace keeneye::unicode
