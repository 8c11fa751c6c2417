#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace keeneye {

/// The numbers are stored in the preferences.
enum class LocalizationLanguage {
    English,
    Russian,
    Italian,
    German,
    Dutch,
    Spanish,
    Portuguese,
    Polish,
    Romanian,
    Turkish,
    French,
    Czech,
    Swedish,
    Indonesia,
};

inline constexpr int kLanguageCount = static_cast<int>(LocalizationLanguage::Indonesia) + 1;

/// The ISO 639 code, such as "tr", that the rules of letter case go by.
const char* LanguageCode(LocalizationLanguage language);

/// A cell of a table without its tabs and carriage returns.
std::string CleanLocalizationValue(std::string_view value);

/// The texts of every language by key, read from tab-separated rows.
class LocalizationTable {
public:
    LocalizationTable() = default;
    /// The first row names the columns. Of two texts for one key, the first counts.
    explicit LocalizationTable(std::string_view text);

    /// Takes newer texts, for the languages that the server keeps, from rows with this table's columns.
    void Merge(std::string_view text);

    /// Null when the language has no such text.
    const std::string* Find(LocalizationLanguage language, const std::string& key) const;

private:
    struct Language {
        std::size_t column = 0;
        std::unordered_map<std::string, std::string> texts;
    };

    void ReadHeader(std::string_view row);

    std::size_t _keyColumn = 0;
    std::array<Language, kLanguageCount> _languages;
};

}  // namespace keeneye
