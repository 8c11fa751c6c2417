#pragma once

#include <string>
#include <string_view>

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

/// True for a text that is empty or all white space.
bool IsBlank(std::string_view text);

/// True when the whole text matches the regular expression, in which `\w` covers every script.
bool Matches(std::string_view text, std::string_view pattern);

}  // namespace keeneye::unicode
