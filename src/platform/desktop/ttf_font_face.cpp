#include "platform/desktop/ttf_font_face.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/desktop/sdl.h"

namespace keeneye::platform {
namespace {

using FontPtr = Owned<TTF_Font, TTF_CloseFont>;

/// Metrics come in whole pixels, so they are taken at a size where a pixel is next to nothing.
constexpr int kMetricsSize = 2000;

struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

struct Metrics {
    int left = 0, right = 0, top = 0, advance = 0;
};

Metrics Measure(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadBits[trailing] | character >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

/// 0 outside the surface, which is 32-bit ARGB.
std::uint8_t Coverage(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
}

/// The smallest rectangle that holds all the ink.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (Coverage(surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

class TtfFontFace final : public FontFace {
public:
    explicit TtfFontFace(std::string file) : _file(std::move(file)), _measuring(Open()), _drawing(Open()) {}

    bool IsValid() const { return _measuring && _drawing; }

    bool HasGlyph(char32_t character) override { return TTF_GlyphIsProvided32(_measuring.get(), character) != 0; }

    float Advance(char32_t character) override {
        return static_cast<float>(Measure(_measuring.get(), character).advance) / kMetricsSize;
    }

    float Kerning(char32_t previous, char32_t character) override {
        const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{previous} << 32 | character);
        if (isNew) entry->second = static_cast<float>(MeasureKerning(previous, character)) / kMetricsSize;
        return entry->second;
    }

    GlyphBitmap Rasterize(char32_t character, int pixelsPerEm, int outline) override {
        if (pixelsPerEm <= 0 || TTF_SetFontSize(_drawing.get(), pixelsPerEm) != 0) return {};
        outline = std::max(outline, 0);

        // An outline is drawn as a ring along the edge, so the plain character has to fill it.
        const SurfacePtr ring = outline > 0 ? Render(character, outline) : nullptr;
        const SurfacePtr plain = Render(character, 0);
        if (!plain || (outline > 0 && !ring)) return {};
        const SDL_Surface& whole = ring ? *ring : *plain;

        const Metrics metrics = Measure(_drawing.get(), character);
        const int penX = std::max(0, -metrics.left) + outline;
        const int baseline = std::max(TTF_FontAscent(_drawing.get()), metrics.top) + outline;
        const SDL_Rect ink = InkBounds(whole);

        GlyphBitmap glyph{.bitmap = {ink.w, ink.h}, .left = ink.x - penX, .top = baseline - ink.y};
        glyph.bitmap.pixels.reserve(static_cast<std::size_t>(ink.w) * ink.h);
        for (int y = ink.y; y < ink.y + ink.h; ++y) {
            for (int x = ink.x; x < ink.x + ink.w; ++x) {
                const std::uint8_t white = std::max(Coverage(whole, x, y), Coverage(*plain, x - outline, y - outline));
                glyph.bitmap.pixels.push_back({white, white, white, white});
            }
        }
        return glyph;
    }

private:
    FontPtr Open() const {
        FontPtr font{TTF_OpenFontRW(StreamOver(_file), SDL_TRUE, kMetricsSize)};
        if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    SurfacePtr Render(char32_t character, int outline) {
        TTF_SetFontOutline(_drawing.get(), outline);
        return SurfacePtr{TTF_RenderGlyph32_Blended(_drawing.get(), character, {255, 255, 255, 255})};
    }

    /// SDL's own kerning call reads only a table that modern fonts lack, so the pair is shaped and measured.
    int MeasureKerning(char32_t previous, char32_t character) {
        const Metrics first = Measure(_measuring.get(), previous);
        const Metrics second = Measure(_measuring.get(), character);
        std::string pair;
        AppendUtf8(pair, previous);
        AppendUtf8(pair, character);
        int width = 0;
        if (first.advance == 0 || second.advance == 0 || previous == 0 || character == 0 ||
            TTF_SizeUTF8(_measuring.get(), pair.c_str(), &width, nullptr) != 0) {
            return 0;
        }
        return width - (std::max(0, -first.left) + first.advance + std::max(second.advance, second.right));
    }

    TtfLibrary _library;
    std::string _file;
    FontPtr _measuring;
    FontPtr _drawing;
    std::unordered_map<std::uint64_t, float> _kerning;
};

}  // namespace

std::unique_ptr<FontFace> OpenTtfFontFace(std::string file) {
    auto face = std::make_unique<TtfFontFace>(std::move(file));
    if (!face->IsValid()) return nullptr;
    return face;
}

}  // namespace keeneye::platform
