/*
 * Converts canvas units to pixels and does the arithmetic on boxes, whose right and bottom edges
 * lie just past their last pixel.
 */
#pragma once

#include <algorithm>

#include "content_builder/core/image.h"

namespace keeneye::builder::pictures {

// Canvas units.
constexpr int kWidth = 720;
constexpr int kHeight = 760;
/// Pixels per canvas unit.
constexpr double kDensity = 1.5;

// Drops the fraction: 3 units are 4 pixels, not 4.5.
constexpr int ToPixels(double units) {
    return int(units * kDensity);
}

constexpr Box kWholePicture{0, 0, ToPixels(kWidth), ToPixels(kHeight)};

constexpr int Right(Box box) {
    return box.X + box.Width;
}

constexpr int Bottom(Box box) {
    return box.Y + box.Height;
}

constexpr Box Grown(Box box, int by) {
    return {box.X - by, box.Y - by, box.Width + 2 * by, box.Height + 2 * by};
}

// A box without width counts as empty and adds nothing, so a union can start from one and grow.
constexpr Box Union(Box a, Box b) {
    if (a.Width == 0 || b.Width == 0) return a.Width == 0 ? b : a;
    const int x = std::min(a.X, b.X), y = std::min(a.Y, b.Y);
    return {x, y, std::max(Right(a), Right(b)) - x, std::max(Bottom(a), Bottom(b)) - y};
}

// Boxes that merely share an edge do not overlap.
constexpr bool Overlap(Box a, Box b) {
    return a.X < Right(b) && b.X < Right(a) && a.Y < Bottom(b) && b.Y < Bottom(a);
}

constexpr bool Contains(Box outer, Box inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && Right(inner) <= Right(outer) && Bottom(inner) <= Bottom(outer);
}

}  // namespace keeneye::builder::pictures
