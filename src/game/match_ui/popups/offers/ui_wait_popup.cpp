/*
 * Fills in the wait popup and wires its ways out. The buy button confirms, while the close button
 * and the end of the countdown both cancel, so whoever opened the popup gets the same answer from
 * either.
 */
#include "game/match_ui/popups/offers/ui_wait_popup.h"

#include "engine/core/unicode.h"
#include "game/ads/ads_offer.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/match/match_popups.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/countdown.h"

namespace keeneye {

void UIWaitPopup::OnInit() {
    const auto& data = Data<UIWaitPopupData>();
    _adsButton->SetActive(!Entry::Content().Balance.IsADSDisabled);
    const bool isFree = Entry::Content().Profile.HasFreeTimerReset;
    _coinIcon->SetActive(!isFree);
    if (isFree) {
        _continueForLabel->SetText(unicode::ToUpper(Entry::Locale().Get("free")));
        // The layout sets the caption 44 units left to make room for the coin. With the coin
        // hidden, it goes back to the middle.
        _continueForLabel->Root().Position.x = 0;
    } else {
        _continueForLabel->SetText(Format("{0} {1}", Entry::Locale().Get("continue_for_label"), data.Cost));
    }
    _closeButton->Initialize("tap_click", [this] { OnCancel(); });
    _buyButton->Initialize("coin_use", [this] { OnConfirm(); });
    // The wait is over when it has run out, as if the player had closed it.
    StartRoutine(CountDown({_timerLabel}, Seconds(data.WaitTime), [this] { OnCancel(); }));
}

}  // namespace keeneye
