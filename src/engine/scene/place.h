#pragma once

#include "engine/core/geometry.h"

namespace keeneye {

/// Points of a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// Where a new node goes in its parent.
struct Place {
    Vec2 Position{0};
    Vec2 AnchorMin = anchor::Center, AnchorMax = anchor::Center;
    Vec2 Pivot = anchor::Center;
    Vec2 ExtraSize{0};

    /// The same place, with `Position` naming that point of the node in place of its middle.
    constexpr Place Pivoted(Vec2 pivot) const { return {Position, AnchorMin, AnchorMax, pivot, ExtraSize}; }
};

/// The node's middle, from the parent's middle.
constexpr Place At(float x, float y) {
    return {.Position = {x, y}};
}

/// The node's middle, from that point of the parent.
constexpr Place At(Vec2 parentPoint, float x, float y) {
    return {.Position = {x, y}, .AnchorMin = parentPoint, .AnchorMax = parentPoint};
}

/// Fills the parent but for these margins, whatever its size.
constexpr Place Stretch(float left, float top, float right, float bottom) {
    return {{(left - right) / 2, (bottom - top) / 2},
            anchor::BottomLeft,
            anchor::TopRight,
            anchor::Center,
            {-left - right, -top - bottom}};
}

constexpr Place Stretch(float margin = 0) {
    return Stretch(margin, margin, margin, margin);
}

}  // namespace keeneye
