/*
 * Draws indexed triangles with premultiplied vertex colours through SDL calls that expect straight
 * alpha. DrawInSoftware walks the indices, picks a blend mode for each step and takes six indices
 * at once when they form a plain textured rectangle, which becomes one turned copy. The rest goes
 * to DrawTriangle, which halves long textured triangles until SDL can draw them. Blend modes and
 * colour mods stay set on the renderer and texture afterwards.
 */
#include "platform/desktop/software_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include <SDL.h>

namespace keeneye::platform {
namespace {

/// In pixels. The renderer's texture arithmetic overflows at about 810.
constexpr float kLongestTexturedEdge = 400;
/// Enough halvings for any triangle that a window can show.
constexpr int kMaxSplits = 12;
/// In pixels.
constexpr float kShapeTolerance = 0.5f;

// A premultiplied colour with zero alpha covers nothing of what lies beneath, so its channels are
// purely added.
bool AddsLight(Pixel color) {
    return color.a == 0;
}

// Divides the alpha back out: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap holds
// channels that exceed their alpha. Zero alpha cannot be divided by, and gets 255 because additive
// blending multiplies by alpha and would otherwise add nothing.
Pixel Straight(Pixel color) {
    if (AddsLight(color)) return {color.r, color.g, color.b, 255};
    const auto divide = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / color.a, 255)); };
    return {divide(color.r), divide(color.g), divide(color.b), color.a};
}

float Distance(const Vertex& a, const Vertex& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
    using std::midpoint;
    const Pixel color{midpoint(a.color.r, b.color.r), midpoint(a.color.g, b.color.g), midpoint(a.color.b, b.color.b),
                      midpoint(a.color.a, b.color.a)};
    return {midpoint(a.x, b.x), midpoint(a.y, b.y), color, midpoint(a.u, b.u), midpoint(a.v, b.v)};
}

// Two triangles that share the diagonal of four consecutive vertices, such as 4, 5, 6, 4, 6, 7.
bool StartsWithQuad(std::span<const int> i) {
    return i.size() >= 6 && i[1] == i[0] + 1 && i[2] == i[0] + 2 && i[3] == i[0] && i[4] == i[2] && i[5] == i[0] + 3;
}

/// A rectangle, turned any way, of one colour, that shows an upright rectangle of its texture.
bool IsPlainQuad(std::span<const Vertex> q) {
    const auto alike = [](float a, float b) { return std::abs(a - b) < kShapeTolerance; };
    // Equal sums of opposite corners make a parallelogram, and equal diagonals make that a
    // rectangle.
    return std::ranges::all_of(q, [&](const Vertex& corner) { return corner.color == q[0].color; }) &&
           alike(q[0].x + q[2].x, q[1].x + q[3].x) && alike(q[0].y + q[2].y, q[1].y + q[3].y) &&
           alike(Distance(q[0], q[2]), Distance(q[1], q[3])) && q[0].v == q[1].v && q[0].u == q[3].u;
}

