#pragma once

#include <span>

#include "platform/graphics.h"

struct SDL_Renderer;
struct SDL_Texture;

// SDL's software renderer, the last resort of a machine without OpenGL, cannot blend premultiplied colours and
// crashes on large textured triangles. These functions draw the same frames within those limits.

namespace keeneye::platform {

/// The same picture with straight alpha.
Bitmap Unpremultiplied(Bitmap bitmap);

/// The texture, when there is one, holds straight alpha.
void DrawInSoftware(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                    std::span<const int> indices);

}  // namespace keeneye::platform
