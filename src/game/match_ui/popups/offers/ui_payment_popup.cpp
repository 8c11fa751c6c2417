#include "game/match_ui/popups/offers/ui_payment_popup.h"

#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/amounts.h"
#include "game/match/state/round_state.h"
#include "game/server/server_manager.h"
#include "game/shop/shop_manager.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

void UIPaymentPopup::OnInit() {
    _lockId = ++Entry::DynamicData().FinesOffered;
    const int baseCost = Entry::Content().Balance.MissPenaltyCost;
    const Ref<IRoundDataReadonly> round = Entry::DynamicData().RoundData;
    _penaltyLabel->SetText(std::to_string(CoinsForFines((round ? round->PenaltyUsed() : 0) + 1)));
    _cancelButton->Initialize("tap_click", [this] { OnCancel(); });
    _confirmButton->Initialize("tap_click", [this, baseCost] { Pay(baseCost); });
}

void UIPaymentPopup::Pay(int baseCost) {
    // Whether the coins also cover a repeated fine is the server's to say.
    if (!Entry::Shop().TryPurchase(baseCost)) return;
    Entry::UI().Lock(true);
    const auto onAnswer = [popup = Ref(this)](bool paid) {
        Entry::UI().Lock(false);
        if (paid && popup.IsAlive()) popup->OnConfirm();
    };
    // The server may have taken the coins all the same. Once the player has read the warning, the profile that the
    // failure brings decides.
    const auto settle = [popup = Ref(this)] {
        if (!popup.IsAlive()) return;
        popup->_warned = false;
        popup->Refresh();
    };
    const auto onFailed = [popup = Ref(this), settle] {
        if (popup.IsAlive()) popup->_warned = true;
        ShowWarning({.onConfirm = settle, .onCancel = settle, .endsTheWait = true, .tellsWhatFailed = true});
    };
    Entry::Server().PayMissPenalty(_lockId, onAnswer, onFailed);
}

void UIPaymentPopup::Refresh() {
    const MatchPayments& paid = Entry::Content().Profile.CurrentMatch;
    if (!_warned && paid.MatchId == Entry::Server().CurrentMatchId() && paid.HasFine(_lockId)) OnConfirm();
}

}  // namespace keeneye
