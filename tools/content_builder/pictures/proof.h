#pragma once

#include <vector>

#include "content_builder/pictures/geometry.h"

namespace keeneye::builder::pictures {

enum class Difficulty { Easy, Medium, Hard };

struct Difference {
    Difficulty Level = Difficulty::Easy;
    /// Pixels.
    Box HitArea;
};

constexpr int kSmallestHitArea = ToPixels(90);

/// How two images of one size differ within an area.
struct Change {
    /// Around every pixel that differs at all.
    Box Bounds;
    /// The square canvas units whose brightness differs plainly. Hue does not count: not everyone sees it.
    double Visible = 0;
};
Change Compare(const Image& original, const Image& changed, Box area);

/// The least `Change::Visible` that is fair.
double FaintestAllowed(Difficulty level);

/// Whether the frame that the game draws over the picture's edge and corners leaves all of `area` in sight.
bool IsClearOfFrame(Box area);

/// Fails unless a player can see and tap every difference, and there is nothing else to find.
void ProveFair(const Image& original, const Image& changed, const std::vector<Difference>& differences);

/// The cut of the changed copy that shows a difference. Its edges lie on a coarse grid and in unchanged pixels, so
/// that it melts into the background however both are scaled down. Fails when another change is in the way.
Box PatchArea(const Image& original, const Image& changed, const Difference& difference);

}  // namespace keeneye::builder::pictures
