#pragma once

#include <glm/vec2.hpp>

namespace keeneye {

using Vec2 = glm::vec2;

/// The canvas that layouts are drawn for: origin in the middle, y up. A window shows at least this much.
inline constexpr Vec2 kReferenceCanvas{1920, 1080};
/// Canvas units in one world unit. Positions are always in canvas units; a few distances are given in these.
inline constexpr float kWorldUnit = 100;

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

float Length(Vec2 vector);
/// The vector of length 1 that points `degrees` counter-clockwise from the right.
Vec2 Direction(float degrees);
Vec2 CubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

/// An upright rectangle.
struct Rect {
    Vec2 Min{0}, Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return Min + Size() * share; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0};

    /// Scales, then rotates counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return Origin + X * point.x + Y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, *this * inner.Origin};
    }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    /// The identity for a transform that has been scaled to nothing.
    Affine Inverse() const;
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace keeneye