void DrawPlainQuad(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> q) {
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // The first texel and the count, whichever way the range runs; the flip below restores the
    // direction. From 0.25 to 0.5 of 256 texels gives 64 and 64. The bounds keep at least one
    // texel, inside the texture.
    const auto texels = [](float from, float to, int size) {
        const auto texel = [&](float at) { return static_cast<int>(std::lround(at * static_cast<float>(size))); };
        const int first = std::min(texel(std::min(from, to)), size - 1);
        return std::pair{first, std::max(1, texel(std::max(from, to)) - first)};
    };
    const auto [sourceX, sourceWidth] = texels(q[0].u, q[2].u, textureWidth);
    const auto [sourceY, sourceHeight] = texels(q[0].v, q[2].v, textureHeight);
    const SDL_Rect source{sourceX, sourceY, sourceWidth, sourceHeight};

    // Whole-pixel edges leave no seams between the slices of one image.
    const Vertex middle = Midpoint(q[0], q[2]);
    // SDL turns the copy about the centre of its target, so the target is the rectangle before
    // turning, around the same middle.
    const float halfWidth = Distance(q[0], q[1]) / 2, halfHeight = Distance(q[0], q[3]) / 2;
    const float left = std::round(middle.x - halfWidth), top = std::round(middle.y - halfHeight);
    const SDL_FRect target{left, top, std::round(middle.x + halfWidth) - left, std::round(middle.y + halfHeight) - top};

    const double degrees = std::atan2(q[1].y - q[0].y, q[1].x - q[0].x) * 180 / std::numbers::pi;
    // The cross product of the two edges from corner 0 is negative when the quad is mirrored. One
    // laid out from right to left has an angle of 180 degrees, which turns both axes over; the
    // vertical flip puts the height right and leaves only the sideways mirroring. A reversed v
    // cancels that flip.
    const bool mirrored = (q[1].x - q[0].x) * (q[3].y - q[0].y) < (q[1].y - q[0].y) * (q[3].x - q[0].x);
    const int flip =
        (q[0].u > q[2].u ? SDL_FLIP_HORIZONTAL : 0) | (mirrored != (q[0].v > q[2].v) ? SDL_FLIP_VERTICAL : 0);

    const Pixel color = Straight(q[0].color);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer, texture, &source, &target, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void DrawTriangle(SDL_Renderer* renderer, SDL_Texture* texture, Vertex a, Vertex b, Vertex c, int splits = 0) {
    // After the two swaps a and b end the longest edge. Parameters are copies, so the caller's
    // vertices stay put.
    if (Distance(b, c) > Distance(a, b)) std::swap(a, c);
    if (Distance(a, c) > Distance(a, b)) std::swap(b, c);
    if (texture && Distance(a, b) > kLongestTexturedEdge) {
        // A triangle still too long after the last halving is left out, not handed to SDL. An edge
        // of 1000 needs two halvings: 500, then 250.
        if (splits == kMaxSplits) return;
        DrawTriangle(renderer, texture, a, Midpoint(a, b), c, splits + 1);
        DrawTriangle(renderer, texture, Midpoint(a, b), b, c, splits + 1);
        return;
    }
    const auto convert = [](const Vertex& vertex) {
        // Straight would give an empty colour full alpha, and the corner would show as solid under
        // ordinary blending.
        const Pixel color = vertex.color == Pixel{} ? Pixel{} : Straight(vertex.color);
        return SDL_Vertex{{vertex.x, vertex.y}, {color.r, color.g, color.b, color.a}, {vertex.u, vertex.v}};
    };
    const SDL_Vertex corners[] = {convert(a), convert(b), convert(c)};
    SDL_RenderGeometry(renderer, texture, corners, 3, nullptr, 0);
}

}  // namespace

Bitmap Unpremultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // Clear pixels are skipped because Straight would make them opaque; at 255 the division
        // changes nothing.
        if (pixel.a != 0 && pixel.a != 255) pixel = Straight(pixel);
    }
    return bitmap;
}

void DrawInSoftware(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                    std::span<const int> indices) {
    while (indices.size() >= 3) {
        const Vertex &a = vertices[indices[0]], &b = vertices[indices[1]], &c = vertices[indices[2]];
        // One corner with alpha is enough for ordinary blending. For a plain quad the first
        // triangle decides for both, as all four corners share a colour.
        const bool adds = AddsLight(a.color) && AddsLight(b.color) && AddsLight(c.color);
        const SDL_BlendMode blending = adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // SDL uses the renderer's mode for triangles without a texture and the texture's own mode
        // otherwise.
        SDL_SetRenderDrawBlendMode(renderer, blending);
        if (texture) SDL_SetTextureBlendMode(texture, blending);

        if (texture && StartsWithQuad(indices) && IsPlainQuad(vertices.subspan(indices[0], 4))) {
            DrawPlainQuad(renderer, texture, vertices.subspan(indices[0], 4));
            indices = indices.subspan(6);
        } else {
            DrawTriangle(renderer, texture, a, b, c);
            indices = indices.subspan(3);
        }
    }
}

}  // namespace keeneye::platform
