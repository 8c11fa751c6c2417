#pragma once

#include "game/ui/ui_base_popup.h"

namespace keeneye {

class SimpleButton;

/// Asks whether the player wants to watch a video for coins.
class UIAdsPopup final : public UIBasePopup {
public:
    void OnConfirm() override;

protected:
    void Build() override;
    void OnInit() override;

private:
    Ref<SimpleButton> _confirmButton, _cancelButton;
};

}  // namespace keeneye
