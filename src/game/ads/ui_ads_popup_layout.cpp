#include "game/ads/ui_ads_popup.h"
#include "game/ads/video_button.h"

namespace keeneye {

void UIAdsPopup::Build() {
    Node& card = kit::Card(Root(), {860, 740});
    // Under the title, which the tips of the turning rays would otherwise cross.
    kit::Rays(card, At(0, 110), 460);
    kit::Ribbon(card, "ads_popup_title");
    _cancelButton = kit::CloseButton(card);
    kit::Icon(card, "clapper_large", At(-110, 130), 240).Root().Rotation = 8;
    kit::Icon(card, "2_coins_shop", At(110, 100), 280);
    kit::Text(card, "message", At(0, -110), {740, 120}, kit::Body(46), "ads_offer_title");
    _confirmButton = VideoButton(card, "confirm", At(0, -255), {380, 120}, "icon_play");
}

}  // namespace keeneye
