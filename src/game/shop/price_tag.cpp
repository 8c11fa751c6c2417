/*
 * Offers a pack at its listed price and, where a discount applies, works out the price before it
 * and strikes that out. Build makes the button and the labels, and Init fills them from the pack
 * and the settings' price list, so Build has to come first. FindPrice and ExplainNoPayments stand
 * outside the class because the shop's list tile uses them too.
 */
#include "game/shop/price_tag.h"

#include <algorithm>
#include <cmath>

#include "game/data/shop_data.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

constexpr float kStrikeOverhang = 14;

// Undoes the discount: 7.5 at 25 % gives 7.5 / 0.75 = 10. At 100 % the divisor would be zero, so
// Init calls this only below that.
float BeforeDiscount(double amount, int discountPercent) {
    return static_cast<float>(amount) / ((100 - static_cast<float>(discountPercent)) / 100);
}

/// Ties go to the even cent.
double RoundToCents(double amount) {
    return std::nearbyint(amount * 100) / 100;
}

}  // namespace

const platform::Price* FindPrice(int packId) {
    const auto& prices = Entry::Settings().prices;
    const auto price = std::ranges::find(prices, packId, &platform::Price::packId);
    return price == prices.end() ? nullptr : &*price;
}

void ExplainNoPayments() {
    Entry::Tooltips().ShowFloatingTooltip(Entry::Locale().Get("shop_no_payments"));
}

void PriceTag::Build() {
    _buyButton = kit::Button(Root(), "buy", kit::Yellow, {}, Root().Size);
    _priceText = kit::Caption(*_buyButton);
    _oldPriceText = kit::Text(Root(), "old_price", At(anchor::Top, 0, 24), {Root().Size.x, 42},
                              kit::Ink(32).Colored(kit::kSoftInk));
    _strike = _oldPriceText->Root().Add<Shape>("strike", {}, {0, 3}, kit::Red.Bottom, kRound).Root();
    _strike->Rotation = 4;
}

void PriceTag::Init(const ShopPackInfo& pack, OldPrice oldPrice) {
    _buyButton->Initialize("buy_shop", ExplainNoPayments);
    const platform::Price* price = FindPrice(pack.Id);
    const bool isPriced = price && !price->text.empty();
    _priceText->SetText(isPriced ? Format("{0} {1}", price->text, price->currency) : "No product data");

    const bool hasOldPrice = isPriced && oldPrice != OldPrice::Hidden && pack.DiscountPercent < 100;
    _oldPriceText->SetActive(hasOldPrice);
    if (!hasOldPrice) return;
    const double amount = BeforeDiscount(price->amount, pack.DiscountPercent);
    _oldPriceText->SetText(
        Format("{0} {1}", oldPrice == OldPrice::Rounded ? RoundToCents(amount) : amount, price->currency));
    // Measured after SetText, since the line has to fit the new text, with the overhang added once
    // for both ends together.
    _strike->Size.x = _oldPriceText->Text().PreferredSize().x + kStrikeOverhang;
}

}  // namespace keeneye
