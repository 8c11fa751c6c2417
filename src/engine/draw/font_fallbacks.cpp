#include "engine/draw/font_fallbacks.h"

#include <utility>

namespace keeneye {

FontFallbacks::FontFallbacks(platform::Graphics& graphics, std::vector<std::string> paths) : _graphics(graphics) {
    for (std::string& path : paths) _fallbacks.push_back({std::move(path)});
}

platform::FontFace* FontFallbacks::FaceFor(char32_t character) {
    const auto [entry, isNew] = _found.try_emplace(character, nullptr);
    if (!isNew) return entry->second;
    for (Fallback& fallback : _fallbacks) {
        if (!std::exchange(fallback.Opened, true)) fallback.Face = _graphics.OpenFallbackFont(fallback.Path);
        if (fallback.Face && fallback.Face->HasGlyph(character)) return entry->second = fallback.Face.get();
    }
    return nullptr;
}

}  // namespace keeneye
