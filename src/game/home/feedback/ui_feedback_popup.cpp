/*
 * Runs the feedback form: each edit checks both fields again and recolours the send button, and
 * sending swaps the form for the thanks page. The close and done buttons both cancel the popup.
 */
#include "game/home/feedback/ui_feedback_popup.h"

#include "engine/core/unicode.h"
#include "engine/widgets/input_field.h"
#include "game/frame/utilities.h"
#include "game/home/feedback/mail.h"
#include "game/server/server_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr Color disabledColor = Color::Hex(0xD7D7D7), normalColor = Color::Hex(0x954D09);
constexpr const char* disableButtonSprite = "button_round_grey";
constexpr const char* enableButtonSprite = "button_yellow";

}  // namespace

void UIFeedbackPopup::OnInit() {
    // Both pages lie on the same card, so the thanks page has to be hidden until something is
    // sent.
    _thanksPanel->SetActive(false);
    RefreshConfirmButton();
    for (const auto& field : {_input, _emailInput}) {
        field->OnValueChanged.Subscribe(*this, [this](const std::string&) { RefreshConfirmButton(); });
    }
    for (const auto& button : {_closeButton, _doneButton}) button->Initialize("tap_click", [this] { OnCancel(); });
    _confirmButton->Initialize("tap_click", [this] { Send(); });
}

bool UIFeedbackPopup::IsValidate() const {
    return StringUtil::IsEmail(_emailInput->Text()) && !unicode::IsBlank(_input->Text());
}

void UIFeedbackPopup::RefreshConfirmButton() {
    const bool isValid = IsValidate();
    _confirmButtonImage->Sprite = kit::SpriteOf(isValid ? enableButtonSprite : disableButtonSprite);
    _confirmButtonText->Text().Tint = isValid ? normalColor : disabledColor;
}

void UIFeedbackPopup::Send() {
    // The button only looks disabled while the form is invalid and still takes taps, so the check
    // is repeated here.
    if (!IsValidate()) return;
    CleanMessage(*_input);
    // Judged after cleaning, which the word count relies on. A message that fails is not mailed,
    // but the player is thanked all the same.
    if (IsWorthMailing(_input->Text())) {
        Entry::Server().SendEmail(
            subject, Format("{0}\n\n{1}, email: {2}", _input->Text(), MailSignature(), _emailInput->Text()));
    }
    _inputPanel->SetActive(false);
    _thanksPanel->SetActive(true);
}

}  // namespace keeneye
