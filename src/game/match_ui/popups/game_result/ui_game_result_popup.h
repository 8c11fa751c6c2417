#pragma once

#include "engine/routine/routine.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

class GirlView;
class Image;
class LocalizedText;
class SimpleButton;

/// The end of a match: the win or the loss, the medals, and the girl in her next outfit. It confirms to go on after
/// a win, and otherwise cancels.
class UIGameResultPopup final : public UIBasePopup {
public:
    void OnClose() override {}

protected:
    void Build() override;
    void OnInit() override;

private:
    void DressForWin();
    void DressForLoss();
    Routine ShowGirlUndress();

    Ref<SimpleButton> _retryButton, _closeButton;
    Ref<LocalizedText> _retryButtonText, _totalScoreText, _titleText, _encouragement;
    Ref<Image> _titleImage, _backImage;
    Ref<Node> _totalScoreGo;
    Ref<Node> _cupAnchor;
    Ref<Node> _girlTransform;
    Ref<GirlView> _girlView;
};

}  // namespace keeneye
