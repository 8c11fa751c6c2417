#pragma once

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

/// A green button that says how many coins a video pays. Its owner binds it.
inline SimpleButton& VideoButton(Node& parent, std::string name, const Place& place, Vec2 size,
                                 std::string_view spriteId) {
    auto& button = kit::Button(parent, std::move(name), kit::Green, place, size, {}, spriteId);
    kit::Caption(button).SetText(Format("+{0}", Entry::Content().Balance.CoinsForVideoReward));
    return button;
}

}  // namespace keeneye
