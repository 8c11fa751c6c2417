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

/// True for what only steers the characters around it, such as a joiner or a variation selector, and takes no room.
bool IsInvisible(char32_t character);
/// Whether the character leaves a mark: neither a blank, a control nor invisible.
bool IsDrawn(char32_t character);

/// Whether the character is written from right to left.
bool IsRightToLeft(char32_t character);

/// Gives Arabic letters the forms that join them to their neighbours, for fonts that are drawn character by
/// character. A pair of letters may become one, so the text can grow shorter.
std::u32string JoinArabic(std::u32string_view characters);

/// The embedding level of each character by the Unicode rules, each paragraph taking the direction of its first
/// strong letter: even for left to right, odd for right to left.
std::vector<std::uint8_t> BidiLevels(std::u32string_view characters);

/// The order to show characters in, from left to right, given their levels.
std::vector<int> VisualOrder(const std::vector<std::uint8_t>& levels);

/// The mirror image of a bracket or the like, for right-to-left text; other characters stay as they are.
char32_t Mirrored(char32_t character);

/// True for a text that is empty or all white space.
bool IsBlank(std::string_view text);

/// True when the whole text matches the regular expression, in which `\w` covers every script.
bool Matches(std::string_view text, std::string_view pattern);

}  // namespace keeneye::unicode
