#pragma once

#include "game/ui/ui_base_popup.h"
#include "game/ui/widgets/take_reward.h"

namespace keeneye {

class LocalizedText;
class SimpleButton;

/// What both shops have: the stall with its close button, the player's balance and the video button.
class UIShopPopupBase : public UIBasePopup, public ITakeRewardView {
public:
    void Refresh() override;
    /// Ignored while a reward is being shown.
    void OnClose() override;

protected:
    /// Builds the stall, with room for the cards in its middle.
    void Build() override;
    void OnInit() override;

    void ShowBalance(int coins);
    /// A big square button with a caption, for the sides of the stall.
    static SimpleButton& SideButton(Node& parent, std::string name, const Place& place, std::string_view spriteId,
                                    std::string_view key = {});

    /// Centred on the row of cards.
    Ref<Node> _shelf;
    Ref<Node> _coinImage;
    int _balanceValue = 0;
    /// The daily-bonus panel is open.
    bool _shown = false;
    bool _animationPlaying = false;

private:
    /// Unless ads are off or the day's videos are used.
    void ShowAdsButton();

    Ref<SimpleButton> _closeButton, _adsButton;
    Ref<LocalizedText> _balance;
};

}  // namespace keeneye
