/*
 * Opens warnings and fills the information popup from its record. `ShowWarning` settles the words,
 * wraps the two actions as popup callbacks and hands everything to the popup manager; `OnInit`
 * later reads the record to choose icon, captions and message.
 */
#include "game/ui/ui_inform_popup.h"

#include "engine/core/format.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/server/server_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popup_weights.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

void Warning::operator()() const {
    ShowWarning(*this);
}

std::string WordsFor(ServerFailure failure) {
    switch (failure) {
        case ServerFailure::AnswerLost: return "server_answer_lost";
        case ServerFailure::Unreadable: return "server_answer_unreadable";
        case ServerFailure::Refused: return "server_refused";
        case ServerFailure::NoConnection: break;
    }
    // No connection gets the default message of a plain `Warning`.
    return Warning{}.messageKey;
}

UIBasePopup* ShowWarning(Warning warning) {
    if (warning.endsTheWait) Entry::UI().Lock(false);
    // Read at the moment of showing. The warning is a copy, so a shared constant such as
    // `kConnectionFailure` keeps its own key.
    if (warning.tellsWhatFailed) warning.messageKey = WordsFor(Entry::Server().LastFailure());
    // Drops the popup argument, which plain actions do not take. An empty action gives a callback
    // that does nothing.
    const auto closing = [](Action then) -> PopupCallback {
        return [then = std::move(then)](UIBasePopup&) {
            if (then) then();
        };
    };
    const InformPopupData data{InformPanel::Warning, std::move(warning.titleKey), std::move(warning.messageKey),
                               std::move(warning.messageArguments)};
    return Entry::Popups().ShowPopup(UIpopupType::INFORM, data, weight::kWarning, closing(std::move(warning.onConfirm)),
                                     closing(std::move(warning.onCancel)));
}

void UIInformPopup::OnInit() {
    const auto& data = Data<InformPopupData>();
    const bool isChoice = data.panelType == InformPanel::Choice;

    _confirmButton->Initialize("tap_click", [this] { OnConfirm(); });
    _cancelButton->Initialize("tap_click", [this] { OnCancel(); });
    // Without the button, closing the popup another way still ends in `OnCancel`.
    _cancelButton->SetActive(isChoice);
    // A key in the record wins; otherwise a choice says yes and the other panels say ok.
    kit::Caption(*_confirmButton)
        .SetLocalizationKey(!data.confirmKey.empty() ? data.confirmKey
                            : isChoice               ? "yes_label"
                                                     : "ok_label");
    kit::Caption(*_cancelButton).SetLocalizationKey(data.cancelKey.empty() ? "no_label" : data.cancelKey);
    _warningIcon->SetActive(data.panelType == InformPanel::Warning);
    _questionIcon->SetActive(data.panelType != InformPanel::Warning);

    _title->SetLocalizationKey(data.titleKey);
    if (data.messageArguments.empty()) {
        _description->SetLocalizationKey(data.messageKey);
    } else {
        const std::vector<FormatArgument> arguments(data.messageArguments.begin(), data.messageArguments.end());
        // Filled in here, since a key alone could not carry the arguments.
        _description->SetText(FormatList(Entry::Locale().Get(data.messageKey), arguments));
    }
}

bool UIInformPopup::GuardsTaps() const {
    // `OnEnable` can ask before `Init` has stored the record, when `Data` would throw; no record
    // means no guard.
    const auto* data = FindData<InformPopupData>();
    return data && data->panelType == InformPanel::Choice;
}

void UINoConnectionPopup::OnInit() {
    _onConfirm->Initialize("tap_click", [this] { OnConfirm(); });
}

}  // namespace keeneye
