/*
 * Turns sprites, fans and rounded shapes into the vertices, indices and batches of a draw list.
 * `Begin` must come first, as it sets the list and the canvas transform, and `SetState` then gives
 * the transform, opacity and clip for the shapes that follow. Each shape is tested for visibility,
 * picks its texture, reserves its exact room with `Open` and fills it through two write pointers.
 * Shapes are stored in the order they are drawn, and neighbours that share a texture and a clip
 * share a batch.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/draw/texture.h"
#include "engine/draw/texture_loader.h"
#include "engine/engine.h"

namespace keeneye {
namespace {

constexpr int kFinestCorner = 24;    // Segments in a quarter circle.
constexpr float kCoverSlack = 0.1f;  // Pixels, for rounding errors.

// Made once at the finest step; coarser corners take every second, third or later point of it.
const std::array<Vec2, kFinestCorner + 1> kQuarterCircle = [] {
    std::array<Vec2, kFinestCorner + 1> points{};
    for (int i = 0; i <= kFinestCorner; ++i) points[i] = Direction(90.f * static_cast<float>(i) / kFinestCorner);
    return points;
}();

/// Enough to stay within a quarter of a pixel of the circle; always a divisor of `kFinestCorner`.
int CornerSegments(float radiusInPixels) {
    if (radiusInPixels < 1) return 1;
    // A chord over an angle a strays r * (1 - cos(a / 2)) from its circle. Three segments span 30
    // degrees each, so at radius 7 they stray by 7 * (1 - cos 15°), about 0.24 pixels.
    if (radiusInPixels < 7) return 3;
    if (radiusInPixels < 13) return 4;
    if (radiusInPixels < 29) return 6;
    if (radiusInPixels < 52) return 8;
    return radiusInPixels < 116 ? 12 : kFinestCorner;
}

/// Where `point` of `rect` lies in the texture of a sprite that is stretched over it.
Vec2 TextureCoordinate(const Sprite& sprite, const Rect& rect, Vec2 point) {
    const Vec2 share = (point - rect.Min) / rect.Size();
    // Texture rows run downwards while y points up, hence the flip. The clamp makes fringe points
    // just outside the rectangle repeat the sprite's edge instead of reaching what lies beside it.
    return sprite.Area.At({std::clamp(share.x, 0.f, 1.f), std::clamp(1 - share.y, 0.f, 1.f)});
}

platform::Pixel Mix(platform::Pixel from, platform::Pixel to, float share) {
    constexpr int kWhole = 256;
    // Whole steps of 1/256 make both ends exact: a share of 0 gives `from` and a share of 1 gives
    // `to`. Halfway from 0 to 255 gives 128.
    const int weight = static_cast<int>(std::clamp(share, 0.f, 1.f) * kWhole);
    const auto mix = [weight](int a, int b) {
        return static_cast<std::uint8_t>((a * (kWhole - weight) + b * weight + kWhole / 2) / kWhole);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

void Empty(platform::DrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

}  // namespace

// Only a pointer to the list is kept, so the list must outlive the drawing.
void Painter::Begin(platform::DrawList& list, platform::PixelSize window, float pixelsPerUnit) {
    _list = &list;
    _window = window;
    _pixelsPerUnit = pixelsPerUnit;
    _latePictures = 0;
    Empty(list);
    // The canvas has its origin in the window's middle and y pointing up; pixels count down from
    // the top left. In a window of 800 by 600 at 2 pixels per unit, (10, 20) lands on (420, 260).
    _canvasToPixels = {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, Vec2(window.width, window.height) / 2.f};
    _clip = {};
}

void Painter::SetState(const Affine& toWorld, float alpha, const Rect& clip) {
    SetToWorld(toWorld);
    _alpha = alpha;
    // An empty clip leaves the old pixel clip in place, which does no harm, as `IsVisible` then
    // turns every shape away and no batch uses it.
    if (std::exchange(_clip, clip) == clip || clip.IsEmpty()) return;
    const Rect pixels = _canvasToPixels.Bounds(clip);
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Edges are rounded, not sizes, so that clips which share an edge meet exactly. Edges at 10.4
    // and 20.6 become 10 and 21, a width of 11, though 10.2 alone would round to 10.
    const int left = whole(pixels.Min.x), top = whole(pixels.Min.y);
    _pixelClip = {left, top, whole(pixels.Max.x) - left, whole(pixels.Max.y) - top};
}

void Painter::SetToWorld(const Affine& toWorld) {
    _toWorld = toWorld;
    // Kept ready for every vertex, so the two transforms must change together.
    _toPixels = _canvasToPixels * toWorld;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, Blend blend, const Rect& part) {
    if (tint.a <= 0 || part.IsEmpty() || !IsVisible(rect)) return;
    // The texture is chosen for the size the whole sprite would have: a quarter of its width drawn
    // 50 wide means 200.
    if (const auto* texture = TextureFor(sprite, rect.Size() / part.Size())) {
        // `part` has y pointing up, the sprite's area has it pointing down. The upper half, 0.5 to
        // 1, becomes 0 to 0.5.
        const Rect area{sprite.Area.At({part.Min.x, 1 - part.Max.y}), sprite.Area.At({part.Max.x, 1 - part.Min.y})};
        DrawQuad(texture, rect, area, tint, blend);
    }
}

void Painter::DrawSpriteFan(const Sprite& sprite, const Rect& rect, Color tint, std::span<const Vec2> fan) {
    const int count = static_cast<int>(fan.size());
    // Only `rect` is tested, so points of the fan that lie outside it do not count towards
    // visibility.
    if (tint.a <= 0 || count < 3 || !IsVisible(rect)) return;
    const auto* texture = TextureFor(sprite, rect.Size());
    if (!texture) return;
    const int first = Open(texture, count, 3 * (count - 2));
    for (const Vec2 point : fan) AddVertex(point, Premultiply(tint), TextureCoordinate(sprite, rect, point));
    // All triangles start from the first point, so the whole outline has to be in straight view of
    // it, as in any convex shape.
    for (int i = 2; i < count; ++i) AddTriangle(first, first + i - 1, first + i);
}

// Tests neither visibility nor opacity; that is up to the caller.
void Painter::DrawQuad(const platform::GpuTexture* texture, const Rect& rect, const Rect& area, Color tint,
                       Blend blend) {
    const platform::Pixel color = Premultiply(tint, blend);
    const int first = Open(texture, 4, 6);
    // Clockwise from the top left, which goes with the area's minimum.
    AddVertex({rect.Min.x, rect.Max.y}, color, area.Min);
    AddVertex(rect.Max, color, {area.Max.x, area.Min.y});
    AddVertex({rect.Max.x, rect.Min.y}, color, area.Max);
    AddVertex(rect.Min, color, {area.Min.x, area.Max.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

// The shape is a set of concentric outlines joined by strips of triangles. The outermost one is transparent and a
// pixel away from the next, which is what smooths the edge.
void Painter::DrawRounded(const Rect& rect, const RoundedStyle& style, const Sprite* sprite) {
    if ((style.Top.a <= 0 && style.Bottom.a <= 0) || rect.IsEmpty()) return;

    // The root of the determinant is the mean scale, which also holds under rotation.
    const float pixelsPerUnit = std::sqrt(std::abs(_toPixels.Determinant()));
    const float halfSide = std::min(rect.Size().x, rect.Size().y) / 2;
    // More than half the shorter side would make the corners overlap.
    const float radius = std::clamp(style.Radius, 0.f, halfSide);
    // Square corners get no fringe, so that a full-screen backdrop reaches the very edge.
    const float fringe = radius > 0 || style.Softness > 0 ? std::max(style.Softness, 1 / pixelsPerUnit) / 2 : 0;
    // The fringe reaches equally far to both sides of the edge. At 2 pixels per unit a hard edge
    // gets 0.25 units each way, one pixel in all.
    if (!IsVisible(rect.Grown(fringe))) return;
    const platform::GpuTexture* texture = sprite ? TextureFor(*sprite, rect.Size()) : nullptr;
    if (sprite && !texture) return;

    // Only a plain, square-cornered and fully opaque fill hides what is below it. This has to
    // happen before `Open`, whose reserved room would be lost when the list is emptied.
    if (!sprite && fringe == 0 && style.Stroke == 0 && std::min(style.Top.a, style.Bottom.a) * _alpha >= 1) {
        DropWhatIsCoveredBy(rect);
    }

    const bool hollow = style.Stroke > 0;
    // A filled shape has an unseen and a solid outline, and its inside is filled. A stroke has
    // unseen, solid, solid and unseen ones, and stays open in the middle.
    const int outlines = hollow ? 4 : 2;
    const int segments = CornerSegments((radius + style.Softness) * pixelsPerUnit);
    const int points = 4 * (segments + 1);
    // A strip takes two triangles a point, the filling two fewer than its points. With 3 segments
    // a filled shape has 16 points an outline: 32 vertices and 6 * 16 + 3 * 14 = 138 indices.
    const int first = Open(texture, outlines * points, 6 * (outlines - 1) * points + (hollow ? 0 : 3 * (points - 2)));

    const auto addOutline = [&](float inset, const RoundedStyle& colors) {
        inset = std::min(inset, halfSide);
        // Up to the radius, the corner's centre stays put and only its bend shrinks; beyond that
        // the corner is sharp. With radius 8, an inset of 3 bends by 5 around a centre 8 in, and
        // an inset of 10 gives a bare corner 10 in.
        const float bend = std::max(radius - inset, 0.f);
        AddOutline(rect.Grown(-inset - bend), bend, segments, rect, colors, sprite);
    };
    constexpr RoundedStyle kUnseen{.Top = kClear, .Bottom = kClear};
    // From the outside in, as `JoinOutlines` ties each outline to the one stored after it.
    addOutline(-fringe, kUnseen);
    addOutline(fringe, style);
    if (hollow) {
        // On a stroke thinner than two fringes, the inner solid outline would cross the outer one;
        // here they coincide instead.
        addOutline(std::max(style.Stroke - fringe, fringe), style);
        addOutline(style.Stroke + fringe, kUnseen);
    }
    for (int outline = 0; outline + 1 < outlines; ++outline) JoinOutlines(first + outline * points, points);
    if (!hollow) FillOutline(first + points, points);
}

// A backdrop hides all that came before it, and whole screens lie under the loading overlay and the large popups.
void Painter::DropWhatIsCoveredBy(const Rect& solid) {
    // The bounds of a turned or slanted rectangle cover more than the rectangle itself does.
    if (_toWorld.X.y != 0 || _toWorld.Y.x != 0) return;
    const Rect covered = _canvasToPixels.Bounds(_toWorld.Bounds(solid).Intersection(_clip)).Grown(kCoverSlack);
    // The origin is the window's middle, so twice that is its bottom right corner. A rectangle
    // that contains both opposite corners contains the whole window.
    if (!covered.Contains(Vec2(0)) || !covered.Contains(2.f * _canvasToPixels.Origin)) return;
    Empty(*_list);
    Engine::Current().Textures().SetMissesScenery(false);
}

void Painter::AddOutline(const Rect& centers, float radius, int segments, const Rect& shape, const RoundedStyle& colors,
                         const Sprite* sprite) {
    // Copies, because for all the compiler knows a vertex's bytes could be any of the painter's fields.
    const Affine toPixels = _toPixels;
    platform::Vertex* vertex = _nextVertex;
    const platform::Pixel bottom = Premultiply(colors.Bottom), top = Premultiply(colors.Top);
    // Colours and texture follow the whole shape and not this outline, so that all outlines agree.
    // Fringe points above or below the shape get a share outside 0 to 1, which `Mix` clamps.
    const float bottomY = shape.Min.y, height = shape.Size().y;
    // Has to divide evenly, as the loop must write exactly the `segments + 1` points reserved for
    // each corner. Six segments give steps of 4 and 7 points; five would also give 7 and write
    // past the room.
    const int stride = kFinestCorner / segments;

    // Anticlockwise from the top right. Mirroring along one axis turns an arc around, so the top
    // left and bottom right corners read the table backwards to keep the outline in one direction.
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        const Vec2 center = centers.At((corner + 1.f) / 2.f);
        for (int step = 0; step <= kFinestCorner; step += stride) {
            const Vec2 point =
                center + kQuarterCircle[corner.x == corner.y ? step : kFinestCorner - step] * corner * radius;
            const Vec2 pixel = toPixels * point;
            const Vec2 uv = sprite ? TextureCoordinate(*sprite, shape, point) : Vec2(0);
            *vertex++ = {pixel.x, pixel.y, top == bottom ? top : Mix(bottom, top, (point.y - bottomY) / height), uv.x,
                         uv.y};
        }
    }
    _nextVertex = vertex;
}

void Painter::JoinOutlines(int outer, int points) {
    // Starts with the last point as `previous`, which closes the ring. Both outlines need the same
    // number of points, stored one after the other.
    for (int i = 0, previous = points - 1; i < points; previous = i++) {
        AddTriangle(outer + previous, outer + i, outer + points + i);
        AddTriangle(outer + previous, outer + points + i, outer + points + previous);
    }
}

// Zigzags down from the top: a fan's long slivers cost a software rasteriser several times as much.
void Painter::FillOutline(int first, int points) {
    // Starts on the top edge, between the first two corners, and goes down both sides at once.
    // With 8 points it begins between 1 and 2, and three rows later ends on the bottom edge
    // between 5 and 6. `right` passes from 0 to the last point on the way.
    for (int left = points / 4, right = left - 1, rows = points / 2 - 1; rows > 0; --rows, ++left) {
        const int nextRight = right > 0 ? right - 1 : points - 1;
        AddTriangle(first + right, first + left, first + left + 1);
        AddTriangle(first + right, first + left + 1, first + nextRight);
        right = nextRight;
    }
}

bool Painter::IsVisible(const Rect& rect) const {
    // A pack can ask for any scale, and what overflows must not reach the renderer. NaN fails the comparison too.
    constexpr float kLargestShape = 1e7f;  // Canvas units.
    const Rect bounds = _toWorld.Bounds(rect);
    return bounds.Size().x + bounds.Size().y < kLargestShape && !bounds.Intersection(_clip).IsEmpty();
}

const platform::GpuTexture* Painter::TextureFor(const Sprite& sprite, Vec2 wholeSize) const {
    const Vec2 texels = Vec2(sprite.Pixels->Width(), sprite.Pixels->Height()) * sprite.Area.Size();
    const auto texelsPerPixel = [&](Vec2 pixelsPerUnit) {
        const Vec2 ratio = texels / (wholeSize * pixelsPerUnit);
        // The axis with fewer texels a pixel decides, so that neither gets too coarse. For 256 by
        // 128 texels on 64 by 64 units at 2 pixels each, the ratios are 2 and 1, and 1 is used.
        return std::min(ratio.x, ratio.y);
    };
    const float wanted = texelsPerPixel({Length(_toPixels.X), Length(_toPixels.Y)});
    // May be null, in which case the callers draw nothing.
    const platform::GpuTexture* texture = sprite.Pixels->ForScale(wanted, texelsPerPixel(Vec2(CanvasDensity())));
    if (!sprite.Pixels->IsReadyFor(wanted)) ++_latePictures;
    return texture;
}

platform::Pixel Painter::Premultiply(Color color, Blend blend) const {
    // NaN fails the comparison and becomes 0, so the casts to bytes below always have a value in
    // range.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
    const float alpha = unit(color.a * _alpha) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never below 0, and `lround` is a call for every vertex.
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(unit(channel) * alpha + 0.5f); };
    // With premultiplied colours, an alpha of 0 leaves what is underneath at full strength, so the
    // colour is simply added. Both blends can therefore share a batch.
    return {byte(color.r), byte(color.g), byte(color.b), blend == Blend::Additive ? std::uint8_t{0} : byte(1)};
}

// Callers must then write exactly as many vertices and indices as they asked for, since the write
// pointers check nothing. Both counts must be above 0.
int Painter::Open(const platform::GpuTexture* texture, int vertices, int indices) {
    auto& batches = _list->batches;
    const std::size_t firstVertex = _list->vertices.size(), firstIndex = _list->indices.size();
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != _pixelClip) {
        batches.push_back({texture, _pixelClip, static_cast<int>(firstVertex), 0, static_cast<int>(firstIndex), 0});
    }
    _list->vertices.resize(firstVertex + vertices);
    _list->indices.resize(firstIndex + indices);
    // Resizing may move the storage, so these pointers hold only until the next `Open`.
    _nextVertex = &_list->vertices[firstVertex];
    _nextIndex = &_list->indices[firstIndex];
    batches.back().indexCount += indices;
    // The count before this shape is its first index, as indices start from 0 in each batch. A
    // third quad in a batch gets 8.
    return std::exchange(batches.back().vertexCount, batches.back().vertexCount + vertices);
}

void Painter::AddVertex(Vec2 point, platform::Pixel color, Vec2 uv) {
    const Vec2 pixel = _toPixels * point;
    *_nextVertex++ = {pixel.x, pixel.y, color, uv.x, uv.y};
}

// Takes indices within the batch, based on what `Open` returned.
void Painter::AddTriangle(int a, int b, int c) {
    *_nextIndex++ = a;
    *_nextIndex++ = b;
    *_nextIndex++ = c;
}

}  // namespace keeneye
