#include "content_builder/pictures/object_painter.h"

#include <cmath>

#include "content_builder/core/error.h"
#include "content_builder/pictures/geometry.h"

namespace keeneye::builder::pictures {
namespace {

constexpr int kInkAlpha = 100;
constexpr int kEndFraction = 5;    // An object's head and foot are a fifth of it each.
constexpr int kShadowRise = 5;     // Puts the foot into its shadow, not on top of it.
constexpr double kDraught = 0.16;  // The share of a swimmer's height that is under water.
constexpr double kSurround = 0.3;  // Room for a shadow or a ripple on every side, as a share of the size.

double MiddleX(Box box) {
    return box.X + box.Width / 2.0;
}

/// Cuts off what is below `depth`, and the stray shapes that some objects have outside their square.
std::string Clipped(std::string_view body, double depth) {
    return fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", Art::kObjectSize, depth, body);
}

std::string Turned(std::string_view body, double degrees) {
    constexpr double kFit = 0.7;  // Keeps the corners within the square.
    return fmt::format(R"svg(<g transform="translate({0} {0}) rotate({1}) scale({2}) translate(-{0} -{0})">{3}</g>)svg",
                       Art::kObjectSize / 2, degrees, kFit, Clipped(body, Art::kObjectSize));
}

/// What lies under an object, in the object's own units.
std::string Underlay(Pose pose, Box ink, Box foot) {
    const auto ellipse = [](double x, double y, double radius, std::string_view style) {
        return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" {}/>)", x, y, radius, 3 + radius / 11, style);
    };
    if (pose == Pose::Stand) {
        const double radius = std::max(foot.Width * 0.58, ink.Width * 0.32);
        const double play =
            std::max(0.0, ink.Width * 0.55 - radius);  // How far it may follow a foot that is off centre.
        return ellipse(std::clamp(MiddleX(foot), MiddleX(ink) - play, MiddleX(ink) + play), Bottom(ink) - kShadowRise,
                       radius, R"(fill="#281020" fill-opacity=".2")");
    }
    if (pose == Pose::Swim) {
        return ellipse(MiddleX(ink), Bottom(ink) - ink.Height * kDraught, ink.Width * 0.56,
                       R"(fill="#FFF" fill-opacity=".3" stroke="#FFF" stroke-opacity=".6" stroke-width="2.5")");
    }
    return {};
}

double AnchorY(Pose pose, Box ink) {
    switch (pose) {
        case Pose::Stand:
        case Pose::Perch: return Bottom(ink);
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
    const Shape& shape = Measure(look.What.Object, spot.How);
    std::vector<Coat> coats;
    if (look.Paint.Main && shape.Colors.Main) coats.push_back({*shape.Colors.Main, *look.Paint.Main});
    if (look.Paint.Trim && shape.Colors.Trim) coats.push_back({*shape.Colors.Trim, *look.Paint.Trim});

    const double size = spot.Size * look.What.Share * kDensity;
    const double scale = size / std::max(shape.Ink.Width, shape.Ink.Height);
    const double anchorX = MiddleX(spot.How == Pose::Hang ? shape.Head : shape.Ink);
    const double anchorY = AnchorY(spot.How, shape.Ink);
    const int left = int(size * (1 + kSurround)), above = int(size * kSurround + (anchorY - shape.Ink.Y) * scale);
    const std::string elements = fmt::format(
        R"svg(<g transform="translate({} {}) scale({} {}) translate({} {})">{}{}</g>)svg", left, above,
        look.IsMirrored ? -scale : scale, scale, -anchorX, -anchorY, Underlay(spot.How, shape.Ink, shape.Foot),
        Clipped(Repaint(shape.Body, coats), spot.How == Pose::Swim ? anchorY : Art::kObjectSize));
    Image pixels = _art.Draw(Svg(2 * left, int(size * (1 + 2 * kSurround)), elements));
    return Cutout{std::move(pixels), ToPixels(spot.X) - left, ToPixels(spot.Y) - above}.Trimmed();
}

const ObjectPainter::Shape& ObjectPainter::Measure(const std::string& object, Pose pose) {
    const bool rests = pose == Pose::Stand || pose == Pose::Perch;
    const double turn = rests && _catalog.RestingTurns.contains(object) ? _catalog.RestingTurns.at(object) : 0;
    if (const auto known = _shapes.find({object, turn}); known != _shapes.end()) return known->second;

    std::string body = _catalog.Drawings.contains(object) ? _catalog.Drawings.at(object) : _art.Body(object, "object-");
    if (turn != 0) body = Turned(body, turn);
    const Image image = _art.Draw(Svg(Art::kObjectSize, Art::kObjectSize, body));
    const Box ink = image.Bounds(kInkAlpha);
    if (ink.Width == 0) Fail("the object \"{}\" is empty", object);
    const int band = ink.Height / kEndFraction + 1;
    const auto inkFrom = [&](int y) { return image.Crop({0, y, image.Width, band}).Bounds(kInkAlpha); };
    return _shapes[{object, turn}] = {.Body = std::move(body),
                                      .Ink = ink,
                                      .Head = inkFrom(ink.Y),
                                      .Foot = inkFrom(Bottom(ink) - band),
                                      .Colors = FindHues(image)};
}

}  // namespace keeneye::builder::pictures
