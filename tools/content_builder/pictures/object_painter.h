#pragma once

#include <map>
#include <optional>
#include <string>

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
    const Hues& OwnHues(const std::string& object) { return Measure(object).Colors; }
    /// The share of the object's ink that leaves its outline when it is mirrored.
    double Asymmetry(const std::string& object) { return Measure(object).Asymmetry; }

private:
    struct Shape {
        std::string Body;
        Box Ink;
        /// The part of the ink that is near the ground.
        Box Foot;
        Hues Colors;
        double Asymmetry = 0;
    };

    const Shape& Measure(const std::string& object);

    const Art& _art;
    const Catalog& _catalog;
    std::map<std::string, Shape> _shapes;
};

}  // namespace keeneye::builder::pictures
