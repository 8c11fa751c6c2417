/*
 * Reduces a sprite's alpha to a coarse grid of inked cells and answers hit and edge queries from
 * it. The constructor decodes the picture once to fill the grid, and both queries then read only
 * that. Everything outside the grid counts as empty.
 */
#include "engine/draw/silhouette.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/texture.h"

namespace keeneye {
namespace {

constexpr float kCellSize = 16;  // Canvas units.
constexpr int kSamplesPerSide = 4;
/// Soft shadows are fainter than this.
constexpr int kInkAlpha = 128;

int CellsAcross(float length) {
    return std::max(1, static_cast<int>(std::ceil(length / kCellSize)));
}

}  // namespace

// A sprite of 100 by 40 units gets 7 by 3 cells, and one opaque enough sample of a cell's sixteen
// marks it. When decoding fails, no cell is marked.
Silhouette::Silhouette(const Sprite& sprite)
    : _columns(CellsAcross(sprite.Size.x)),
      _rows(CellsAcross(sprite.Size.y)),
      _ink(static_cast<std::size_t>(_columns) * _rows) {
    const std::optional<platform::Bitmap> bitmap = sprite.Pixels->Decode();
    if (!bitmap) return;
    const Vec2 samples(_columns * kSamplesPerSide, _rows * kSamplesPerSide);
    for (int y = 0; y < _rows * kSamplesPerSide; ++y) {
        for (int x = 0; x < _columns * kSamplesPerSide; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) / samples;
            // Rows count from the bottom but texels from the top, hence the flip. Sampling at
            // centres keeps the shares below 1.
            const Vec2 texel = sprite.Area.At({point.x, 1 - point.y}) * Vec2(bitmap->width, bitmap->height);
            const auto index = static_cast<std::size_t>(texel.y) * bitmap->width + static_cast<std::size_t>(texel.x);
            if (bitmap->pixels.at(index).a >= kInkAlpha) {
                _ink[y / kSamplesPerSide * _columns + x / kSamplesPerSide] = true;
            }
        }
    }
}

bool Silhouette::Contains(Vec2 point) const {
    const Vec2 cell = point * Vec2(_columns, _rows);
    // Rounding down rather than towards zero keeps a point just left of the sprite, at cell -0.5,
    // out of column 0.
    return HasInk(static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y)));
}

std::vector<Vec2> Silhouette::Outline() const {
    std::vector<Vec2> points;
    for (int y = 0; y < _rows; ++y) {
        for (int x = 0; x < _columns; ++x) {
            const bool enclosed = HasInk(x - 1, y) && HasInk(x + 1, y) && HasInk(x, y - 1) && HasInk(x, y + 1);
            if (HasInk(x, y) && !enclosed) points.push_back((Vec2(x, y) + 0.5f) / Vec2(_columns, _rows));
        }
    }
    return points;
}

bool Silhouette::HasInk(int column, int row) const {
    return column >= 0 && column < _columns && row >= 0 && row < _rows && _ink[row * _columns + column];
}

}  // namespace keeneye
