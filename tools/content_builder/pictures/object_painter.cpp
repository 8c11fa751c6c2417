#include "content_builder/pictures/object_painter.h"

#include <cmath>

#include "content_builder/core/error.h"
#include "content_builder/pictures/geometry.h"

namespace keeneye::builder::pictures {
namespace {

constexpr int kInkAlpha = 100;
constexpr int kFootFraction = 5;   // The lowest fifth.
constexpr double kDraught = 0.07;  // The share of a swimmer's height that is under water.
constexpr double kSurround = 0.3;  // Room for a shadow or a ripple on every side, as a share of the size.

double MeasureAsymmetry(const Image& ink) {
    int inked = 0, unmatched = 0;
    for (int y = 0; y < ink.Height; ++y) {
        for (int x = 0; x < ink.Width; ++x) {
            if (ink.At(x, y).A < kInkAlpha) continue;
            ++inked;
            unmatched += ink.At(ink.Width - 1 - x, y).A < kInkAlpha;
        }
    }
    return double(unmatched) / inked;
}

/// What lies under an object, in the object's own units.
std::string Underlay(Pose pose, Box ink, Box foot) {
    const auto ellipse = [](double x, double y, double radius, std::string_view style) {
        return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" {}/>)", x, y, radius, 3 + radius / 11, style);
    };
    if (pose == Pose::Stand) {
        return ellipse(foot.X + foot.Width / 2.0, Bottom(ink) - 3, std::max(foot.Width * 0.58, ink.Width * 0.32),
                       R"(fill="#281020" fill-opacity=".2")");
    }
    if (pose == Pose::Swim) {
        return ellipse(ink.X + ink.Width / 2.0, Bottom(ink) - ink.Height * kDraught, ink.Width * 0.56,
                       R"(fill="#FFF" fill-opacity=".3" stroke="#FFF" stroke-opacity=".6" stroke-width="2.5")");
    }
    return {};
}

double AnchorY(Pose pose, Box ink) {
    switch (pose) {
        case Pose::Stand: return Bottom(ink);
        case Pose::Swim: return Bottom(ink) - ink.Height * kDraught;
        case Pose::Hang: return ink.Y;
        case Pose::Float: break;
    }
    return ink.Y + ink.Height / 2.0;
}

}  // namespace

Cutout Cutout::Trimmed() const {
    const Box ink = Pixels.Bounds();
    return {Pixels.Crop(ink), X + ink.X, Y + ink.Y};
}

Cutout ObjectPainter::Draw(const Spot& spot, const Look& look) {
    const Shape& shape = Measure(look.What.Object);
    std::vector<Coat> coats;
    if (look.Paint.Main && shape.Colors.Main) coats.push_back({*shape.Colors.Main, *look.Paint.Main});
    if (look.Paint.Trim && shape.Colors.Trim) coats.push_back({*shape.Colors.Trim, *look.Paint.Trim});

    const double size = spot.Size * look.What.Share * kDensity;
    const double scale = size / std::max(shape.Ink.Width, shape.Ink.Height);
    const double anchorY = AnchorY(spot.How, shape.Ink);
    const int side = int(size * (1 + 2 * kSurround));
    const int left = side / 2, above = int(size * kSurround + (anchorY - shape.Ink.Y) * scale);
    // The inner <svg> cuts off what is under water, and the stray shapes that some objects have outside their square.
    const std::string elements = fmt::format(
        R"svg(<g transform="translate({} {}) scale({} {}) translate({} {})">{}<svg width="{}" height="{}">{}</svg></g>)svg",
        left, above, look.IsMirrored ? -scale : scale, scale, -(shape.Ink.X + shape.Ink.Width / 2.0), -anchorY,
        Underlay(spot.How, shape.Ink, shape.Foot), Art::kObjectSize,
        spot.How == Pose::Swim ? anchorY : Art::kObjectSize, Repaint(shape.Body, coats));
    return Cutout{_art.Draw(Svg(side, side, elements)), ToPixels(spot.X) - left, ToPixels(spot.Y) - above}.Trimmed();
}

const ObjectPainter::Shape& ObjectPainter::Measure(const std::string& object) {
    if (const auto known = _shapes.find(object); known != _shapes.end()) return known->second;
    const auto drawing = _catalog.Drawings.find(object);
    std::string body = drawing != _catalog.Drawings.end() ? drawing->second : _art.Body(object, "object-");
    const Image image = _art.Draw(Svg(Art::kObjectSize, Art::kObjectSize, body));
    const Box ink = image.Bounds(kInkAlpha);
    if (ink.Width == 0) Fail("the object \"{}\" is empty", object);
    const int footHeight = ink.Height / kFootFraction + 1;
    const Box foot = image.Crop({0, Bottom(ink) - footHeight, image.Width, footHeight}).Bounds(kInkAlpha);
    return _shapes[object] = {std::move(body), ink, foot, FindHues(image), MeasureAsymmetry(image.Crop(ink))};
}

}  // namespace keeneye::builder::pictures
