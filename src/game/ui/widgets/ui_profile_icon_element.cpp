/*
 * Sizes a carousel cell by its distance from the middle, x = 0, whenever it has moved. One scale
 * decides everything: the cell's size, whether it sorts above its neighbours and whether it
 * reports itself. `Start` records the unscaled size that each later size is computed from.
 */
#include "game/ui/widgets/ui_profile_icon_element.h"

#include <algorithm>
#include <cmath>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

constexpr float kGrowthZone = 3 * kWorldUnit;               // To either side of the middle.
constexpr float kSelectedAbove = 0.8f, kRaisedFrom = 0.7f;  // Shares of the largest size.
constexpr float kMargin = 0.06f;
constexpr float kStill = 0.01f;

}  // namespace

void UIProfileIconElement::Build() {
    _icon = Root().Add<UIProfileIcon>("avatar", {.AnchorMin = Vec2(kMargin), .AnchorMax = Vec2(1 - kMargin)});
}

void UIProfileIconElement::Initialize(int id, std::function<void(UIProfileIconElement&)> onSelect,
                                      std::string resourceID, int orderInLayerOnSelect) {
    _id = id;
    _onSelect = std::move(onSelect);
    _resourceId = std::move(resourceID);
    _orderInLayerOnSelect = orderInLayerOnSelect;
    const ProfileData& profile = Entry::Content().Profile;
    SetIconSprite(id == 1 && profile.IconLoaded ? profile.IconSprite : kit::SpriteOf(_resourceId));
}

void UIProfileIconElement::SetIconSprite(SpritePtr sprite) {
    _icon->SetSprite(std::move(sprite));
}

void UIProfileIconElement::StayInLine() {
    // Clearing the sorting order alone would not last: the next move in `Update` would set it
    // again.
    _orderInLayerOnSelect = 0;
    Root().SortingOrder.reset();
}

void UIProfileIconElement::Update() {
    const Vec2 position = Root().WorldPosition();
    // Compares with the last position acted on, so slow creeping adds up until it counts. A cell
    // at rest does not report itself again.
    if (_lastPosition && Length(position - *_lastPosition) < kStill) return;
    _lastPosition = position;

    // Halfway out the scale is 1.35, a share of about 0.79: raised, if it has an order, but not
    // selected.
    const float scale = Lerp(SCALE_MAX_VALUE, SCALE_MIN_VALUE, std::min(std::abs(position.x) / kGrowthZone, 1.f));
    // The row is laid out again only when the size differs; cells beyond the growth zone keep the
    // smallest size and cost no rebuild.
    if (const Vec2 size = _initialSize * scale; std::exchange(Root().Size, size) != size) {
        if (auto* row = Root().Parent()->Get<LayoutGroup>()) row->Rebuild();
    }
    const float share = scale / SCALE_MAX_VALUE;
    Root().SortingOrder =
        share >= kRaisedFrom && _orderInLayerOnSelect > 0 ? std::optional(_orderInLayerOnSelect) : std::nullopt;
    if (share > kSelectedAbove && _onSelect) _onSelect(*this);
}

}  // namespace keeneye
