/*
 * Draws a sprite in one of several ways, chosen in Draw after the rectangle has been fitted to the
 * sprite's aspect if wanted. The sliced and filled ways pair a part of the rectangle with a part
 * of the sprite, given in shares from 0 to 1. The corner radius counts only when the mode is
 * neither of these.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace keeneye {

void Image::SetNativeSize() {
    if (Sprite) Root().Size = Sprite->Size;
}

void Image::Draw(Painter& painter, const Rect& rect) {
    // An empty rectangle must stop here, as DrawSliced divides by its size.
    if (!Sprite || rect.IsEmpty()) return;
    Rect box = rect;
    if (PreserveAspect) {
        // A 50x50 sprite in 200x100 gives (4, 2); the smaller factor makes it 100x100, centred.
        const Vec2 fit = rect.Size() / Sprite->Size;
        box = Rect::Around(rect.Center(), Sprite->Size * std::min(fit.x, fit.y));
    }

    if (Type == Mode::Sliced) {
        DrawSliced(painter, box);
    } else if (Type == Mode::Filled) {
        DrawFilled(painter, box);
    } else if (CornerRadius > 0) {
        painter.DrawRounded(box, {CornerRadius, Tint, Tint}, Sprite.get());
    } else {
        painter.DrawSprite(*Sprite, box, Tint, Blending);
    }
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
    // In a rectangle that is too small for them, the borders shrink together.
    const Vec2 borders = Sprite->BorderMin + Sprite->BorderMax;
    // Borders of 30 + 30 in a width of 40 give 1 / 1.5, so each becomes 20 and the middle
    // vanishes. One factor for both axes keeps the corners in shape.
    const float shrink = 1 / std::max({1.f, borders.x / rect.Size().x, borders.y / rect.Size().y});
    const std::array cuts{rect.Min, rect.Min + Sprite->BorderMin * shrink, rect.Max - Sprite->BorderMax * shrink,
                          rect.Max};
    // Not shrunk, so that a narrowed border still shows its whole part of the sprite.
    const std::array shares{Vec2(0), Sprite->BorderMin / Sprite->Size, 1.f - Sprite->BorderMax / Sprite->Size, Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& grid) {
                return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
            };
            painter.DrawSprite(*Sprite, cell(cuts), Tint, Blending, cell(shares));
        }
    }
}

void Image::DrawFilled(Painter& painter, const Rect& rect) const {
    const float amount = std::clamp(FillAmount, 0.f, 1.f);
    Rect part{Vec2(0), Vec2(1)};
    switch (FillMethod) {
        case Fill::FromLeft: part.Max.x = amount; break;
        case Fill::FromRight: part.Min.x = 1 - amount; break;
        case Fill::FromBottom: part.Max.y = amount; break;
        case Fill::FromTop: part.Min.y = 1 - amount; break;
        case Fill::Radial: return DrawRadial(painter, rect, amount);
    }
    // The same part cuts both rectangle and sprite, so the picture is uncovered rather than
    // squeezed.
    painter.DrawSprite(*Sprite, {rect.At(part.Min), rect.At(part.Max)}, Tint, Blending, part);
}

void Image::DrawRadial(Painter& painter, const Rect& rect, float amount) const {
    constexpr int kEighths = 8;
    const auto onEdge = [&](float turn) {
        // Dividing by the larger component puts the point on the edge of a square, which is then
        // stretched to the rectangle. A turn of 1/8 gives (1, 1), the top right corner.
        const Vec2 direction = Direction(90 - 360 * turn);
        return rect.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * rect.Size() / 2.f;
    };
    std::array<Vec2, kEighths + 2> fan{rect.Center()};
    std::size_t count = 1;
    // Steps of an eighth hit the corners exactly. An amount of 0.3 gives points at 0, 1/8 and 2/8,
    // then one at 0.3; a full turn fills all 10 places.
    for (float eighth = 0; eighth < amount * kEighths; ++eighth) fan[count++] = onEdge(eighth / kEighths);
    fan[count++] = onEdge(amount);
    painter.DrawSpriteFan(*Sprite, rect, Tint, std::span(fan).first(count));
}

}  // namespace keeneye
