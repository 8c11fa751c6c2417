#include "game/home/estate/estate_surroundings.h"

#include <algorithm>

#include "engine/widgets/image.h"
#include "engine/widgets/shape.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

/// The colours along the top and the bottom edge of the landscape.
constexpr Color kSky = Color::Hex(0x3FA4F2), kLawn = Color::Hex(0x6DBE48);
constexpr float kOverlap = 2;  // Leaves no seam at any scale.
/// Canvas units, at most, over which the foot of the landscape fades into the lawn below it.
constexpr float kLongestFade = 320;

}  // namespace

EstateSurroundings::EstateSurroundings(const Image& backdrop)
    : _backdropSize(backdrop.Root().Size), _sprite(backdrop.Sprite) {}

void EstateSurroundings::Build() {
    Root().Add<Shape>("sky", {{}, anchor::Left, anchor::TopRight}, {}, kSky);
    Root().Add<Shape>("lawn", {{}, anchor::BottomLeft, anchor::Right}, {}, kLawn);
    for (const float side : {-1.f, 1.f}) {
        Root()
            .Add<Image>("mirrored", At(side * (_backdropSize.x - kOverlap), 0), _backdropSize, _sprite)
            .Root()
            .Scale.x = -1;
    }
    // Over the items that reach the foot of the landscape, under their signs.
    _fade = Root()
                .Add<Shape>("fade", At(0, -_backdropSize.y / 2).Pivoted(anchor::Bottom), {},
                            RoundedStyle{0, kLawn.WithAlpha(0), kLawn})
                .Root();
    _fade->SortingOrder = sorting::kEstateFade;
}

/// Only a window taller than the landscape shows its foot, and the fade grows with the lawn below it.
void EstateSurroundings::LateUpdate() {
    const float below = std::max(0.f, (Root().LocalRect().Size().y - _backdropSize.y) / 2);
    _fade->Size = {Root().LocalRect().Size().x, std::min(below, kLongestFade)};
    _fade->SetActive(below > 0);
}

}  // namespace keeneye
