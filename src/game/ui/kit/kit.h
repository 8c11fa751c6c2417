#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/shape.h"
#include "game/ui/buttons.h"
#include "game/ui/kit/palette.h"
#include "game/ui/kit/plate.h"
#include "game/ui/localized_text.h"
#include "game/ui/ui_progress_bar.h"

namespace keeneye {
class Dropdown;
class InputField;
}  // namespace keeneye

/// The pieces that every screen and popup is built from. Each call adds one to `parent` and answers the part that its
/// owner will want to keep. A `key` is a localisation key, and may be left out for a text that code sets.
namespace keeneye::kit {

// Surfaces.

/// The night gradient over the whole parent. It catches the pointer.
Shape& Backdrop(Node& parent);
/// Darkens, and catches the pointer for, all that lies beneath.
Shape& Dim(Node& parent);
/// The body of a popup: a dim, and on it a cream card that pops in whenever it is shown.
Node& Card(Node& popup, Vec2 size);
Plate& Panel(Node& parent, std::string name, const Palette& palette, const Place& place, Vec2 size,
             std::optional<float> radius = {});
/// A darker hollow in a card, to hold a list or a figure.
Shape& Well(Node& parent, std::string name, const Place& place, Vec2 size);
/// A slowly turning sunburst behind a prize.
Image& Rays(Node& parent, const Place& place, float size, Color tint = kGold.WithAlpha(0.5f));
/// An hourglass that turns over and over, named "sending": what the player asked for is on its way.
Image& Hourglass(Node& parent, const Place& place, float size);

// Texts and pictures.

LocalizedText& Text(Node& parent, std::string name, const Place& place, Vec2 size, const TextStyle& style,
                    std::string_view key = {});
/// The title across the top edge of a card.
LocalizedText& Ribbon(Node& card, std::string_view key = {}, const Palette& palette = Violet);
/// The sprite of that resource id, or null with a logged error.
SpritePtr SpriteOf(std::string_view id);
/// Named after its sprite, which is fitted into a square. An empty id leaves the sprite to be set later.
Image& Icon(Node& parent, std::string_view spriteId, const Place& place, float size);
/// A dark pill with an icon on its left end and a number in it.
LocalizedText& Counter(Node& parent, std::string name, std::string_view spriteId, const Place& place, float width);
UIProgressBar& ProgressBar(Node& parent, const Place& place, float width, const Palette& palette = Yellow,
                           ProgressBarType type = ProgressBarType::FILL_IMAGE);

// Controls.

/// A plate with a caption, and an icon beside it if one is named.
Node& ButtonFace(Node& parent, std::string name, const Palette& palette, const Place& place, Vec2 size,
                 std::string_view key = {}, std::string_view spriteId = {});
/// A square plate with only an icon.
Node& IconFace(Node& parent, std::string name, const Palette& palette, const Place& place, float size,
               std::string_view spriteId);

template <class T = SimpleButton>
T& Button(Node& parent, std::string name, const Palette& palette, const Place& place, Vec2 size,
          std::string_view key = {}, std::string_view spriteId = {}) {
    return ButtonFace(parent, std::move(name), palette, place, size, key, spriteId).AddComponent<T>();
}

template <class T = SimpleButton>
T& IconButton(Node& parent, std::string name, const Palette& palette, const Place& place, float size,
              std::string_view spriteId) {
    return IconFace(parent, std::move(name), palette, place, size, spriteId).AddComponent<T>();
}

/// The red cross, named "close", on the top right corner of a card.
SimpleButton& CloseButton(Node& card);
/// A cream square with an icon and a caption on its lower edge, as on the main screen.
SimpleButton& Tile(Node& parent, std::string name, const Place& place, std::string_view spriteId,
                   std::string_view key = {});

/// The caption and the icon of a button or a tile.
LocalizedText& Caption(const Node& button);
Image& IconOf(const Node& button);
/// Gives a button, with its caption, another palette.
void Recolor(const Node& button, const Palette& palette);

InputField& Input(Node& parent, std::string name, const Place& place, Vec2 size, std::string_view placeholderKey = {},
                  bool multiline = false);
Dropdown& Choice(Node& parent, std::string name, const Place& place, Vec2 size, int columns = 1);

// Motion.

/// Swells a node and lets it settle again, taking `eachWay` for both.
Tween Pulse(Node& node, Action onPeak = nullptr, float scale = 1.05f, Seconds eachWay = 0.2s);

}  // namespace keeneye::kit
