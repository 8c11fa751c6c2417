#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace keeneye::builder {

/// In the order of the table's columns.
inline constexpr std::array<std::string_view, 14> kLanguages = {"en", "ru", "it", "de", "nl", "es", "pt",
                                                                "pl", "ro", "tr", "fr", "cs", "sv", "id"};

struct Translation {
    std::string Text;
    /// "file:line", for messages.
    std::string Place;
};

/// One key in every language.
struct TextBlock {
    std::string Key;
    std::string Place;
    std::array<Translation, kLanguages.size()> Translations;
};

/// Reads a file of texts/. Fails on a malformed line, a missing translation and a placeholder mismatch.
std::vector<TextBlock> ParseTexts(const std::string& file, const std::string& text);

}  // namespace keeneye::builder
