/*
 * Draws a league's arms with its number on top, both sized from the node's width, so one component
 * serves small tiles and large scenes.
 */
#include "game/home/league/league_emblem.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void LeagueEmblem::Build() {
    const float size = Root().Size.x;
    _arms = kit::Icon(Root(), {}, {}, size);
    _number = kit::Text(Root(), "level", At(0, -0.02f * size), Vec2(0.36f, 0.4f) * size,
                        kit::Light(0.27f * size, kit::Night.Bottom));
}

void LeagueEmblem::Show(int order) {
    constexpr int kEmblems = 10;
    // Order 12 shows emblem 10 with the number 12; order 0 shows emblem 1 without a number.
    _arms->Sprite = kit::SpriteOf(Format("league_emblem_{0}", std::clamp(order, 1, kEmblems)));
    _number->SetText(order > 0 ? std::to_string(order) : "");
}

}  // namespace keeneye
