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
    const Ref<IRoundDataReadonly> round = Entry::DynamicData().RoundData;
    _round = round ? round->Order() : 1;
    _price = FinePrice(round ? round->PenaltyUsed() : 0);
    _penaltyLabel->SetText(std::to_string(_price));
    _cancelButton->Initialize("tap_click", [this] { OnCancel(); });
    _confirmButton->Initialize("tap_click", [this] { Pay(); });
}

void UIPaymentPopup::Pay() {
    // The server takes the price shown, which it reckons from the fines of the round as this popup does.
    if (!Entry::Shop().TryPurchase(_price)) return;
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
    Entry::Server().PayMissPenalty(_lockId, _round, onAnswer, onFailed);
}

void UIPaymentPopup::Refresh() {
    const MatchPayments& paid = Entry::Content().Profile.CurrentMatch;
    if (!_warned && paid.MatchId == Entry::Server().CurrentMatchId() && paid.HasFine(_lockId)) OnConfirm();
}

}  // namespace keeneye
