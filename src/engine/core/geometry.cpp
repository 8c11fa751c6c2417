/*
 * Implements the vector, rectangle and transform functions that need square roots, trigonometry or
 * component-wise minimum and maximum.
 */
#include "engine/core/geometry.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace keeneye {

float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

Vec2 Direction(float degrees) {
    const float angle = glm::radians(degrees);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 CubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Rect Rect::Intersection(const Rect& other) const {
    // Without overlap Max falls below Min on some axis, which IsEmpty reports.
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The second axis is the first turned a quarter counter-clockwise, before each is scaled.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant, Vec2{0}};
    // Works only while the inverse's own origin is still zero, so that the product applies just
    // the axes.
    inverse.Origin = -(inverse * Origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the widest reach of both axes: a unit square turned by 45 degrees
    // gets sides of about 1.414.
    return Rect::Around(*this * rect.Center(), glm::abs(X * size.x) + glm::abs(Y * size.y));
}

}  // namespace keeneye
