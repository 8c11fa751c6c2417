/*
 * Fills the popup from its ShopPackInfo: the labels, price and timer first, then a cell for each
 * reward in sorted order. It writes to nodes that Build makes, so Build has to run before OnInit.
 */
#include "game/shop/ui_promo_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "game/shop/price_tag.h"
#include "game/shop/shop_cards.h"
#include "game/shop/ui_promo_discount.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"

namespace keeneye {
namespace {

/// With this many rewards the column takes the whole card.
constexpr float kManyRewards = 3;

}  // namespace

void UIPromoPopup::OnInit() {
    const auto& info = Data<ShopPackInfo>();
    _closeButton->Initialize([this] { OnCancel(); });
    _titleText->SetLocalizationKey(Format("promo_pack_{0}", info.Id));
    _price->Init(info, PriceTag::OldPrice::Exact);
    _promoDiscountTimer->Restart();
    _promoDiscountText->SetText(Format("-{0}%", info.DiscountPercent));

    // exchange hands back the old value, so the first cell gets false and the later ones true.
    for (bool plus = false; const ServerShopItem& item : SortedByType(info.Items, false)) {
        _mainTransform->Add<UIShopStarterPackSubItem>("cell", {}, {}, ShopCardSize::Medium)
            .Init(item, std::exchange(plus, true));
    }
    const auto rewards = static_cast<float>(info.Items.size());
    _mollyTransform->SetActive(rewards < kManyRewards);
    // Up to three rewards keep scale 1. Beyond that the column shrinks: 4 give 0.75, 6 give 0.5.
    _mainTransform->Scale = Vec2(kManyRewards / std::max(rewards, kManyRewards));
}

}  // namespace keeneye
