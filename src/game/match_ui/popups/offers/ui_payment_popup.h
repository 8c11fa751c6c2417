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
    /// Plays on when the profile says that the fine is paid, as it may be after an answer that was lost.
    void Refresh() override;

private:
    void Pay();

    Ref<SimpleButton> _confirmButton, _cancelButton;
    Ref<LocalizedText> _penaltyLabel;
    int _lockId = 0;
    int _round = 1;        ///< The order of the round that the fine is for.
    int _price = 0;        ///< Shown, checked against the balance, and taken by the server.
    bool _warned = false;  ///< The payment has failed, and the player has not yet answered the warning.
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
