/*
 * Finds the main hues of an image and recolours SVG text. Both work on hue, chroma and lightness,
 * where a family is every tone with enough chroma within a few degrees of one hue. FindHues
 * averages families of pixels; such an average can serve as the From of a Coat, which Repaint
 * applies to the colour values in a drawing's source. Shade works apart from this, by mixing a
 * colour with a light or a dark one.
 */
#include "content_builder/pictures/paint.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "content_builder/core/error.h"

namespace keeneye::builder::pictures {
namespace {

constexpr Pixel kLight{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Pixel kDark{0x24, 0x10, 0x26, 0xFF};  // Shadows that lean to violet look less muddy than black ones.
constexpr double kFamilyReach = 24;             // Degrees of hue to either side.
constexpr double kGreyChroma = 0.12;
constexpr int kDistinctLuma = 45;

struct Hsl {
    double Hue, Chroma, Lightness;

    // Needs a colour with chroma: at lightness 0 or 1 the divisor is zero.
    double Saturation() const { return Chroma / (1 - std::abs(2 * Lightness - 1)); }
};

Hsl ToHsl(Pixel color) {
    const double r = color.R / 255.0, g = color.G / 255.0, b = color.B / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), chroma = high - low;
    if (chroma == 0) return {0, 0, high};
    // Adding 6 keeps reds that lean to violet above zero; the fmod below brings pure red from 360
    // back to 0.
    const double sixth = high == r ? (g - b) / chroma + 6 : high == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    return {std::fmod(sixth * 60, 360), chroma, (high + low) / 2};
}

Pixel FromHsl(double hue, double saturation, double lightness) {
    const auto channel = [&](int offset) {
        const double k = std::fmod(offset + hue / 30, 12);
        const double reach = saturation * std::min(lightness, 1 - lightness);
        return uint8_t(std::lround(255 * (lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0))));
    };
    return {channel(0), channel(8), channel(4), 0xFF};
}

double HueDistance(double a, double b) {
    // The remainder lies between -180 and 180, so hues of 350 and 10 are 20 apart, not 340.
    return std::abs(std::remainder(a - b, 360));
}

bool InFamily(const Hsl& color, double hue) {
    return color.Chroma > kGreyChroma && HueDistance(color.Hue, hue) <= kFamilyReach;
}

/// Reads "RGB" or "RRGGBB".
std::optional<Pixel> ParseDigits(std::string_view digits) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    // A stray character stops the parser before the end. Eight digits can parse but match neither
    // length below, so a colour with alpha gives nothing.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    if (digits.size() == 6) return Pixel{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 0xFF};
    if (digits.size() != 3) return {};
    // Doubles each digit, as 17 is 0x11: "F80" becomes FF8800.
    return Pixel{uint8_t((value >> 8) * 17), uint8_t((value >> 4 & 15) * 17), uint8_t((value & 15) * 17), 0xFF};
}

std::string Digits(Pixel color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.R, color.G, color.B);
}

Pixel Apply(const Coat& coat, const Hsl& color) {
    constexpr double kDarkest = 0.12, kLightest = 0.94;
    const Hsl from = ToHsl(coat.From), to = ToHsl(coat.To);
    // Scales saturation and shifts lightness by the step between the two average colours. If the
    // coat goes from lightness 0.5 to 0.4, a highlight of 0.8 becomes 0.7.
    return FromHsl(to.Hue, std::min(1.0, color.Saturation() * to.Saturation() / from.Saturation()),
                   std::clamp(color.Lightness + to.Lightness - from.Lightness, kDarkest, kLightest));
}

