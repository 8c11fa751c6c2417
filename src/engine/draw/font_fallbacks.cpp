/*
 * Looks through a list of typefaces, in order, for the first that covers a character or a whole
 * sequence, and remembers each answer. Files are opened on the way, as far as the search gets.
 */
#include "engine/draw/font_fallbacks.h"

#include <algorithm>
#include <utility>

namespace keeneye {

FontFallbacks::FontFallbacks(platform::Graphics& graphics, std::vector<std::string> paths) : _graphics(graphics) {
    for (std::string& path : paths) _fallbacks.push_back({std::move(path)});
}

platform::FontFace* FontFallbacks::Opened(std::size_t index) {
    Fallback& fallback = _fallbacks[index];
    // Marked before the attempt, so that a font which fails to open is not tried again.
    if (!std::exchange(fallback.Opened, true)) fallback.Face = _graphics.OpenFallbackFont(fallback.Path);
    return fallback.Face.get();
}

platform::FontFace* FontFallbacks::FaceFor(char32_t character) {
    const auto [entry, isNew] = _found.try_emplace(character, nullptr);
    // A null is an answer too: no fallback has the character.
    if (!isNew) return entry->second;
    for (std::size_t i = 0; i < _fallbacks.size(); ++i) {
        platform::FontFace* face = Opened(i);
        if (face && face->HasGlyph(character)) return entry->second = face;
    }
    return nullptr;
}

// Clearing drops only the answers. The typefaces stay open in `_fallbacks`, so pointers handed out
// earlier remain good.
platform::FontFace* FontFallbacks::FaceFor(const std::u32string& characters) {
    // Rivals' names bring new sequences all the time. Finding one again costs a look into each typeface only.
    if (_foundTogether.size() >= kMostSequencesKept && !_foundTogether.contains(characters)) _foundTogether.clear();
    const auto [entry, isNew] = _foundTogether.try_emplace(characters, nullptr);
    if (!isNew) return entry->second;
    for (std::size_t i = 0; i < _fallbacks.size(); ++i) {
        platform::FontFace* face = Opened(i);
        if (face && std::ranges::all_of(characters, [&](char32_t character) { return face->HasGlyph(character); }))
            return entry->second = face;
    }
    return nullptr;
}

}  // namespace keeneye
