/*
 * Builds the nodes that OnInit fills: a stage that clips its rays and holds the shopkeeper beside
 * the column of rewards, and around it the title, price, timer and discount badge.
 */
#include "game/shop/price_tag.h"
#include "game/shop/shop_cards.h"
#include "game/shop/ui_promo_discount.h"
#include "game/shop/ui_promo_popup.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIPromoPopup::Build() {
    Node& card = kit::Card(Root(), {1060, 880});
    Node& stage = card.Add<Shape>("stage", At(0, 66), {980, 596}, RoundedStyle{36, kit::Blue.Top, kit::Blue.Bottom});
    stage.Clips = true;
    kit::Rays(stage, {}, 1150, kWhite.WithAlpha(0.3f));
    _titleText = kit::Ribbon(card);
    _closeButton = kit::CloseButton(card);

    Node& row = stage.Add<LayoutGroup>("row", Stretch(), {}, Row(0, anchor::Bottom));
    _mollyTransform = kit::Icon(row, "shopkeeper", {}, 430).Root();
    _mainTransform = row.Add<LayoutGroup>("rewards", {}, {512, stage.Size.y}, Column(14, anchor::Center)).Root();

    // These belong to the card because the stage clips its children, and they sit below its lower
    // edge.
    _promoDiscountTimer = card.Add<PromoTimer>("promo_timer", At(-320, -350));
    _price = card.Add<PriceTag>("price", At(60, -350), {380, 110});
    _promoDiscountText = DiscountBadge(card, {-160, -776}, 150);
}

}  // namespace keeneye
