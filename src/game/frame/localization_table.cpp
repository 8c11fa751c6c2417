/*
 * Turns tab-separated text into one map of texts per language. ReadHeader first settles which
 * column belongs to which language, and both the constructor and Merge then read rows by those
 * columns, so Merge expects the same layout without reading a header again. Empty cells are left
 * out, which is what lets Find answer null and a caller fall back to another language.
 */
#include "game/frame/localization_table.h"

#include <algorithm>
#include <vector>

#include "engine/core/unicode.h"
#include "game/frame/utilities.h"

namespace keeneye {
namespace {

using enum LocalizationLanguage;

// In the order of LocalizationLanguage, whose numbers index it.
constexpr std::array<const char*, kLanguageCount> kCodes{"en", "ru", "it", "de", "nl", "es", "pt",
                                                         "pl", "ro", "tr", "fr", "cs", "sv", "id"};

/// A header cell belongs to the first of these whose code it contains.
constexpr std::array kHeaderOrder{Czech,  Dutch,      English,  French,  German,  Indonesia, Italian,
                                  Polish, Portuguese, Romanian, Russian, Spanish, Swedish,   Turkish};

constexpr std::array kServerLanguages{English, Russian, German, Italian, French, Spanish, Portuguese};

constexpr std::size_t Index(LocalizationLanguage language) {
    return static_cast<std::size_t>(language);
}

/// Empty beyond the end of a short row.
std::string Cell(const std::vector<std::string>& cells, std::size_t column) {
    return column < cells.size() ? CleanLocalizationValue(cells[column]) : "";
}

}  // namespace

const char* LanguageCode(LocalizationLanguage language) {
    return kCodes.at(Index(language));
}

std::string CleanLocalizationValue(std::string_view value) {
    std::string clean(value);
    std::erase_if(clean, [](char character) { return character == '\t' || character == '\r'; });
    return clean;
}

LocalizationTable::LocalizationTable(std::string_view text) {
    const std::vector<std::string> rows = StringUtil::Split(text, '\n');
    ReadHeader(rows.front());
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string> cells = StringUtil::Split(rows[row], '\t');
        const std::string key = Cell(cells, _keyColumn);
        for (Language& language : _languages) {
            std::string cell = Cell(cells, language.column);
            // The first non-empty text stays: a repeated key adds only the languages that had
            // none.
            if (!cell.empty()) language.texts.try_emplace(key, std::move(cell));
        }
    }
}

void LocalizationTable::Merge(std::string_view text) {
    for (const std::string_view row : StringUtil::Split(text, '\n')) {
        const std::vector<std::string> cells = StringUtil::Split(row, '\t');
        const std::string key = Cell(cells, _keyColumn);
        for (const LocalizationLanguage updated : kServerLanguages) {
            Language& language = _languages[Index(updated)];
            std::string cell = Cell(cells, language.column);
            // Unlike in the constructor, a later text overwrites; an empty cell keeps the text
            // already there.
            if (!cell.empty()) language.texts[key] = std::move(cell);
        }
    }
}

const std::string* LocalizationTable::Find(LocalizationLanguage language, const std::string& key) const {
    const auto& texts = _languages.at(Index(language)).texts;
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

void LocalizationTable::ReadHeader(std::string_view row) {
    // The places for languages that the header does not name: English 1, Russian 2, Italian 3 and
    // so on. With the header cells "KEY", "RU", "EN", Russian moves to 1 and English to 2, while
    // Italian keeps 3.
    for (std::size_t i = 0; i < _languages.size(); ++i) _languages[i].column = i + 1;

    const std::vector<std::string> cells = StringUtil::Split(row, '\t');
    for (std::size_t column = 0; column < cells.size(); ++column) {
        // Searching within the cell tolerates a carriage return after the last code. The first
        // match in kHeaderOrder counts, so "FRENCH" goes to English, as EN is tried before FR.
        const auto contains = [&](std::string_view code) { return cells[column].find(code) != std::string_view::npos; };
        const auto named = std::ranges::find_if(
            kHeaderOrder, [&](auto language) { return contains(unicode::ToUpper(LanguageCode(language))); });
        if (contains("KEY")) {
            _keyColumn = column;
        } else if (named != kHeaderOrder.end()) {
            _languages[Index(*named)].column = column;
        }
    }
}

}  // namespace keeneye
