#pragma once

#include "game/ui/ui_base_popup.h"

namespace keeneye {

class Image;
class LocalizedText;
class SimpleButton;
class UIProgressBar;

struct MoneyboxPopupInfo {};

/// Shows how full the moneybox is, and breaks it open once it is full.
class UIMoneyboxPopup final : public UIBasePopup {
protected:
    void Build() override;
    void OnInit() override;
    /// Shows what the profile says, also after an answer that was lost when the server had emptied the box.
    void Refresh() override { ShowBox(); }

private:
    void BreakOpen();
    void OnEmptied(int coins);
    void ShowBox();

    Ref<SimpleButton> _closeButton, _openButton;
    Ref<LocalizedText> _hintText;
    Ref<Image> _openButtonBack, _hummerIcon, _pigIcon, _rays;
    Ref<UIProgressBar> _progressBar;
};

}  // namespace keeneye
