#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace keeneye {

enum class Blend { Normal, Additive };

/// The look of a rounded rectangle.
struct RoundedStyle {
    /// At most half the shorter side counts, so a large one gives a pill or a disc.
    float Radius = 0;
    Color Top = kWhite, Bottom = kWhite;
    /// Above 0, only a band of this width inside the edge is drawn.
    float Stroke = 0;
    /// The width over which the edge fades, for shadows and glows.
    float Softness = 0;
};

/// Collects what the components draw into the flat list of triangles that the platform draws.
class Painter {
public:
    /// Empties `list` and draws into it from now on.
    void Begin(platform::DrawList& list, platform::PixelSize window, float pixelsPerUnit);
    /// The same, for a window like that of `other`.
    void BeginLike(const Painter& other, platform::DrawList& list) { Begin(list, other._window, other._pixelsPerUnit); }
    /// Sets the space, the fading and the world clip rectangle of what is drawn next.
    void SetState(const Affine& toWorld, float alpha, const Rect& clip);

    const Affine& ToWorld() const { return _toWorld; }
    void SetToWorld(const Affine& toWorld);
    /// Window pixels to a unit of the canvas, whatever the scale of the node.
    float CanvasDensity() const { return _canvasToPixels.X.x; }
    /// The pictures since `Begin` that were drawn at another size than their own, or not at all, because that one is
    /// still being made.
    int LatePictures() const { return _latePictures; }

    /// Stretches `part` of the sprite (in shares of it, from the bottom left) over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, Blend blend = Blend::Normal,
                    const Rect& part = {Vec2(0), Vec2(1)});
    /// Draws the sprite, stretched over `rect`, inside a fan of points around the first one.
    void DrawSpriteFan(const Sprite& sprite, const Rect& rect, Color tint, std::span<const Vec2> fan);
    /// `area` is in shares of the texture from its top left corner.
    void DrawQuad(const platform::GpuTexture* texture, const Rect& rect, const Rect& area, Color tint,
                  Blend blend = Blend::Normal);
    /// With smooth edges at any size. With a sprite, that is what fills it.
    void DrawRounded(const Rect& rect, const RoundedStyle& style, const Sprite* sprite = nullptr);

private:
    bool IsVisible(const Rect& rect) const;
    const platform::GpuTexture* TextureFor(const Sprite& sprite, Vec2 wholeSize) const;
    platform::Pixel Premultiply(Color color, Blend blend = Blend::Normal) const;
    /// Makes room for geometry with that texture, and answers the index that the next vertex will have.
    int Open(const platform::GpuTexture* texture, int vertices, int indices);
    void DropWhatIsCoveredBy(const Rect& solid);
    /// Four arcs around the corners of `centers`, counter-clockwise from the right, coloured by their place in `shape`.
    void AddOutline(const Rect& centers, float radius, int segments, const Rect& shape, const RoundedStyle& colors,
                    const Sprite* sprite);
    /// A strip between the outline that starts at that index and the one after it.
    void JoinOutlines(int outer, int points);
    void FillOutline(int first, int points);
    void AddVertex(Vec2 point, platform::Pixel color, Vec2 uv);
    void AddTriangle(int a, int b, int c);

    platform::DrawList* _list = nullptr;
    platform::PixelSize _window;
    float _pixelsPerUnit = 1;
    mutable int _latePictures = 0;
    platform::Vertex* _nextVertex = nullptr;
    int* _nextIndex = nullptr;
    Affine _canvasToPixels, _toWorld, _toPixels;
    float _alpha = 1;
    Rect _clip;
    platform::PixelRect _pixelClip;
};

}  // namespace keeneye
