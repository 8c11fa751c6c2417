/*
 * Binds the popup's two buttons; confirming asks for a coin video first and then lets the base
 * popup finish the confirmation.
 */
#include "game/ads/ui_ads_popup.h"

#include "game/ads/ads_manager.h"
#include "game/frame/entry.h"
#include "game/ui/buttons.h"

namespace keeneye {

void UIAdsPopup::OnInit() {
    _confirmButton->Initialize("tap_click", [this] { OnConfirm(); });
    _cancelButton->Initialize("tap_click", [this] { OnCancel(); });
}

void UIAdsPopup::OnConfirm() {
    Entry::Ads().ShowRewardedVideo(AdsType::Coins);
    UIBasePopup::OnConfirm();
}

}  // namespace keeneye
