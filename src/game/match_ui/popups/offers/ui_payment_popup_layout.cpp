/*
 * Lays out the card that both payment popups share; they differ only in title, picture and
 * message. The price and the button handlers are left for OnInit.
 */
#include "game/match_ui/popups/offers/ui_payment_popup.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIPaymentPopup::BuildOffer(std::string_view titleKey, std::string_view spriteId, std::string_view messageKey) {
    Node& card = kit::Card(Root(), {1040, 740});
    kit::Rays(card, At(0, 160), 400);
    kit::Ribbon(card, titleKey);
    Node& emblem = kit::Icon(card, spriteId, At(0, 165), 220);
    // Starting at -5 makes the endless swing to 5 even on both sides of upright.
    emblem.Rotation = -5;
    tween::Rotate(emblem, 5, 0.7s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    kit::Text(card, "message", At(0, -56), {900, 190}, kit::Body(46), messageKey);

    _cancelButton = kit::Button(card, "cancel", kit::Red, At(-306, -250), {330, 124}, "give_up_label");
    _confirmButton = kit::Button(card, "confirm", kit::Yellow, At(180, -250), {580, 124}, "play_on_label");
    // Narrows the caption to leave room for the price counter on the same button.
    kit::Caption(*_confirmButton).Root().SetPlace(Stretch(32, 0, 250, 0));
    _penaltyLabel = kit::Counter(*_confirmButton, "price", "coin", At(anchor::Right, -116, 0), 170);
}

}  // namespace keeneye
