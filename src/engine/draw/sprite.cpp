/*
 * Wraps a whole picture file as a sprite: 200 pixels at density 2 become 100 units, and an
 * unreadable file gives null.
 */
#include "engine/draw/sprite.h"

#include "engine/draw/texture.h"

namespace keeneye {

std::shared_ptr<Sprite> SpriteFromFile(std::string name, std::string file, float density) {
    std::shared_ptr<Texture> texture = Texture::FromFile(std::move(file));
    if (!texture) return nullptr;
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / density;
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), size});
}

}  // namespace keeneye
