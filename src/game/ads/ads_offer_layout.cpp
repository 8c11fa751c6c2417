/*
 * Lays out the violet offer strip, with the icon at the left, the wrapped title in between and the
 * reward button at the right, and keeps the three parts for the reveal.
 */
#include "game/ads/ads_offer.h"
#include "game/ads/video_button.h"

namespace keeneye {

void AdsOffer::Build() {
    Root().AddComponent<kit::Plate>(kit::Violet).Colors.Glossy = false;
    _adsIcon = kit::Icon(Root(), "clapper", At(anchor::Left, 74, 2), 96).Root();
    _titleLabel =
        kit::Text(Root(), "title", Stretch(136, 10, 236, 10), {}, kit::On(kit::Violet, 36).Wrapped(), "ads_offer_title")
            .Root();
    _watchButton = VideoButton(Root(), "watch", At(anchor::Right, -122, 4), {204, 88}, "coin");
}

}  // namespace keeneye
