#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "content_builder/core/art.h"
#include "content_builder/pictures/paint.h"
#include "content_builder/pictures/scene.h"

namespace keeneye::builder::pictures {

/// What fills a spot, and how.
struct Look {
    Choice What;
    bool IsMirrored = false;
    /// New colours for the object's own.
    Hues Paint = {};
};

/// Pixels with their place in the picture.
struct Cutout {
    Image Pixels;
    int X = 0, Y = 0;

    Box Area() const { return {X, Y, Pixels.Width, Pixels.Height}; }
    /// Without its transparent margins.
    Cutout Trimmed() const;
};

/// Draws objects on spots. It goes by their ink, not by the square they are drawn in, so that nothing floats.
class ObjectPainter {
public:
    ObjectPainter(const Art& art, const Catalog& catalog) : _art(art), _catalog(catalog) {}

    Cutout Draw(const Spot& spot, const Look& look);
    const Hues& OwnHues(const std::string& object, Pose pose) { return Measure(object, pose).Colors; }

private:
    struct Shape {
        std::string Body;
        Box Ink;
        /// The topmost and the lowest part of the ink.
        Box Head, Foot;
        Hues Colors;
    };

    const Shape& Measure(const std::string& object, Pose pose);

    const Art& _art;
    const Catalog& _catalog;
    /// By name and turn.
    std::map<std::pair<std::string, double>, Shape> _shapes;
};

}  // namespace keeneye::builder::pictures
