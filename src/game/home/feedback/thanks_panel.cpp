/*
 * Builds a page with a pulsing heart on rays, a fixed headline and the caller's message.
 */
#include "game/home/feedback/thanks_panel.h"

#include "game/ui/kit/kit.h"

namespace keeneye {

// The panel fills the card and is returned so that the caller can hide it and add its own button.
Node& BuildThanksPanel(Node& card, std::string_view messageKey) {
    Node& panel = card.AddChild("thanks", Stretch());
    kit::Rays(panel, At(0, 150), 440);
    Node& heart = kit::Icon(panel, "thanks_heart", At(0, 150), 250);
    tween::Scale(heart, 1.08f, 0.6s).SetLoops(kForever, LoopType::Yoyo);
    kit::Text(panel, "headline", At(0, -50), {860, 90}, kit::Ink(68), "feedback_thanks");
    kit::Text(panel, "message", At(0, -146), {860, 104}, kit::Body(40), messageKey);
    return panel;
}

}  // namespace keeneye
