#include "game/ui/ui_inform_popup.h"

#include "game/ui/kit/kit.h"

namespace keeneye {

void UIInformPopup::OnInit() {
    const auto& data = Data<InformPopupData>();
    const bool isChoice = data.panelType == InformPanel::Choice;

    _confirmButton->Initialize("tap_click", [this] { OnConfirm(); });
    _cancelButton->Initialize("tap_click", [this] { OnCancel(); });
    _cancelButton->SetActive(isChoice);
    kit::Caption(*_confirmButton).SetLocalizationKey(isChoice ? "yes_label" : "ok_label");
    _warningIcon->SetActive(data.panelType == InformPanel::Warning);
    _questionIcon->SetActive(data.panelType != InformPanel::Warning);

    _title->SetLocalizationKey(data.titleKey);
    _description->SetLocalizationKey(data.messageKey);
}

void UINoConnectionPopup::OnInit() {
    _onConfirm->Initialize("tap_click", [this] { OnConfirm(); });
}

}  // namespace keeneye
