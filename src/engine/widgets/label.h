#pragma once

#include <limits>
#include <string>

#include "engine/scene/graphic.h"
#include "engine/widgets/text_layout.h"

namespace keeneye {

/// Draws a text in its node's rectangle. A side of the rectangle that is 0 sets no limit.
class Label : public Graphic {
public:
    explicit Label(const TextFormat& format = {}) : Format(format) {}

    std::string Text;
    TextFormat Format;
    Color Outline = kClear;
    /// In ems.
    float OutlineWidth = 0.11f;
    /// The characters after these keep their places but are not drawn.
    int VisibleCharacters = std::numeric_limits<int>::max();

    /// The text as it is set now.
    const TextLayout& Layout() { return LayoutIn(Root().LocalRect().Size()); }
    /// The room that the text takes at its full size, wrapped to the node's width if it wraps.
    Vec2 PreferredSize() const;

protected:
    void Draw(Painter& painter, const Rect& rect) override;
    bool Prepare(Painter& painter, const Rect& rect, int& budget) override;

private:
    /// A glyph of the outline or of the face, ready to be drawn.
    struct Quad {
        const platform::GpuTexture* Page;
        Rect Box, Area;
        int Character;
        bool IsOutline;
        bool IsColored;
    };
    struct Raster {
        int Size = 0, Outline = 0;
        bool operator==(const Raster&) const = default;
    };

    const TextLayout& LayoutIn(Vec2 box);
    Raster RasterFor(const Painter& painter) const;
    void MakeQuads(Raster raster);

    TextLayout _layout;
    std::shared_ptr<const TextLayout::Shaping> _shaping;
    std::string _layoutText;
    TextFormat _layoutFormat;
    Vec2 _layoutBox{-1};
    std::vector<Quad> _quads;
    Raster _quadsRaster;
};

}  // namespace keeneye
