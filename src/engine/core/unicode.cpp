#include "engine/core/unicode.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace keeneye::unicode {
namespace {

icu::UnicodeString Wide(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string Narrow(const icu::UnicodeString& wide) {
    std::string text;
    return wide.toUTF8String(text);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    const icu::UnicodeString wide = Wide(text);
    std::u32string characters;
    for (int32_t i = 0; i < wide.length(); i = wide.moveIndex32(i, 1)) {
        characters += static_cast<char32_t>(wide.char32At(i));
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    icu::UnicodeString wide;
    for (const char32_t character : characters) wide.append(static_cast<UChar32>(character));
    return Narrow(wide);
}

std::string ToUpper(std::string_view text, const char* language) {
    return Narrow(Wide(text).toUpper(icu::Locale(language)));
}

std::string ToLower(std::string_view text, const char* language) {
    return Narrow(Wide(text).toLower(icu::Locale(language)));
}

int Utf16Length(std::string_view text) {
    return Wide(text).length();
}

std::string Truncate(std::string_view text, int units) {
    const icu::UnicodeString wide = Wide(text);
    if (wide.length() <= units) return Narrow(wide);
    units = wide.getChar32Start(units);

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters{
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status)};
    if (U_FAILURE(status)) return Narrow(wide.tempSubString(0, units));
    characters->setText(wide);
    return Narrow(wide.tempSubString(0, characters->isBoundary(units) ? units : characters->preceding(units)));
}

bool IsBlank(std::string_view text) {
    return Matches(text, R"(\s*)");
}

bool Matches(std::string_view text, std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = Wide(text);
    icu::RegexMatcher matcher(Wide(pattern), input, 0, status);
    return U_SUCCESS(status) && matcher.matches(status);
}

}  // namespace keeneye::unicode
