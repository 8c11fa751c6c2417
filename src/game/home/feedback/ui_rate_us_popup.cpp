/*
 * Drives the rating popup through three pages: stars, a comment, thanks. A tapped star stores the
 * rating and picks the next page; the confirm button leads to Send, which acts by the current
 * state. SetState must store the state before RefreshConfirmButton runs, since the button's look
 * is derived from it.
 */
#include "game/home/feedback/ui_rate_us_popup.h"

#include "engine/core/unicode.h"
#include "engine/widgets/input_field.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/home/feedback/mail.h"
#include "game/home/feedback/ui_star_item.h"
#include "game/server/server_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/panels.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

constexpr int kLowestGoodRating = 4;
constexpr Seconds kStoreDelay{0.12};

}  // namespace

void UIRateUsPopup::OnInit() {
    SetState(RateState::rate);
    for (const UIRateUsPanel& panel : _panels) {
        // Each page with stars gets its own handlers, so the rating can still be changed on the
        // comment page.
        for (int i = 0; i < std::ssize(panel.stars); ++i) panel.stars[i]->Init([this, i] { OnStarClicked(i); }, false);
    }
    Entry::Server().ChangeShowRateUs(false);
    _confirmButton->Initialize("tap_click", [this] { Send(); });
    _closeButton->Initialize("tap_click", [this] {
        Entry::Server().ChangeShowRateUs(false);
        OnCancel();
    });
    _input->OnValueChanged.Subscribe(*this, [this](const std::string&) { RefreshConfirmButton(); });
}

void UIRateUsPopup::SetState(RateState state) {
    const RateState before = std::exchange(_state, state);
    // A second low rating on the comment page ends here, because neither the page nor the button
    // depends on how low it is.
    if (state == RateState::none || (state == RateState::feedback && before != RateState::rate)) return;
    ShowPanelOf(_panels, state);
    RefreshConfirmButton();
}

void UIRateUsPopup::RefreshConfirmButton() {
    const bool sends = _state == RateState::feedback;
    _confirmButton->SetActive(_state != RateState::rate);
    // Only a comment has to be filled in; the button on the thanks page works whatever the input
    // holds.
    _confirmButton->SetInteractable(!sends || !unicode::IsBlank(_input->Text()));
    kit::Recolor(*_confirmButton, _confirmButton->IsInteractable() ? kit::Green : kit::Grey);
    kit::Caption(*_confirmButton).SetLocalizationKey(sends ? "feedback_send" : "ok_label");
}

void UIRateUsPopup::OnStarClicked(int i) {
    _currentRating = i + 1;
    // Painting the rows of all pages makes the comment page open with the stars just chosen.
    for (const UIRateUsPanel& panel : _panels) {
        for (int star = 0; star < std::ssize(panel.stars); ++star) panel.stars[star]->SetStar(star <= i);
    }
    // The third star has i = 2, so it rates 3 and asks for a comment; the fourth rates 4 and goes
    // to the store.
    if (_currentRating < kLowestGoodRating) return SetState(RateState::feedback);

    Entry::Server().ChangeShowRateUs(true);
    SetState(RateState::thx);
    // The call captures nothing of the popup, so it may outlive it.
    AsyncUtil::DelayerCall([] { Entry::Services().device.OpenUrl(Entry::Settings().storeUrl); }, kStoreDelay);
}

void UIRateUsPopup::Send() {
    Entry::Server().ChangeShowRateUs(false);
    if (_state == RateState::thx) return OnConfirm();
    if (_state != RateState::feedback) return;
    // The state changes before the mail goes out, so another tap confirms the popup and doesn't
    // send twice.
    SetState(RateState::thx);

    std::string stars;
    for (int i = 0; i < _currentRating; ++i) stars += "⭐";
    const std::string body = Format("{0}\n{1}\n\n{2}", stars, _input->Text(), MailSignature());
    CleanMessage(*_input);
    if (IsWorthMailing(_input->Text())) Entry::Server().SendEmail(subject, body);
    Entry::Server().ChangeShowRateUs(true);
}

}  // namespace keeneye
