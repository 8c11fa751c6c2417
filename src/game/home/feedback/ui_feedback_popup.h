#pragma once

#include "game/ui/ui_base_popup.h"

namespace keeneye {

class Image;
class InputField;
class LocalizedText;
class SimpleButton;

/// Takes a message and the player's address, and has the server mail them.
class UIFeedbackPopup final : public UIBasePopup {
public:
    static constexpr const char* subject = "Feedback";

    /// True when there is a message and a well-formed address.
    bool IsValidate() const;

protected:
    void Build() override;
    void OnInit() override;

private:
    void RefreshConfirmButton();
    void Send();

    Ref<SimpleButton> _closeButton, _confirmButton, _doneButton;
    Ref<InputField> _input, _emailInput;
    Ref<Image> _confirmButtonImage;
    Ref<LocalizedText> _confirmButtonText;
    Ref<Node> _inputPanel, _thanksPanel;
};

}  // namespace keeneye
