/*
 * Turns SVG documents into trimmed bitmaps that remember where their ink lay. DrawCutout renders
 * at kCutoutDensity pixels per unit, finds the ink and uses the corner of the viewBox to put its
 * middle back into canvas units. SvgOfArea and InnerSvg wrap and unwrap documents as plain text,
 * without parsing them, and Point rounds the pairs that go into JSON.
 */
#include "content_builder/figures/cutout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

constexpr int kMargin = 2;  // Clear pixels around the ink, so that a turned part has smooth edges.

std::pair<double, double> TopLeftOf(std::string_view svg) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    const size_t at = svg.find(kAttribute);
    if (at == svg.npos) Fail("bad SVG: it has no viewBox");
    std::string numbers(svg.substr(at + kAttribute.size(), 64));
    std::ranges::replace(numbers, ',', ' ');
    double left = 0, top = 0;
    if (!(std::istringstream(numbers) >> left >> top)) Fail("bad SVG: its viewBox cannot be read");
    return {left, top};
}

}  // namespace

Json Cutout::Size() const {
    return Point(Picture.Width / kCutoutDensity, Picture.Height / kCutoutDensity);
}

Cutout DrawCutout(const Art& art, std::string_view svg) {
    const auto [left, top] = TopLeftOf(svg);
    const Image whole = art.Draw(svg, kCutoutDensity);
    const Box ink = whole.Bounds();
    if (ink.Width == 0) Fail("nothing is drawn inside the viewBox");
    // The drawing has y down and the result y up, hence the minus signs. With a viewBox that
    // starts at x = -10, ink from pixel 3 that is 6 wide has its middle at -10 + 6 / 1.5 = -6.
    return {left + (ink.X + ink.Width / 2.0) / kCutoutDensity, -top - (ink.Y + ink.Height / 2.0) / kCutoutDensity,
            whole.Crop({ink.X - kMargin, ink.Y - kMargin, ink.Width + 2 * kMargin, ink.Height + 2 * kMargin})};
}

std::string SvgOfArea(double left, double top, double width, double height, std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)", left, top, width,
                       height, body);
}

std::string_view InnerSvg(std::string_view svg) {
    // Without an opening tag the inner search gives npos, and a search from there also gives npos,
    // so the check below covers both.
    const size_t open = svg.find('>', svg.find("<svg"));
    const size_t close = svg.rfind("</svg>");
    if (open == svg.npos || close == svg.npos || close < open) Fail("bad SVG: it has no <svg> element");
    return svg.substr(open + 1, close - open - 1);
}

Json Point(double x, double y) {
    return {std::round(x * 100) / 100, std::round(y * 100) / 100};
}

}  // namespace keeneye::builder
