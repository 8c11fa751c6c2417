/*
 * Lays out the wait popup: a message, an hourglass beside the timer, the buy button and an ad
 * offer below. The timer and the buy caption get no text here, because OnInit chooses it from the
 * profile and the wait.
 */
#include "game/ads/ads_offer.h"
#include "game/match_ui/popups/offers/ui_wait_popup.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIWaitPopup::Build() {
    Node& card = kit::Card(Root(), {860, 720});
    kit::Ribbon(card, "wait_title");
    _closeButton = kit::CloseButton(card);
    kit::Text(card, "message", At(0, 200), {740, 130}, kit::Body(46), "wait_message");

    Node& well = kit::Well(card, "well", At(0, -4), {720, 250});
    Node& hourglass = kit::Icon(well, "hourglass", At(-225, 0), 190);
    hourglass.Rotation = -8;
    tween::Rotate(hourglass, 8, 1s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    _timerLabel = kit::Text(well, "timer", At(100, 0), {440, 190}, kit::Ink(140));

    _buyButton = kit::Button(card, "buy", kit::Yellow, At(0, -238), {600, 128});
    _continueForLabel = kit::Caption(*_buyButton);
    // Shifted left to clear the coin at the right end of the button; OnInit undoes this for a free
    // reset.
    _continueForLabel->Root().SetPlace(At(-44, 0), {440, 128});
    _coinIcon = kit::Icon(*_buyButton, "coin", At(226, 0), 80).Root();

    // Raises the card to make room for the ad offer below its bottom edge, even when OnInit hides
    // the offer.
    card.Position.y = 56;
    _adsButton = card.Add<AdsOffer>("ads_offer", At(anchor::Bottom, 0, -96), AdsOffer::kSize, AdsType::DefeatCooldown);
}

}  // namespace keeneye
