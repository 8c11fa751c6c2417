/*
 * Reads blocks that open with "[key]" and go on with lines such as "en de: text". ParseTexts hands
 * each text line to ReadTranslation, which fills the slots of the latest block. Once the whole
 * file is read, CheckComplete looks for empty slots and compares placeholders.
 */
#include "content_builder/texts/text_file.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
    // The result points into the argument's characters and must not outlive them. For "  a b "
    // first is 2 and last is 4, which gives 3 characters.
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Placeholders such as {0:D2}, and rich-text tags.
std::multiset<std::string> Placeholders(const Translation& translation) {
    // Order is free but the count matters: "{1} {0}" matches "{0} {1}", while "{0} {0}" does not
    // match "{0}".
    std::multiset<std::string> found;
    const std::string& text = translation.Text;
    for (size_t open = text.find_first_of("{<"); open != text.npos; open = text.find_first_of("{<", open + 1)) {
        const size_t close = text.find(text[open] == '{' ? '}' : '>', open);
        if (close == text.npos) Fail("{}: the '{}' is never closed", translation.Place, text[open]);
        found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

void ReadTranslation(TextBlock& block, std::string_view line, const std::string& place) {
    // Only the first colon splits the line, so "en: Time: {0}" keeps "Time: {0}".
    const size_t colon = line.find(':');
    const Translation translation{std::string(colon == line.npos ? "" : Trim(line.substr(colon + 1))), place};
    if (colon == 0 || translation.Text.empty()) Fail("{}: expected \"[key]\" or \"language: text\"", place);
    if (translation.Text.find('\t') != std::string::npos) Fail("{}: a text cannot hold a tab", place);

    std::istringstream codes{std::string(line.substr(0, colon))};
    for (std::string code; codes >> code;) {
        if (code == "*") {
            // Fills just the slots that are still empty, so this line belongs after the languages
            // with a text of their own; a later "de:" would find its slot taken.
            std::ranges::replace(block.Translations, "", translation, &Translation::Text);
            continue;
        }
        const auto language = std::ranges::find(kLanguages, code);
        if (language == kLanguages.end()) Fail("{}: \"{}\" is not one of the languages", place, code);
        Translation& slot = block.Translations[language - kLanguages.begin()];
        // An empty text means "not set yet", which holds because empty texts are refused above.
        if (!slot.Text.empty()) Fail("{}: \"{}\" already has a text in {}", place, block.Key, code);
        slot = translation;
    }
}

void CheckComplete(const TextBlock& block) {
    std::vector<std::string_view> missing;
    for (size_t language = 0; language < kLanguages.size(); ++language) {
        if (block.Translations[language].Text.empty()) missing.push_back(kLanguages[language]);
    }
    if (!missing.empty()) Fail("{}: \"{}\" has no text in {}", block.Place, block.Key, fmt::join(missing, ", "));

    // The front slot is English because kLanguages starts with "en".
    const auto english = Placeholders(block.Translations.front());
    for (const Translation& translation : block.Translations) {
        if (Placeholders(translation) != english) {
            Fail("{}: the placeholders differ from those of the English \"{}\"", translation.Place,
                 block.Translations.front().Text);
        }
    }
}

}  // namespace

std::vector<TextBlock> ParseTexts(const std::string& file, const std::string& text) {
    std::vector<TextBlock> blocks;
    std::istringstream lines(text);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        // Blank lines and comments count too, so the number matches the one in an editor.
        const std::string place = fmt::format("{}:{}", file, ++number);
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        // A lone "[" does not pass both tests, so the size is at least 2 and the subtraction below
        // cannot wrap.
        if (line.starts_with('[') && line.ends_with(']')) {
            const std::string key(line.substr(1, line.size() - 2));
            if (key.empty() || key.find_first_of(kBlanks) != key.npos) Fail("{}: a key is a single word", place);
            blocks.push_back({key, place});
        } else if (blocks.empty()) {
            Fail("{}: expected \"[key]\"", place);
        } else {
            ReadTranslation(blocks.back(), line, place);
        }
    }
    std::ranges::for_each(blocks, CheckComplete);
    return blocks;
}

}  // namespace keeneye::builder
