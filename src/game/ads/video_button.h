#pragma once

#include "game/ui/kit/kit.h"

namespace keeneye {

/// Whether the server still pays for a video today. Every offer of a video goes when it does not.
bool HasVideosLeft();
/// How many coins a video pays, such as "+15".
std::string VideoRewardText();
/// A green button with that text. Its owner binds it.
SimpleButton& VideoButton(Node& parent, std::string name, const Place& place, Vec2 size, std::string_view spriteId);

}  // namespace keeneye
