#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "game/shop/ui_shop_popup_base.h"

namespace keeneye {

class Graphic;
class Skeleton;
class UIDailyRewardItem;
class UIPromoDiscount;

/// The shop: two pages of packs, the promo banner, and the daily-bonus calendar that unrolls over them.
class UIShopPopup final : public UIShopPopupBase {
public:
    enum class ShopElementType : int { Small = 1, Big = 2, StarterPack = 3 };

    /// Unrolls the calendar, stamps today and flies its coins into the balance.
    void TakeRewardAnimation(int realAmount, Action onComplete) override;
    void CloseDailyRewards();

protected:
    void Build() override;
    void OnInit() override;
    void OnDisable() override;

private:
    void BuildDailyRewards();
    void ShowFirstPage(bool first);
    void RegeneratePacks();
    /// For the first available pack with one of these ids. False when there is none.
    bool SpawnPack(ShopElementType type, std::initializer_list<int> packIds, Node& container);
    void SpawnBonuses();

    void OnDailyRewardClick();
    void OpenDailyRewards();
    /// Holds the input until the scroll has played that animation.
    void AnimateScroll(const std::string& animation);
    /// Uncovers the calendar from the left; 1 is all of it.
    Tween Reveal(float from, float to, Seconds duration);
    void LockInput(bool locked);
    Routine PlayReward(int realAmount, Action onComplete);

    Ref<UIPromoDiscount> _promoBanner;
    Ref<SimpleButton> _firstChangePageButton, _secondChangePageButton;
    Ref<Node> _firstPage, _secondPage;
    Ref<Node> _firstPagePacks, _secondPagePacks, _firstPageSmallPacksTransform;

    Ref<SimpleButton> _showDailyRewardsButton, _closeDailyRewardsButton;
    Ref<Skeleton> _dailyBonusAnimations;
    Ref<Node> _mask, _dailyRewardTransform;
    std::map<int, Ref<UIDailyRewardItem>> _dailyRewardsList;
    Tween _fadeTween, _revealTween;
    /// The shop lies above the game's input lock, so it has one of its own.
    Ref<Node> _inputLock;
};

}  // namespace keeneye
