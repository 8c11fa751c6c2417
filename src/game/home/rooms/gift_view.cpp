/*
 * Shows a present in a room together with its shadow, and can highlight it for a while.
 */
#include "game/home/rooms/gift_view.h"

#include "engine/assets/component_types.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/widgets/shape.h"
#include "game/ui/kit/palette.h"

namespace keeneye {

// Both properties are required: at throws when one is missing.
GiftView::GiftView(const ComponentSource& source)
    : GiftId(json::As<int>(source.Properties.at("giftId"))), GirlId(json::As<int>(source.Properties.at("girlId"))) {}

void GiftView::Build() {
    // The shadow is a sibling, so that it stays on the floor.
    _shadow = Root().Parent()->Find(Format("shadow_{0}", GiftId));
    _highlight = Root().Add<Shape>("highlight", Stretch(-16), {}, kit::kGold, 28.f, 8.f).Root();
    _highlight->SetActive(false);
}

// With isOnlyMain the present shows without its shadow; hiding hides both.
void GiftView::SetActive(bool isActive, bool isOnlyMain) {
    Root().SetActive(isActive);
    if (_shadow) _shadow->SetActive(isActive && !isOnlyMain);
}

Routine GiftView::OnHighlight(Seconds duration) {
    // After the wait only this local reference is used, so resuming does not read the view's
    // members.
    const Ref<Node> highlight = _highlight;
    highlight->SetActive(true);
    co_await Wait(duration);
    if (highlight) highlight->SetActive(false);
}

}  // namespace keeneye
