#pragma once

#include <set>
#include <string>

namespace keeneye::builder {

/// The characters that a font can show.
class Glyphs {
public:
    explicit Glyphs(const std::string& fontBytes);

    /// Fails, naming `place`, when `text` is not UTF-8 or has a character that the font lacks.
    void Check(const std::string& text, const std::string& place) const;

private:
    std::set<char32_t> _characters;
};

}  // namespace keeneye::builder
