#pragma once

#include "engine/scene/graphic.h"
#include "game/ui/kit/palette.h"

namespace keeneye::kit {

/// The rounded slab that buttons, cards and titles are made of. Its face fills the node's rectangle; the lip and the
/// shadow hang below it.
class Plate final : public Graphic {
public:
    /// Without a radius it takes one that suits its size.
    explicit Plate(const Palette& colors, std::optional<float> radius = {}) : Colors(colors), Radius(radius) {}

    /// How far below the face its shadow reaches.
    static constexpr float kShadowDrop = 15;

    Palette Colors;
    std::optional<float> Radius;

protected:
    void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace keeneye::kit