/// Takes the largest family out of `colors` and gives its average.
std::optional<Pixel> TakeLargestFamily(std::vector<Pixel>& colors) {
    if (colors.empty()) return {};
    constexpr int kStep = 10;  // Degrees.
    std::array<int, 360 / kStep> counts{};
    for (Pixel color : colors) ++counts[int(ToHsl(color).Hue) / kStep];
    const double hue = (double(std::ranges::max_element(counts) - counts.begin()) + 0.5) * kStep;

    int r = 0, g = 0, b = 0, count = 0;
    for (Pixel color : colors) {
        if (!InFamily(ToHsl(color), hue)) continue;
        r += color.R, g += color.G, b += color.B, ++count;
    }
    // Clears twice the reach, so that the next call finds another hue and not the rim of this
    // family.
    std::erase_if(colors, [&](Pixel color) { return HueDistance(ToHsl(color).Hue, hue) <= 2 * kFamilyReach; });
    // The count is above zero only because the caller has removed the greys: colours in the
    // fullest bin are then within 5 degrees of the hue and belong to the family.
    return Pixel{uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), 0xFF};
}

}  // namespace

int Luma(Pixel color) {
    return (299 * color.R + 587 * color.G + 114 * color.B) / 1000;
}

std::string Shade(std::string_view color, double percent) {
    const auto from = color.size() == 7 || color.size() == 9 ? ParseDigits(color.substr(1, 6)) : std::nullopt;
    if (!from) Fail("\"{}\" is not a colour", color);
    const Pixel to = percent > 0 ? kLight : kDark;
    const double share = std::min(std::abs(percent) / 100, 1.0);
    // At 50 per cent lighter, a channel of 128 goes to 191.5, which rounds to 192.
    const auto mix = [&](int a, int b) { return uint8_t(std::lround(a + (b - a) * share)); };
    return fmt::format("#{}{}", Digits({mix(from->R, to.R), mix(from->G, to.G), mix(from->B, to.B)}), color.substr(7));
}

Hues FindHues(const Image& image) {
    std::vector<Pixel> colors = image.Pixels;
    std::erase_if(colors, [](Pixel color) { return color.A < 0xFF || ToHsl(color).Chroma <= kGreyChroma; });
    // Braced initialisers run in order, so Trim is taken from what Main has left.
    return {.Main = TakeLargestFamily(colors), .Trim = TakeLargestFamily(colors)};
}

std::string Repaint(std::string svg, const std::vector<Coat>& coats) {
    constexpr std::string_view kOpening = "=\"#";
    for (size_t at = svg.find(kOpening); at != svg.npos; at = svg.find(kOpening, at)) {
        at += kOpening.size();
        const size_t length = svg.find('"', at) - at;
        const auto color = ParseDigits(std::string_view(svg).substr(at, length));
        // Passes over values that are not three or six hex digits, such as a reference to an id.
        if (!color) continue;
        const Hsl hsl = ToHsl(*color);
        const auto coat = std::ranges::find_if(coats, [&](const Coat& c) { return InFamily(hsl, ToHsl(c.From).Hue); });
        // The first matching coat wins. The search goes on from this value, so a new colour is not
        // painted again by another coat.
        if (coat != coats.end()) svg.replace(at, length, Digits(Apply(*coat, hsl)));
    }
    return svg;
}

std::vector<Pixel> Paints() {
    return {{0xE0, 0x35, 0x35, 0xFF}, {0xFF, 0x94, 0x2E, 0xFF}, {0xFF, 0xD2, 0x3C, 0xFF},
            {0x3F, 0xAE, 0x49, 0xFF}, {0x2C, 0xC4, 0xB8, 0xFF}, {0x6C, 0xC8, 0xFA, 0xFF},
            {0x2A, 0x62, 0xD0, 0xFF}, {0x86, 0x45, 0xCC, 0xFF}, {0xFF, 0x86, 0xB8, 0xFF}};
}

bool AreDistinct(Pixel a, Pixel b) {
    return std::abs(Luma(a) - Luma(b)) >= kDistinctLuma && HueDistance(ToHsl(a).Hue, ToHsl(b).Hue) > 2 * kFamilyReach;
}

}  // namespace keeneye::builder::pictures
