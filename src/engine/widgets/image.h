#pragma once

#include "engine/draw/painter.h"
#include "engine/scene/graphic.h"

namespace keeneye {

/// Draws a sprite over its node's rectangle. Without a sprite it draws nothing.
class Image : public Graphic {
public:
    enum class Mode { Simple, Sliced, Filled };
    /// `Radial` sweeps clockwise from the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    explicit Image(SpritePtr sprite = nullptr) : Sprite(std::move(sprite)) {}

    SpritePtr Sprite;
    Mode Type = Mode::Simple;
    Fill FillMethod = Fill::FromLeft;
    float FillAmount = 1;
    /// Fits the sprite into the rectangle rather than stretching it.
    bool PreserveAspect = false;
    /// Rounds the corners of a simple image; half its side gives a disc.
    float CornerRadius = 0;
    Blend Blending = Blend::Normal;

    void SetNativeSize();

protected:
    void Draw(Painter& painter, const Rect& rect) override;

private:
    void DrawSliced(Painter& painter, const Rect& rect) const;
    void DrawFilled(Painter& painter, const Rect& rect) const;
    void DrawRadial(Painter& painter, const Rect& rect, float amount) const;
};

}  // namespace keeneye
