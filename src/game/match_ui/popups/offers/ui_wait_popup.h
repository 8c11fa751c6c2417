#pragma once

#include "game/ui/ui_base_popup.h"

namespace keeneye {

class AdsOffer;
class LocalizedText;
class SimpleButton;

/// The wait between matches. It confirms to have it reset, and cancels when it is closed or the wait is over.
class UIWaitPopup final : public UIBasePopup {
protected:
    void Build() override;
    void OnInit() override;
    bool GuardsTaps() const override { return true; }

private:
    Ref<LocalizedText> _continueForLabel, _timerLabel;
    Ref<SimpleButton> _buyButton, _closeButton;
    Ref<Node> _coinIcon;
    Ref<AdsOffer> _adsButton;
};

}  // namespace keeneye
