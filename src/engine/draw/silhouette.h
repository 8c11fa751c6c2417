#pragma once

#include <vector>

#include "engine/draw/sprite.h"

namespace keeneye {

/// Where a sprite has ink, on a grid about as fine as a finger can aim. Points are shares of the sprite's rectangle,
/// from its bottom left corner.
class Silhouette {
public:
    /// Decodes the picture, so keep the result. A damaged one has no ink.
    explicit Silhouette(const Sprite& sprite);

    bool Contains(Vec2 point) const;
    /// Evenly spread points along the edge of the ink.
    std::vector<Vec2> Outline() const;

private:
    bool HasInk(int column, int row) const;

    int _columns, _rows;
    std::vector<bool> _ink;
};

}  // namespace keeneye
