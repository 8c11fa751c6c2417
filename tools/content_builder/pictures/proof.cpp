/*
 * Compares the original with the changed copy pixel by pixel and fails when a picture would be
 * unfair. ProveFair checks each hit area, measures the change inside it and undoes it on a copy,
 * so that what still differs at the end lies outside them all. PatchArea chooses the cut to
 * publish; it relies on changes that keep clear of the frame, so it belongs after ProveFair.
 */
#include "content_builder/pictures/proof.h"

#include <array>
#include <cstdlib>

#include "content_builder/core/error.h"
#include "content_builder/pictures/paint.h"

namespace keeneye::builder::pictures {
namespace {

constexpr int kPlainLumaStep = 24;
constexpr int kFrameWidth = ToPixels(4);
constexpr int kFrameCorner = ToPixels(16);
constexpr int kPatchGrid = 12;
constexpr int kPatchMargin = 4;

void ProveTappable(const std::vector<Difference>& differences, size_t index) {
    const Box area = differences[index].HitArea;
    if (std::min(area.Width, area.Height) < kSmallestHitArea) Fail("hit area {} is too small", index + 1);
    if (!Contains(kWholePicture, area)) Fail("hit area {} leaves the picture", index + 1);
    // Looking at earlier areas is enough, as the caller goes through all indices and so meets each
    // pair once.
    for (size_t other = 0; other < index; ++other) {
        if (Overlap(area, differences[other].HitArea)) Fail("hit areas {} and {} overlap", other + 1, index + 1);
    }
}

}  // namespace

Change Compare(const Image& original, const Image& changed, Box area) {
    Change change;
    for (int y = area.Y; y < Bottom(area); ++y) {
        for (int x = area.X; x < Right(area); ++x) {
            const Pixel before = original.At(x, y), after = changed.At(x, y);
            if (before == after) continue;
            // Grows with any difference, even one too faint to count as visible.
            change.Bounds = Union(change.Bounds, {x, y, 1, 1});
            change.Visible += std::abs(Luma(before) - Luma(after)) >= kPlainLumaStep;
        }
    }
    // Turns pixels into square units, at 2.25 pixels each: 2925 pixels make 1300.
    change.Visible /= kDensity * kDensity;
    return change;
}

double FaintestAllowed(Difficulty level) {
    // Indexed by Difficulty, so the order must follow the enum.
    return std::array{1300, 600, 280}[size_t(level)];
}

bool IsClearOfFrame(Box area) {
    const auto inset = [](int x, int y) {
        return Box{x, y, kWholePicture.Width - 2 * x, kWholePicture.Height - 2 * y};
    };
    // The two boxes form a cross that leaves out the corners. An area starting at pixel (6, 24)
    // can fit the first, but one starting at (6, 6) fits neither.
    return Contains(inset(kFrameWidth, kFrameCorner), area) || Contains(inset(kFrameCorner, kFrameWidth), area);
}

void ProveFair(const Image& original, const Image& changed, const std::vector<Difference>& differences) {
    Image undone = changed;
    for (size_t index = 0; index < differences.size(); ++index) {
        // Comes before the comparison, which reads the pixels of an area that must lie inside the
        // picture.
        ProveTappable(differences, index);
        const auto [level, area] = differences[index];
        const Change change = Compare(original, changed, area);
        if (change.Visible < FaintestAllowed(level)) {
            Fail("difference {} is too faint: {:.0f} square units show, of {} needed", index + 1, change.Visible,
                 FaintestAllowed(level));
        }
        if (!IsClearOfFrame(change.Bounds)) Fail("difference {} reaches under the frame", index + 1);
        undone.Draw(original.Crop(area), area.X, area.Y);
    }
    if (const Box stray = Compare(original, undone, kWholePicture).Bounds; stray.Width > 0) {
        Fail("pixels from ({}, {}) on differ outside every hit area", stray.X, stray.Y);
    }
}

Box PatchArea(const Image& original, const Image& changed, const Difference& difference) {
    const Box needed = Grown(Compare(original, changed, difference.HitArea).Bounds, kPatchMargin);
    // The edges move outwards to multiples of 12: 50 becomes 48, and 101 becomes 108. The
    // picture's sides, 1080 and 1140, are multiples too, and changes clear of the frame stay 6
    // pixels from the edge, so the patch does not leave the picture.
    const auto down = [](int at) { return at / kPatchGrid * kPatchGrid; };
    const auto up = [&](int at) { return down(at + kPatchGrid - 1); };
    const int x = down(needed.X), y = down(needed.Y);
    const Box patch{x, y, up(Right(needed)) - x, up(Bottom(needed)) - y};
    // Compares the whole patch, which may reach past the hit area into another change. Growing by
    // a negative margin shrinks the box.
    if (!Contains(Grown(patch, -kPatchMargin), Compare(original, changed, patch).Bounds)) {
        Fail("the patch at ({}, {}) has changed pixels along its edge", x, y);
    }
    return patch;
}

}  // namespace keeneye::builder::pictures
