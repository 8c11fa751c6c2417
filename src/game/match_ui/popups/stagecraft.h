#pragma once

#include <string_view>

#include "game/ui/kit/kit.h"

namespace keeneye {
class Skeleton;
}

/// What the popups of a match dress their stage with, beyond the kit.
namespace keeneye::stagecraft {

/// The heights at which the full-screen popups tell what is played next, one below the other.
inline constexpr Place kConditionsPlace = At(0, -236), kPictureRowsPlace = At(0, -340), kCountdownPlace = At(0, -444);

/// A full-screen backdrop in those colours, lit by a slow sunburst.
Node& Arena(Node& parent, std::string name, const kit::Palette& palette = kit::Night, Color light = kit::Violet.Top);
/// The title at the top of a full-screen popup, in capitals.
LocalizedText& Banner(Node& parent, std::string_view key = {}, const kit::Palette& palette = kit::Violet);
/// A dark pill with an icon, a caption and a number. Answers the number.
LocalizedText& Condition(Node& row, std::string name, std::string_view spriteId, std::string_view key);
/// A plate that stretches to any size, from the sprite of that id.
Image& Cell(Node& parent, std::string_view spriteId);
/// A copy of the cut-out figure of that id. Throws when there is none.
Skeleton& Figure(Node& parent, const std::string& id, Vec2 position, float scale = 1);
/// Bursts from the parent's middle whenever it is shown, and then keeps drifting down over the screen.
Node& Confetti(Node& parent);
/// Lets a node spring up from nothing.
Tween SpringUp(Node& node, Seconds delay);

}  // namespace keeneye::stagecraft
