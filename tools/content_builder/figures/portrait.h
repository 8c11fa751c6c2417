#pragma once

#include <string>

#include "content_builder/figures/figure.h"

namespace keeneye::builder {

/// One instant of a figure. Without an animation it is the setup pose.
struct Moment {
    std::string Skin;
    std::string Animation;
    double Time = 0;
};

/// Draws the figure for a contact sheet, with its origin on the pixel (x, y) and `zoom` pixels to the unit.
void DrawFigure(Image& canvas, const Figure& figure, const Moment& moment, double x, double y, double zoom = 1);

/// Draws a sprite for a contact sheet, with its middle on the pixel (x, y).
void DrawSprite(Image& canvas, const Image& sprite, double x, double y, double zoom);

}  // namespace keeneye::builder
