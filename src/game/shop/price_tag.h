#pragma once

#include "engine/scene/node.h"

namespace keeneye {

namespace platform {
struct Price;
}  // namespace platform
class LocalizedText;
class SimpleButton;
struct ShopPackInfo;

/// From the price list in the settings; null for a pack that is not on it.
const platform::Price* FindPrice(int packId);
/// What a buy button does: the game takes no payments, and says so.
void ExplainNoPayments();

/// A pack's buy button with its price, and above it the price before the discount, struck out.
class PriceTag final : public Component {
public:
    /// The shop's cards round the old price to cents; the promo popup shows it as it comes.
    enum class OldPrice { Hidden, Rounded, Exact };

    /// Without a price, or at a discount of 100 %, there is no old price either.
    void Init(const ShopPackInfo& pack, OldPrice oldPrice);

protected:
    void Build() override;

private:
    Ref<SimpleButton> _buyButton;
    Ref<LocalizedText> _priceText, _oldPriceText;
    Ref<Node> _strike;
};

}  // namespace keeneye
