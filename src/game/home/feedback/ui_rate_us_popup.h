#pragma once

#include <vector>

#include "game/ui/ui_base_popup.h"

namespace keeneye {

class InputField;
class SimpleButton;
class UIStarItem;

enum class RateState : int { none = 0, rate = 1, feedback = 2, thx = 3 };

/// The page of the rating popup that belongs to one state.
struct UIRateUsPanel {
    RateState type = RateState::none;
    Ref<Node> panel;
    std::vector<Ref<UIStarItem>> stars;
};

/// Asks for stars. A high rating leads to the store page, and a low one to a comment that is mailed.
class UIRateUsPopup final : public UIBasePopup {
public:
    static constexpr const char* subject = "Bad feedback 👻 quillmoor";

    RateState State() const { return _state; }
    void SetState(RateState state);
    /// `i` counts from 0.
    void OnStarClicked(int i);

protected:
    void Build() override;
    void OnInit() override;

private:
    void RefreshConfirmButton();
    void Send();

    Ref<SimpleButton> _confirmButton, _closeButton;
    Ref<InputField> _input;
    std::vector<UIRateUsPanel> _panels;
    int _currentRating = 0;
    RateState _state = RateState::none;
};

}  // namespace keeneye
