/*
 * Builds one picture from a scene as a stack of layers, lowest first, and can redraw any part of
 * it with some layers replaced. The constructor draws the backdrop layers and fills each spot by
 * dice, then checks that no hole is left. Items remember the index of their layer, which is the
 * key that Draw expects in its replacements.
 */
#include "content_builder/pictures/arrangement.h"

#include <algorithm>
#include <cstdlib>

#include "content_builder/core/error.h"
#include "content_builder/pictures/geometry.h"

namespace keeneye::builder::pictures {
namespace {

constexpr Pixel kPaper{0xFF, 0xFF, 0xFF, 0xFF};

// When mirrored, x becomes kWidth - x, so the drawing stays within the picture.
Cutout DrawBackdrop(const std::string& elements, bool isMirrored, const Art& art) {
    const std::string turned = fmt::format(R"svg(<g transform="matrix({} 0 0 1 {} 0)">{}</g>)svg", isMirrored ? -1 : 1,
                                           isMirrored ? kWidth : 0, elements);
    return Cutout{art.Draw(Svg(kWidth, kHeight, turned), kDensity)}.Trimmed();
}

// Checks all choices, not just the one that is picked, so a misspelt name fails whatever the dice
// say.
void CheckChoices(const Spot& spot, const Catalog& catalog, const Art& art) {
    for (const Choice& choice : spot.Choices) {
        if (catalog.Drawings.contains(choice.Object) || art.Has(choice.Object)) continue;
        Fail("{}: there is no object \"{}\"", spot.Place, choice.Object);
    }
}

// Draw lays white paper under the layers, where a hole would pass for a white patch. The position
// is reported in scene units, not pixels.
void CheckCovered(const std::vector<Cutout>& layers) {
    constexpr int kHoleAlpha = 128;  // Where two shapes meet within a pixel, it is not quite opaque either.
    Image image(kWholePicture.Width, kWholePicture.Height);
    for (const Cutout& layer : layers) image.Draw(layer.Pixels, layer.X, layer.Y);
    const auto hole = std::ranges::find_if(image.Pixels, [](Pixel pixel) { return pixel.A < kHoleAlpha; });
    if (hole == image.Pixels.end()) return;
    const auto [y, x] = std::div(int(hole - image.Pixels.begin()), image.Width);
    Fail("the backdrop has a hole at {:.0f},{:.0f}", x / kDensity, y / kDensity);
}

}  // namespace

Arrangement::Arrangement(const Scene& scene, bool isMirrored, const Art& art, ObjectPainter& painter, Dice& dice) {
    for (const auto& layer : scene.Layers) {
        if (const auto* backdrop = std::get_if<std::string>(&layer)) {
            _layers.push_back(DrawBackdrop(*backdrop, isMirrored, art));
            continue;
        }
        Spot spot = std::get<Spot>(layer);
        CheckChoices(spot, scene.Objects, art);
        // The spot is a copy, so the scene stays as it was.
        if (isMirrored) spot.X = kWidth - spot.X;
        Look look{RarestChoice(spot, dice)};
        // What is fixed keeps the way it faces in the backdrop, since other things are placed to fit it.
        look.IsMirrored =
            !scene.Objects.Unmirrored.contains(look.What.Object) && (spot.IsFixed ? isMirrored : dice.Toss());
        if (scene.Objects.Paintable.contains(look.What.Object) && dice.Toss()) {
            look.Paint.Main = dice.Shuffled(Paints()).front();
        }
        // Must come before the layer is added, while the size is still the index that the layer
        // will get.
        _items.push_back({spot, look, _layers.size()});
        _layers.push_back(painter.Draw(spot, look));
    }
    CheckCovered(_layers);
}

// The least frequent choice wins, and shuffling first makes ties random: with two lamps, one vase
// and one clock shown, it is the vase or the clock. While the constructor runs, only the items
// placed so far count. The spot needs at least one choice.
Choice Arrangement::RarestChoice(const Spot& spot, Dice& dice) const {
    return std::ranges::min(dice.Shuffled(spot.Choices), {}, [&](const Choice& choice) {
        return std::ranges::count_if(_items, [&](const Item& item) { return item.Shown.What.Object == choice.Object; });
    });
}

// `area` is in pixels of the whole picture. An empty cutout as a replacement makes its layer
// vanish.
Image Arrangement::Draw(Box area, const Replacements& replacements) const {
    Image image(area.Width, area.Height, kPaper);
    for (size_t index = 0; index < _layers.size(); ++index) {
        const Cutout& layer = replacements.contains(index) ? replacements.at(index) : _layers[index];
        image.Draw(layer.Pixels, layer.X - area.X, layer.Y - area.Y);
    }
    return image;
}

}  // namespace keeneye::builder::pictures
