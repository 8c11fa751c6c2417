/*
 * Lays out the list popup as a card with a close button, a shelf of item tiles and a strip of
 * grades, both scrolling sideways.
 */
#include "engine/widgets/scroll_view.h"
#include "game/home/estate/ui_vanity_item_upgrade.h"
#include "game/home/estate/ui_vanity_list_popup.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIVanityListPopup::Build() {
    constexpr auto kAcross = ScrollView::Axis::Horizontal;
    auto& card = kit::Card(Root(), {1600, 860});
    kit::Ribbon(card, "estate_list");
    _closeButton = kit::CloseButton(card);

    LayoutGroup::Rules tiles = Row(16);
    tiles.Padding = {16, 22};
    Node& well = kit::Well(card, "shelf", At(0, 206), {1520, 290});
    _vanityItemsScrollRect = well.Add<ScrollView>("items", Stretch(8, 0, 8, 0), {}, kAcross, tiles);
    // The height comes from the grade row itself, so the strip follows if the row's size changes.
    _vanityItemUpgradesScrollRect =
        card.Add<ScrollView>("grades", At(0, -176), {1520, UIVanityItemUpgrade::kSize.y}, kAcross, Row(28));
}

}  // namespace keeneye
