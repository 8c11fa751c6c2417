#pragma once

#include "game/shop/ui_shop_popup_base.h"

namespace keeneye {

/// A plainer shop that lists every pack, the cheapest first, and has no calendar. No popup type is bound to it.
class UIShopPopupNew final : public UIShopPopupBase {
public:
    /// There is nothing to show, so it is over at once.
    void TakeRewardAnimation(int realAmount, Action onComplete) override;
    void OnDailyRewardClick();

protected:
    void Build() override;
    void OnInit() override;

private:
    Ref<Node> _shopPacksTransform;
};

}  // namespace keeneye
