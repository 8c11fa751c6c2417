#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace keeneye {

Vec2 Label::PreferredSize() const {
    TextFormat full = Format;
    full.MinScale = 1;
    const Vec2 box{Format.Wrap ? Root().LocalRect().Size().x : 0, 0};
    return TextLayout::Make(Engine::Current().Font(Format.Weight), Text, full, box).Extent;
}

const TextLayout& Label::LayoutIn(Vec2 box) {
    if (box != _layoutBox || Format != _layoutFormat || Text != _layoutText) {
        _layout = TextLayout::Make(Engine::Current().Font(Format.Weight), Text, Format, box);
        _layoutText = Text;
        _layoutFormat = Format;
        _layoutBox = box;
    }
    return _layout;
}

void Label::Draw(Painter& painter, const Rect& rect) {
    if (Text.empty() || Tint.a <= 0) return;
    const TextLayout& layout = LayoutIn(rect.Size());
    Font& font = Engine::Current().Font(Format.Weight);
    // Whole steps of magnification only, so that a pulse or a pop does not rasterise the text again and again.
    const float magnification = std::max(1.f, std::round(Length(painter.ToWorld().Y)));
    const int rasterSize = Font::RasterSize(layout.FontSize * painter.CanvasDensity() * magnification);
    const auto visible = std::span(layout.Characters)
                             .first(std::min<std::size_t>(layout.Characters.size(), std::max(VisibleCharacters, 0)));

    const auto drawPass = [&](int outline) {
        for (const TextLayout::Character& character : visible) {
            if (character.Code <= U' ') continue;
            const Font::Glyph& glyph = font.Find(character.Code, rasterSize, outline);
            if (!glyph.Page) continue;
            const Color ink = outline > 0 ? Outline : character.Ink.value_or(Tint.WithAlpha(1));
            const Rect box{glyph.Box.Min * layout.FontSize, glyph.Box.Max * layout.FontSize};
            painter.DrawQuad(glyph.Page, box.Moved(rect.Min + character.Pen), glyph.Area,
                             ink.WithAlpha(ink.a * Tint.a));
        }
    };
    if (Outline.a > 0)
        drawPass(std::max(1, static_cast<int>(std::lround(OutlineWidth * static_cast<float>(rasterSize)))));
    drawPass(0);
}

}  // namespace keeneye
