#pragma once

#include <map>
#include <vector>

#include "content_builder/pictures/dice.h"
#include "content_builder/pictures/object_painter.h"

namespace keeneye::builder::pictures {

/// A scene with an object chosen for each of its spots.
class Arrangement {
public:
    struct Item {
        Spot Where;
        Look Shown;
        size_t Layer = 0;
    };
    /// What to draw in the place of some layers.
    using Replacements = std::map<size_t, Cutout>;

    /// `isMirrored` turns the whole place from left to right.
    Arrangement(const Scene& scene, bool isMirrored, const Art& art, ObjectPainter& painter, Dice& dice);

    const std::vector<Item>& Items() const { return _items; }
    Box AreaOf(const Item& item) const { return _layers[item.Layer].Area(); }
    /// One of the spot's choices that the picture shows least often.
    Choice RarestChoice(const Spot& spot, Dice& dice) const;

    Image Draw(Box area, const Replacements& replacements = {}) const;

private:
    std::vector<Cutout> _layers;
    std::vector<Item> _items;
};

}  // namespace keeneye::builder::pictures
