#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/core/image.h"

namespace keeneye::builder::pictures {

/// Brightness as the eye sees it, 0 to 255.
int Luma(Pixel color);

/// "#RRGGBB" or "#RRGGBBAA", made lighter (above zero) or darker by that many per cent.
std::string Shade(std::string_view color, double percent);

/// The average colours of an object's two largest families of hue. Greys belong to none.
struct Hues {
    std::optional<Pixel> Main;
    std::optional<Pixel> Trim;
};
Hues FindHues(const Image& image);

/// Turns one family of hue into another, keeping its highlights and shadows.
struct Coat {
    Pixel From, To;
};
std::string Repaint(std::string svg, const std::vector<Coat>& coats);

/// The colours that objects are painted in.
std::vector<Pixel> Paints();

/// Whether two colours differ in hue, and enough in brightness for someone who cannot tell the hues apart.
bool AreDistinct(Pixel a, Pixel b);

}  // namespace keeneye::builder::pictures
