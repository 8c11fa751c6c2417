/*
 * Draws a rounded box whose width follows the fill.
 */
#include "engine/widgets/shape.h"

#include <algorithm>

namespace keeneye {

void Shape::Draw(Painter& painter, const Rect& rect) {
    // Written this way round, the test also stops a NaN.
    if (!(FillAmount > 0)) return;
    Rect box = rect;
    if (FillAmount < 1) {
        const float roundEnds = std::min({2 * Style.Radius, rect.Size().x, rect.Size().y});
        // Width 200, radius 10 and half a fill give 20 + 180 * 0.5 = 110.
        box.Max.x = box.Min.x + Lerp(roundEnds, rect.Size().x, FillAmount);
    }
    painter.DrawRounded(box, {Style.Radius, Style.Top * Tint, Style.Bottom * Tint, Style.Stroke, Style.Softness});
}

}  // namespace keeneye
