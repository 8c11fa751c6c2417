/*
 * Holds what the shop windows share: it shows the profile's coins and the video button on opening
 * and on Refresh, and refuses to close while a reward plays. A subclass calls this OnInit from its
 * own and sets _animationPlaying for that time.
 */
#include "game/shop/ui_shop_popup_base.h"

#include "game/ads/ads_manager.h"
#include "game/ads/video_button.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"

namespace keeneye {

void UIShopPopupBase::OnInit() {
    Entry::Sound().PlaySound("open_shop");
    _closeButton->Initialize("close_shop", [this] { OnCancel(); });
    _adsButton->Initialize([] { Entry::Ads().ShowRewardedVideo(AdsType::Shop); });
    ShowBalance(Entry::Content().Profile.Coins);
    ShowAdsButton();
}

void UIShopPopupBase::Refresh() {
    ShowAdsButton();
    // That tutorial counts the balance up coin by coin.
    if (!Entry::Tutorial().IsTutorialTypeActive(TutorialType::DailyBonus)) ShowBalance(Entry::Content().Profile.Coins);
}

void UIShopPopupBase::OnClose() {
    if (!_animationPlaying) UIBasePopup::OnClose();
}

void UIShopPopupBase::ShowAdsButton() {
    _adsButton->SetActive(!Entry::Content().Balance.IsADSDisabled && HasVideosLeft());
}

// Keeps the number beside its text, so that a subclass can add to the balance on show as coins
// land.
void UIShopPopupBase::ShowBalance(int coins) {
    _balanceValue = coins;
    _balance->SetText(std::to_string(coins));
}

}  // namespace keeneye
