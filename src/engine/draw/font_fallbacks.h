#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"

namespace keeneye {

/// The system's typefaces for the characters that the game's own fonts lack, such as other scripts and emoji. Each
/// is opened when a character first needs it, one that is missing is passed over, and every weight shares them.
class FontFallbacks {
public:
    FontFallbacks(platform::Graphics& graphics, std::vector<std::string> paths);

    /// The first typeface that has the character; null when none has.
    platform::FontFace* FaceFor(char32_t character);
    /// The first typeface that has all of the characters.
    platform::FontFace* FaceFor(const std::u32string& characters);

    /// How many sequences' typefaces are remembered at most.
    static constexpr std::size_t kMostSequencesKept = 4096;

private:
    platform::FontFace* Opened(std::size_t index);

    struct Fallback {
        std::string Path;
        std::unique_ptr<platform::FontFace> Face;
        bool Opened = false;
    };

    platform::Graphics& _graphics;
    std::vector<Fallback> _fallbacks;
    std::unordered_map<char32_t, platform::FontFace*> _found;
    std::unordered_map<std::u32string, platform::FontFace*> _foundTogether;
};

}  // namespace keeneye
