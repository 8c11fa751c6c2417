/*
 * Lays out text, turns it into quads and draws them, keeping both results between frames. The
 * layout is renewed when box, format or text changes, and this also makes the quads stale; they
 * are rebuilt too when the raster changes. Prepare does the glyph work ahead, within a budget, and
 * Draw does at once whatever is left. LayoutIn must come first, as RasterFor and MakeQuads read
 * the stored layout.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace keeneye {

Vec2 Label::PreferredSize() const {
    TextFormat full = Format;
    // Measures at the full font size, not one reduced to fit.
    full.MinScale = 1;
    const Vec2 box{Format.Wrap ? Root().LocalRect().Size().x : 0, 0};
    return TextLayout::Make(Engine::Current().Font(Format.Weight), Text, full, box).Extent;
}

const TextLayout& Label::LayoutIn(Vec2 box) {
    if (box != _layoutBox || Format != _layoutFormat || Text != _layoutText) {
        _layout = TextLayout::Make(Engine::Current().Font(Format.Weight), Text, Format, box, &_shaping);
        _layoutText = Text;
        _layoutFormat = Format;
        _layoutBox = box;
        // An empty raster marks the quads as stale.
        _quadsRaster = {};
    }
    return _layout;
}

void Label::MakeQuads(Raster raster) {
    Font& font = Engine::Current().Font(Format.Weight);
    const auto addPass = [&](int outline) {
        for (const TextLayout::Glyph& shaped : _layout.Glyphs) {
            const Font::Glyph& glyph = font.Find(shaped.Face, shaped.Id, raster.Size, outline);
            const Rect box{glyph.Box.Min * _layout.FontSize, glyph.Box.Max * _layout.FontSize};
            // Glyphs without a page have nothing to draw.
            if (glyph.Page) {
                _quads.push_back(
                    {glyph.Page, box.Moved(shaped.Pen), glyph.Area, shaped.Character, outline > 0, glyph.Colored});
            }
        }
    };
    _quads.clear();
    // Outlines come first, so that the letters lie over them.
    if (raster.Outline > 0) addPass(raster.Outline);
    addPass(0);
    _quadsRaster = raster;
}

Label::Raster Label::RasterFor(const Painter& painter) const {
    // Whole steps of magnification only, so that a pulse or a pop does not rasterise the text again and again.
    const float magnification = std::max(1.f, std::round(Length(painter.ToWorld().Y)));
    Raster raster{Font::RasterSize(_layout.FontSize * painter.CanvasDensity() * magnification)};
    // A visible outline keeps at least one pixel: 0.01 of a size of 32 would round to 0.
    if (Outline.a > 0) raster.Outline = std::max(1, static_cast<int>(std::lround(OutlineWidth * raster.Size)));
    return raster;
}

bool Label::Prepare(Painter& painter, const Rect& rect, int& budget) {
    if (Text.empty() || Tint.a <= 0) return true;
    const TextLayout& layout = LayoutIn(rect.Size());
    const Raster raster = RasterFor(painter);
    if (raster == _quadsRaster) return true;
    Font& font = Engine::Current().Font(Format.Weight);
    const auto prepared = [&](int outline) {
        for (const TextLayout::Glyph& glyph : layout.Glyphs) {
            if (budget <= 0) return false;
            // Only glyphs that needed work use up the budget. With 5 left and 8 new glyphs, this
            // call does 5 and returns false, and a later one goes on with the other 3.
            if (font.Prepare(glyph.Face, glyph.Id, raster.Size, outline)) --budget;
        }
        return true;
    };
    if ((raster.Outline > 0 && !prepared(raster.Outline)) || !prepared(0)) return false;
    MakeQuads(raster);
    return true;
}

void Label::Draw(Painter& painter, const Rect& rect) {
    if (Text.empty() || Tint.a <= 0) return;
    const TextLayout& layout = LayoutIn(rect.Size());
    const Raster raster = RasterFor(painter);
    if (raster != _quadsRaster) MakeQuads(raster);

    for (const Quad& quad : _quads) {
        // Hidden characters keep their place in the layout, so revealing them moves nothing.
        if (quad.Character >= VisibleCharacters) continue;
        // Colours are chosen at each draw, so a fade needs no new quads. A coloured glyph is drawn
        // in white to keep its own colours. The tint goes in with alpha 1, as its alpha is
        // multiplied in below: 0.5 stays 0.5 and does not become 0.25.
        const Color ink = quad.IsOutline   ? Outline
                          : quad.IsColored ? kWhite
                                           : layout.Characters[quad.Character].Ink.value_or(Tint.WithAlpha(1));
        painter.DrawQuad(quad.Page, quad.Box.Moved(rect.Min), quad.Area, ink.WithAlpha(ink.a * Tint.a));
    }
}

}  // namespace keeneye
