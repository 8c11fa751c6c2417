#pragma once

#include "game/ui/ui_base_popup.h"

namespace keeneye {

class LocalizedText;
class PriceTag;
class PromoTimer;
class SimpleButton;

/// Presents one pack of a promo with its rewards, its price and the time left. Its record is the `ShopPackInfo`.
class UIPromoPopup final : public UIBasePopup {
protected:
    void Build() override;
    void OnInit() override;

private:
    Ref<SimpleButton> _closeButton;
    Ref<LocalizedText> _titleText, _promoDiscountText;
    Ref<PriceTag> _price;
    Ref<Node> _mollyTransform, _mainTransform;
    Ref<PromoTimer> _promoDiscountTimer;
};

}  // namespace keeneye
