#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace keeneye {

class Texture;

/// A named piece of a texture.
struct Sprite {
    std::string Name;
    std::shared_ptr<Texture> Pixels;
    /// Its natural size, in canvas units.
    Vec2 Size{0};
    /// The piece, in shares of the texture from its top left corner.
    Rect Area{Vec2(0), Vec2(1)};
    /// The margins that a sliced image does not stretch, in canvas units: (left, bottom) and (right, top).
    Vec2 BorderMin{0}, BorderMax{0};
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// A sprite of a whole WebP, PNG or JPEG file, with `density` pixels to the canvas unit. Null when it is none.
std::shared_ptr<Sprite> SpriteFromFile(std::string name, std::string file, float density = 1);

}  // namespace keeneye
