/*
 * Draws posed figures in software for contact sheets, with Cairo used only for its matrices.
 * DrawFigure works out a matrix for each bone from that of its parent, adding what Sample reads
 * from the animation to the setup pose. It then walks the slots in order, so later ones cover
 * earlier ones, and paints the attachment that each shows. Paint goes over the canvas pixels and
 * maps each back into the sprite, where Interpolate mixes the nearest pixels. Find lets all of
 * this treat missing tracks and skins as null.
 */
#include "content_builder/figures/portrait.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <cairo.h>

namespace keeneye::builder {
namespace {

using Matrix = cairo_matrix_t;
using Values = std::vector<double>;

/// The member at the end of the path, or null.
const Json& Find(const Json& root, std::initializer_list<std::string> path) {
    // Once a key is missing, the rest of the path is looked up in this null, which contains
    // nothing, so the result stays null.
    static const Json kAbsent;
    const Json* value = &root;
    for (const std::string& key : path) value = value->contains(key) ? &value->at(key) : &kAbsent;
    return *value;
}

// `values` gives both the result when there are no keys and the number of values to read from each
// key. Between [0, 0] and [1, 30] at time 0.25, linear keys give 7.5. Otherwise the share is eased
// to 0.15625, which gives about 4.7.
Values Sample(const Json& keys, double time, bool linear, Values values) {
    if (keys.empty()) return values;
    size_t to = 0;
    while (to + 1 < keys.size() && keys[to][0] <= time) ++to;
    const Json& from = keys[to > 0 ? to - 1 : 0];
    const double span = keys[to][0].get<double>() - from[0].get<double>();
    // Before the first key both ends are the same key, so the span is 0 and that key's values
    // hold. After the last key the share stops at 1.
    double share = span > 0 ? std::min((time - from[0].get<double>()) / span, 1.0) : 1;
    if (!linear) share = share * share * (3 - 2 * share);
    for (size_t at = 0; at < values.size(); ++at)
        values[at] = std::lerp(from[at + 1].get<double>(), keys[to][at + 1].get<double>(), share);
    return values;
}

/// Moves to the position and rotation of a bone or an attachment, with what an animation adds to them.
void Enter(Matrix& matrix, const Json& setup, const Values& shift = {0, 0}, double turn = 0) {
    const Values position = setup.value("position", Values{0, 0});
    // The move comes before the turn, so an animated shift follows the parent's axes and not the
    // bone's own.
    cairo_matrix_translate(&matrix, position[0] + shift[0], position[1] + shift[1]);
    cairo_matrix_rotate(&matrix, (setup.value("rotation", 0.0) + turn) * std::numbers::pi / 180);
}

Pixel Interpolate(const Image& sprite, double x, double y, double opacity) {
    const int left = int(std::floor(x - 0.5)), top = int(std::floor(y - 0.5));
    double red = 0, green = 0, blue = 0, alpha = 0;
    for (int row = std::max(top, 0); row < std::min(top + 2, sprite.Height); ++row) {
        for (int column = std::max(left, 0); column < std::min(left + 2, sprite.Width); ++column) {
            const Pixel pixel = sprite.At(column, row);
            // Pixel centres lie at halves, so x = 1.0 takes half of column 0 and half of column 1.
            // Weighting by alpha keeps the colour of clear pixels out: opaque red beside a clear
            // pixel stays pure red at alpha 128. Neighbours beyond the edge count as clear.
            const double weight = (1 - std::abs(x - 0.5 - column)) * (1 - std::abs(y - 0.5 - row)) * pixel.A;
            red += pixel.R * weight;
            green += pixel.G * weight;
            blue += pixel.B * weight;
            alpha += weight;
        }
    }
    if (alpha <= 0) return {};
    const auto byte = [](double value) { return uint8_t(std::lround(value)); };
    return {byte(red / alpha), byte(green / alpha), byte(blue / alpha), byte(alpha * opacity)};
}

/// `matrix` leads from the sprite's pixels, counted from its middle, to the canvas.
void Paint(Image& canvas, const Image& sprite, Matrix matrix, double opacity) {
    // Half the sides of the upright box around the transformed sprite. A sprite of 100 by 40
    // turned by 90 degrees reaches 20 across and 50 down.
    const double reachX = (std::abs(matrix.xx) * sprite.Width + std::abs(matrix.xy) * sprite.Height) / 2;
    const double reachY = (std::abs(matrix.yx) * sprite.Width + std::abs(matrix.yy) * sprite.Height) / 2;
    // The corner must be worked out before the inversion, which overwrites the matrix.
    const int left = int(std::floor(matrix.x0 - reachX)), top = int(std::floor(matrix.y0 - reachY));
    if (cairo_matrix_invert(&matrix) != CAIRO_STATUS_SUCCESS) return;  // Scaled to nothing.
    Image layer(int(2 * reachX) + 2, int(2 * reachY) + 2);
    for (int row = 0; row < layer.Height; ++row) {
        for (int column = 0; column < layer.Width; ++column) {
            double x = left + column + 0.5, y = top + row + 0.5;
            cairo_matrix_transform_point(&matrix, &x, &y);
            layer.At(column, row) = Interpolate(sprite, x + sprite.Width / 2.0, y + sprite.Height / 2.0, opacity);
        }
    }
    canvas.Draw(layer, left, top);
}

}  // namespace

void DrawFigure(Image& canvas, const Figure& figure, const Moment& moment, double x, double y, double zoom) {
    const Json& animation = Find(figure.Skeleton, {"animations", moment.Animation});
    const auto sample = [&](std::initializer_list<std::string> track, Values atRest) {
        return Sample(Find(animation, track), moment.Time, Find(animation, {"linear"}) == true, std::move(atRest));
    };

    // The empty name stands for the canvas, as the parent of bones that name none. Its negative y
    // scale turns y up for the whole skeleton.
    std::map<std::string, Matrix> bones{{"", {zoom, 0, 0, -zoom, x, y}}};
    for (const Json& bone : figure.Skeleton["bones"]) {
        const std::string name = bone["name"];
        Matrix matrix = bones.at(bone.value("parent", ""));
        Enter(matrix, bone, sample({"bones", name, "translate"}, {0, 0}), sample({"bones", name, "rotate"}, {0})[0]);
        const Values scale = sample({"bones", name, "scale"}, {1, 1});
        const Values setupScale = bone.value("scale", Values{1, 1});
        // The scale goes into the stored matrix, so child bones and attachments inherit it.
        cairo_matrix_scale(&matrix, setupScale[0] * scale[0], setupScale[1] * scale[1]);
        bones[name] = matrix;
    }

    for (const Json& slot : figure.Skeleton["slots"]) {
        const std::string name = slot["name"];
        std::string shown = slot.value("attachment", "");
        // Attachments switch without blending: the last key at or before the moment wins, and
        // before the first key the setup attachment stays.
        for (const Json& key : Find(animation, {"slots", name, "attachment"})) {
            if (key[0] <= moment.Time) shown = key[1];
        }
        Json attachment = Find(figure.Skeleton, {"skins", moment.Skin, name, shown});
        // What the chosen skin lacks is taken from the skin "default". If that lacks it too, the
        // slot is left out.
        if (attachment.is_null()) attachment = Find(figure.Skeleton, {"skins", "default", name, shown});
        if (attachment.is_null()) continue;

        const Image& sprite = figure.Sprites.at(attachment["sprite"]);
        const Values size = attachment["size"];
        Matrix matrix = bones.at(slot["bone"]);
        Enter(matrix, attachment);
        // This brings the sprite from pixels to its size in units, and the minus undoes the flip
        // of the canvas matrix, as sprite rows run down.
        cairo_matrix_scale(&matrix, size[0] / sprite.Width, -size[1] / sprite.Height);
        Paint(canvas, sprite, matrix, sample({"slots", name, "alpha"}, {1})[0]);
    }
}

void DrawSprite(Image& canvas, const Image& sprite, double x, double y, double zoom) {
    Paint(canvas, sprite, {zoom, 0, 0, zoom, x, y}, 1);
}

}  // namespace keeneye::builder
