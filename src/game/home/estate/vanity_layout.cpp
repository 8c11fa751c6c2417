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
constexpr float kSignTapSize = 88;

Vec2 ReadPoint(const ComponentSource& source, const char* key) {
    const Json& point = source.Properties.at(key);
    return {point.at(0).get<float>(), point.at(1).get<float>()};
}

/// A hidden tap area above all the items.
Node& Sign(Node& item, std::string name, Vec2 position) {
    Node& sign = item.Add<VanityTapZone>(std::move(name), At(position.x, position.y), Vec2(kSignTapSize));
    sign.SortingOrder = sorting::kEstateSigns;
    sign.SetActive(false);
    return sign;
}

}  // namespace

Vanity::Vanity(const ComponentSource& source)
    : VanityType(source.Properties.at("vanityType").get<keeneye::VanityType>()),
      PopupOffset(ReadPoint(source, "popupOffset")),
      _direction(source.Properties.at("direction").get<VanityDirection>()),
      _size(source.Properties.value("size", VanitySize::SMALL)),
      _renderer(source.Properties.value("renderer", ShapeRendererType::SpriteRenderer)),
      _isFlat(source.Properties.value("flat", false)),
      _signPosition(ReadPoint(source, "sign")),
      _upgradeAnimation(source.Text("upgradeAnimation")),
      _upgradeTime(source.Properties.value("upgradeTime", kDefaultUpgradeTime)),
      _emmitValue(source.Properties.value("emmitValue", 0)) {}

void Vanity::Build() {
    Root().SortingOrder = _isFlat ? sorting::kEstateGround : sorting::kEstateItems;
    _spriteRenderer = Root().AddComponent<Image>();
    if (Node* zone = Root().Find("tap_zone")) _tapZoneButton = zone->AddComponent<VanityTapZone>();
    SFRK();
    if (_repairKit) _repairKit->Root().SortingOrder = sorting::kEstateUpgrade;

    _lock = Sign(Root(), "locked", _signPosition);
    Node& disc = _lock->Add<Shape>("disc", {}, Vec2(62), kit::Night.Bottom.WithAlpha(0.55f), kRound);
    kit::Icon(disc, "lock", At(0, 2), 42);

    _pointer = Sign(Root(), "pointer", _signPosition);
    Node& pin = kit::Icon(*_pointer, "estate_pointer", {}, 84);
    tween::MoveY(pin, 14, 0.6s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

void Vanity::SFRK() {
    for (const Node* child : Root().Children()) {
        if (auto* figure = child->Get<Skeleton>()) _repairKit = figure;
    }
}

}  // namespace keeneye
