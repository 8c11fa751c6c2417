#pragma once

#include <string>
#include <vector>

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
    /// What fills the message's "{0}", "{1}"...: a file, say.
    std::vector<std::string> messageArguments;
    /// The buttons' captions, where the panel's own do not say what they do.
    std::string confirmKey, cancelKey;
};

/// What a warning says, and what answering it does. It stands where an action is asked for too, such as the
/// `onFailed` of a request:
///
///     Entry::Server().GetMoneyboxGold(Guarded([this] { FlyCoins(); }), kConnectionFailure);
struct Warning {
    std::string titleKey = "warning";
    std::string messageKey = "check_internet_connection";
    /// The button. A warning closed another way (the back key) runs `onCancel`.
    Action onConfirm, onCancel;
    /// The screen locked the input to wait for what has failed, and nothing else will release it.
    bool endsTheWait = false;
    /// Says, in place of `messageKey`, what became of the last request to the server that failed: that the network
    /// is down, that an answer was lost and the game is checking, or that it could not be read.
    bool tellsWhatFailed = false;
    /// What fills the message's "{0}", "{1}"...
    std::vector<std::string> messageArguments;

    void operator()() const;
};

/// The failure of a request that a screen locked the input for.
inline const Warning kConnectionFailure{.endsTheWait = true, .tellsWhatFailed = true};

/// Opens the information popup as a warning, answerable above anything else. Null when it could not be made.
UIBasePopup* ShowWarning(Warning warning);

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
