#pragma once

#include "engine/draw/painter.h"
#include "engine/scene/graphic.h"

namespace keeneye {

/// A corner radius that turns any rectangle into a pill or a disc.
inline constexpr float kRound = 10000;

/// A rounded rectangle, sharp at any size: flat or with a vertical gradient, solid, a ring or a soft shadow.
class Shape : public Graphic {
public:
    explicit Shape(const RoundedStyle& style) : Style(style) {}
    /// A flat shape takes its colour from `Tint`, so that it can be recoloured and faded like any graphic.
    explicit Shape(Color color, float radius = 0, float stroke = 0) : Style{.Radius = radius, .Stroke = stroke} {
        Tint = color;
    }

    RoundedStyle Style;
    /// The share of the width that is drawn, from the left: the fill of a bar. It keeps its round ends.
    float FillAmount = 1;

protected:
    void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace keeneye
