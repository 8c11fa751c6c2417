/*
 * Builds the feedback popup as two pages on one card, a form and a thanks page, and leaves it to
 * OnInit and Send to show one at a time.
 */
#include "engine/widgets/input_field.h"
#include "game/home/feedback/thanks_panel.h"
#include "game/home/feedback/ui_feedback_popup.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIFeedbackPopup::Build() {
    Node& card = kit::Card(Root(), {1100, 840});

    _inputPanel = card.AddChild("form", Stretch());
    kit::Icon(*_inputPanel, "icon_mail", At(-415, 266), 124);
    kit::Text(*_inputPanel, "invitation", At(75, 266), {810, 120}, kit::Body(42).Aligned(anchor::Left),
              "feedback_invitation");
    _input = kit::Input(*_inputPanel, "message", At(0, 40), {960, 290}, "feedback_placeholder", true);
    _emailInput = kit::Input(*_inputPanel, "email", At(0, -172), {960, 92}, "feedback_email");
    // Put together by hand instead of with the kit's button, because the sprite and the caption's
    // tint change with the form's validity and need references of their own.
    _confirmButtonImage = _inputPanel->Add<Image>("send", At(0, -314), {420, 128});
    _confirmButtonText =
        kit::Text(*_confirmButtonImage, "caption", At(0, 6), {360, 100}, kit::Ink(52), "feedback_send");
    _confirmButton = _confirmButtonImage->Root().AddComponent<SimpleButton>();

    _thanksPanel = BuildThanksPanel(card, "feedback_thanks_message");
    _doneButton = kit::Button(*_thanksPanel, "done", kit::Green, At(0, -308), {420, 116}, "ok_label");

    // The ribbon and the close button belong to the card, not to a page, so they stay when the
    // form gives way to the thanks.
    kit::Ribbon(card, "feedback_title");
    _closeButton = kit::CloseButton(card);
}

}  // namespace keeneye
