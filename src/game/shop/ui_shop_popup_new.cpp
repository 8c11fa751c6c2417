/*
 * Lists the shop's packs in a horizontal scroll view on the base class's shelf, the lowest Profit
 * first. Build makes the row that OnInit fills.
 */
#include "game/shop/ui_shop_popup_new.h"

#include <map>

#include "engine/widgets/scroll_view.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "game/shop/shop_cards.h"

namespace keeneye {

void UIShopPopupNew::Build() {
    UIShopPopupBase::Build();
    LayoutGroup::Rules row = Row(30);
    row.Padding = {20, 30};
    _shopPacksTransform =
        _shelf->Add<ScrollView>("packs", At(-104, -34), {1620, 620}, ScrollView::Axis::Horizontal, row).Content();
}

void UIShopPopupNew::OnInit() {
    UIShopPopupBase::OnInit();
    // Packs of equal Profit all stay, in their ShopPacks order, where a map would keep just the
    // first. The pointers lead into that list and are used within this call.
    std::multimap<float, const ShopPackInfo*> byProfit;
    for (const ShopPackInfo& pack : Entry::Content().ShopPacks) byProfit.emplace(pack.Profit, &pack);
    for (int position = 0; const auto& [profit, pack] : byProfit) {
        _shopPacksTransform->Add<UIShopElement>(Format("pack_{0}", pack->Id)).Initialize(position++, *pack);
    }
}

void UIShopPopupNew::OnDailyRewardClick() {
    Entry::Sound().PlaySound("tap_tab");
    _shown = !_shown;
}

void UIShopPopupNew::TakeRewardAnimation(int /*realAmount*/, Action onComplete) {
    if (onComplete) onComplete();
}

}  // namespace keeneye
