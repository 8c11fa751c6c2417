#pragma once

#include <string_view>

#include "game/ui/ui_base_popup.h"

namespace keeneye {

class LocalizedText;
class SimpleButton;

/// Pay the fine to play on, or give up. It confirms once the server has taken the coins.
class UIPaymentPopup : public UIBasePopup {
protected:
    void BuildOffer(std::string_view titleKey, std::string_view spriteId, std::string_view messageKey);
    void OnInit() override;
    /// It comes up while the player is tapping the pictures, with its buttons over them.
    bool GuardsTaps() const override { return true; }

private:
    void Pay(int baseCost);

    Ref<SimpleButton> _confirmButton, _cancelButton;
    Ref<LocalizedText> _penaltyLabel;
};

/// After too many misses.
class UIPenaltyPopup final : public UIPaymentPopup {
protected:
    void Build() override { BuildOffer("penalty_title", "siren", "penalty_message"); }
};

/// When a rival has finished the picture that the player is still on.
class UIPlayerBeatenPopup final : public UIPaymentPopup {
protected:
    void Build() override { BuildOffer("player_beaten_title", "finish_flag", "player_beaten_message"); }
};

}  // namespace keeneye
