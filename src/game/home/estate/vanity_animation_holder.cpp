/*
 * Remembers the drawing order of each graphic in a template look and shifts them all by the same
 * amount, so the parts keep their order among themselves.
 */
#include "game/home/estate/vanity_animation_holder.h"

#include "engine/scene/graphic.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {

void VanityAnimationHolder::Awake() {
    // Collected once, so a graphic added later is not raised.
    for (const Graphic* part : Root().GetAllInChildren<Graphic>()) {
        _renderers.emplace_back(part->Root());
        _initialOrders.push_back(part->Root().SortingOrder.value_or(sorting::kEstateItems));
    }
}

void VanityAnimationHolder::Hightlight(bool isHighlight, int order, bool /*withShadow*/) {
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        _renderers[i]->SortingOrder = _initialOrders[i] + (isHighlight ? order : 0);
    }
}

}  // namespace keeneye
