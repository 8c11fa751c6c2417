/*
 * Reads an item's settings from its component source and builds the nodes it works with: the image
 * for its look, a tap zone if the asset has a place for one, and the lock and pointer signs. Both
 * signs start hidden, and Refresh decides when they show. Build has to run before Initialize,
 * which gathers the tap zones made here and refreshes the signs.
 */
#include "engine/assets/component_types.h"
#include "engine/core/json.h"
#include "engine/skeleton/skeleton.h"
#include "game/home/estate/vanity.h"
#include "game/home/estate/vanity_tap_zone.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

constexpr double kDefaultUpgradeTime = 3;
// Larger than the disc of 62 and the pin of 84 drawn in it, so a tap slightly off the picture
// still counts.
constexpr float kSignTapSize = 88;

template <class T>
T ReadOr(const ComponentSource& source, std::string_view key, T value) {
    // The fallback is itself the variable read into, so it survives when the source lacks the key.
    json::Read(source.Properties, key, value);
    return value;
}

/// A hidden tap area above all the items.
Node& Sign(Node& item, std::string name, Vec2 position) {
    Node& sign = item.Add<VanityTapZone>(std::move(name), At(position.x, position.y), Vec2(kSignTapSize));
    sign.SortingOrder = sorting::kEstateSigns;
    sign.SetActive(false);
    return sign;
}

}  // namespace

// The type, popup offset, direction and sign position are required; size, renderer, flatness,
// upgrade time and particle rate have fallbacks.
Vanity::Vanity(const ComponentSource& source)
    : VanityType(json::As<keeneye::VanityType>(source.Properties.at("vanityType"))),
      PopupOffset(json::As<Vec2>(source.Properties.at("popupOffset"))),
      _direction(json::As<VanityDirection>(source.Properties.at("direction"))),
      _size(ReadOr(source, "size", VanitySize::SMALL)),
      _renderer(ReadOr(source, "renderer", ShapeRendererType::SpriteRenderer)),
      _isFlat(ReadOr(source, "flat", false)),
      _signPosition(json::As<Vec2>(source.Properties.at("sign"))),
      _upgradeAnimation(source.Text("upgradeAnimation")),
      _upgradeTime(ReadOr(source, "upgradeTime", kDefaultUpgradeTime)),
      _emmitValue(ReadOr(source, "emmitValue", 0)) {}

void Vanity::Build() {
    Root().SortingOrder = _isFlat ? sorting::kEstateGround : sorting::kEstateItems;
    _spriteRenderer = Root().AddComponent<Image>();
    // The zone is optional. StartParticles and Highlight check for it before they use it.
    if (Node* zone = Root().Find("tap_zone")) _tapZoneButton = zone->AddComponent<VanityTapZone>();
    SFRK();
    if (_repairKit) _repairKit->Root().SortingOrder = sorting::kEstateUpgrade;

    _lock = Sign(Root(), "locked", _signPosition);
    Node& disc = _lock->Add<Shape>("disc", {}, Vec2(62), kit::Night.Bottom.WithAlpha(0.55f), kRound);
    kit::Icon(disc, "lock", At(0, 2), 42);

    _pointer = Sign(Root(), "pointer", _signPosition);
    Node& pin = kit::Icon(*_pointer, "estate_pointer", {}, 84);
    // Only the picture bobs; the sign around it, which takes the taps, stays where it is.
    tween::MoveY(pin, 14, 0.6s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

// Looks at direct children only. If none has a skeleton, `_repairKit` stays unset and
// PlayUpgradeAnimation runs on timers instead.
void Vanity::SFRK() {
    for (const Node* child : Root().Children()) {
        if (auto* figure = child->Get<Skeleton>()) _repairKit = figure;
    }
}

}  // namespace keeneye
