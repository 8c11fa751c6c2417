#pragma once

#include <string>
#include <string_view>

#include "content_builder/core/art.h"
#include "content_builder/core/source.h"

namespace keeneye::builder {

/// Pixels per canvas unit of figures and presents.
constexpr double kCutoutDensity = 1.5;

/// A drawing trimmed to its ink, which remembers where the ink was.
struct Cutout {
    /// Canvas units.
    Json Size() const;
    /// From the origin of the drawing, in canvas units with y up.
    double MiddleX = 0, MiddleY = 0;
    Image Picture;
};

/// Draws a document with a viewBox in canvas units. Fails when nothing comes out.
Cutout DrawCutout(const Art& art, std::string_view svg);

/// A document that shows that area of `body`.
std::string SvgOfArea(double left, double top, double width, double height, std::string_view body);

/// What stands between a document's `<svg>` tags.
std::string_view InnerSvg(std::string_view svg);

/// To a hundredth of a unit, which keeps the files short.
Json Point(double x, double y);

}  // namespace keeneye::builder
