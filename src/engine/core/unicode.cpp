/*
 * Converts between UTF-8 and ICU's UTF-16 strings and answers questions about characters, their
 * direction and their bounds. Text comes in through `Wide` or `Decode`, is worked on by ICU or as
 * whole code points, and goes back through `Narrow` or `Encode`. Three kinds of index are in play,
 * bytes, UTF-16 units and code points, and `CharacterBounds` and `BidiLevels` map units back to
 * the code points that callers count in. Where ICU reports an error, the functions that check for
 * one fall back to a plain answer instead of failing.
 */
#include "engine/core/unicode.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace keeneye::unicode {
namespace {

// ICU counts in 32 bits, so the text has to be shorter than 2 GiB.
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
    // Steps by code point, as one beyond U+FFFF takes two units and would otherwise be read twice.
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

// The length may change, as "ß" becomes "SS", so indices into the old text do not carry over. With
// "tr", "i" becomes "İ".
std::string ToUpper(std::string_view text, const char* language) {
    return Narrow(Wide(text).toUpper(icu::Locale(language)));
}

std::string ToLower(std::string_view text, const char* language) {
    return Narrow(Wide(text).toLower(icu::Locale(language)));
}

// An emoji such as U+1F600 counts as two.
int Utf16Length(std::string_view text) {
    return Wide(text).length();
}

std::string Truncate(std::string_view text, int units) {
    const icu::UnicodeString wide = Wide(text);
    if (wide.length() <= units) return Narrow(wide);
    // First steps back out of a surrogate pair, so that even the cut without an iterator, below,
    // leaves no half character.
    units = wide.getChar32Start(units);

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters{
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status)};
    if (U_FAILURE(status)) return Narrow(wide.tempSubString(0, units));
    characters->setText(wide);
    // A cut inside a cluster moves back to where that cluster starts. For "e", U+0301, "x" and one
    // unit, the cut falls before the mark and moves to 0, so the result is empty.
    return Narrow(wide.tempSubString(0, characters->isBoundary(units) ? units : characters->preceding(units)));
}

std::vector<std::size_t> CharacterBounds(std::u32string_view characters) {
    std::vector<std::size_t> bounds{0};
    if (characters.empty()) return bounds;
    // Below the combining marks, each character but a carriage return stands alone, as most text does.
    if (std::ranges::all_of(characters, [](char32_t character) { return character < 0x300 && character != U'\r'; })) {
        for (std::size_t i = 1; i <= characters.size(); ++i) bounds.push_back(i);
        return bounds;
    }
    icu::UnicodeString wide;
    std::vector<std::size_t> indexAt;  // The character that each UTF-16 unit belongs to.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // What is no character at all reads as one that is unknown, and stands alone.
        const char32_t character =
            characters[i] > 0x10FFFF || (characters[i] >= 0xD800 && characters[i] < 0xE000) ? U'\uFFFD' : characters[i];
        // The replacement above keeps this map whole: two lone surrogates in a row would merge
        // into one character, and a value past U+10FFFF would add no unit at all.
        wide.append(static_cast<UChar32>(character));
        indexAt.resize(static_cast<std::size_t>(wide.length()), i);
    }
    // The last bound is the text's length in units, which needs an entry too. U+1F600 and "a" take
    // three units and give {0, 0, 1, 2}, so the bounds 2 and 3 become 1 and 2.
    indexAt.push_back(characters.size());

    // One iterator serves every call, as making one reads the rules afresh.
    thread_local std::unique_ptr<icu::BreakIterator> iterator;
    thread_local icu::UnicodeString read;  // The iterator reads the text in place.
    if (!iterator) {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // Nothing is kept after a failure, so the next call tries again, while this one lets each
        // character stand alone.
        if (U_FAILURE(status)) iterator.reset();
    }
    if (!iterator) {
        for (std::size_t i = 1; i <= characters.size(); ++i) bounds.push_back(i);
        return bounds;
    }
    // The iterator refers to `read` and not to a copy, so the text must stay put until `setText`
    // is called again. A local string would leave the iterator with a dangling reference.
    read = std::move(wide);
    iterator->setText(read);
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next())
        bounds.push_back(indexAt[static_cast<std::size_t>(at)]);
    return bounds;
}

bool IsDirectionControl(char32_t character) {
    // The plain marks U+200E and U+200F lie outside both ranges and so stay in a text.
    return (character >= U'\u202A' && character <= U'\u202E') || (character >= U'\u2066' && character <= U'\u2069');
}

std::string WithoutDirectionControls(std::string_view text) {
    std::u32string characters = Decode(text);
    std::erase_if(characters, IsDirectionControl);
    return Encode(characters);
}

std::string Isolated(std::string_view text) {
    // The controls have to go first: a U+2069 within the text would close the isolate early, and
    // the rest would run on outside it.
    return "\u2068" + WithoutDirectionControls(text) + "\u2069";
}

bool IsDrawn(char32_t character) {
    return character > U' ' && !IsInvisible(character);
}

bool IsInvisible(char32_t character) {
    // This covers the direction controls as well, so the pair that `Isolated` adds is never drawn.
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsRightToLeft(char32_t character) {
    // Goes by the character's own class and not its surroundings. Arabic digits have a class of
    // their own and give false.
    switch (u_charDirection(static_cast<UChar32>(character))) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_RIGHT_TO_LEFT_ISOLATE: return true;
        default: return false;
    }
}

std::vector<std::uint8_t> BidiLevels(std::u32string_view characters) {
    icu::UnicodeString wide;
    std::vector<int32_t> starts;
    for (const char32_t character : characters) {
        // Notes the unit at which each character starts, as ICU gives levels by unit and the
        // caller wants one for each character.
        starts.push_back(wide.length());
        wide.append(static_cast<UChar32>(character));
    }
    std::vector<std::uint8_t> levels(characters.size(), 0);
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi{ubidi_open(), ubidi_close};
    UErrorCode status = U_ZERO_ERROR;
    // ICU keeps a pointer to the buffer, so `wide` must neither change nor go away before the last
    // level is read.
    ubidi_setPara(bidi.get(), wide.getBuffer(), wide.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_FAILURE(status)) return levels;
    for (std::size_t i = 0; i < starts.size(); ++i) levels[i] = ubidi_getLevelAt(bidi.get(), starts[i]);
    return levels;
}

std::vector<int> VisualOrder(const std::vector<std::uint8_t>& levels) {
    std::vector<int> order(levels.size());
    // Entry i is the index of the character shown in place i: levels {0, 1, 1, 0} give {0, 2, 1,
    // 3}.
    if (!levels.empty()) ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
    return order;
}

bool IsBlank(std::string_view text) {
    return Matches(text, R"(\s*)");
}

bool Matches(std::string_view text, std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to its input, which therefore needs a name and must outlive it.
    const icu::UnicodeString input = Wide(text);
    icu::RegexMatcher matcher(Wide(pattern), input, 0, status);
    // A pattern that does not compile matches nothing. The pattern is compiled anew on each call.
    return U_SUCCESS(status) && matcher.matches(status);
}

}  // namespace keeneye::unicode
