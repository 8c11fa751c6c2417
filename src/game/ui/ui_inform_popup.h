#pragma once

#include <string>

#include "game/ui/ui_base_popup.h"

namespace keeneye {

class LocalizedText;
class SimpleButton;

enum class InformPanel : int {
    Warning = 1,
    Choice = 2,  ///< The only one with a second button, to decline.
    Inform = 3,
};

struct InformPopupData {
    InformPanel panelType = InformPanel::Inform;
    std::string titleKey;
    std::string messageKey;
};

/// Opens the information popup as a warning. Null when it could not be made.
UIBasePopup* ShowWarning(std::string titleKey, std::string messageKey, Action onConfirm = {}, Action onCancel = {});

/// A title, a message and one or two buttons.
class UIInformPopup final : public UIBasePopup {
protected:
    void Build() override;
    void OnInit() override;
    /// A question, such as whether to leave the match.
    bool GuardsTaps() const override;

private:
    Ref<LocalizedText> _title, _description;
    Ref<SimpleButton> _confirmButton, _cancelButton;
    Ref<Node> _warningIcon, _questionIcon;
};

/// Says that the connection is lost, with one button.
class UINoConnectionPopup final : public UIBasePopup {
protected:
    void Build() override;
    void OnInit() override;

private:
    Ref<SimpleButton> _onConfirm;
};

}  // namespace keeneye
