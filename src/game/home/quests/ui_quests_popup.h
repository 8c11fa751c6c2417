#pragma once

#include <functional>
#include <vector>

#include "game/ui/ui_base_popup.h"
#include "game/ui/widgets/take_reward.h"

namespace keeneye {

class LocalizedText;
class ScrollView;
class SimpleButton;
class UIProgressBar;
class UIQuestDayElement;

/// The quest calendar and the day's goals. It is also where the coins of a finished day are claimed.
class UIQuestsPopup final : public UIBasePopup, public ITakeRewardView {
public:
    void Refresh() override;
    /// Ignored during a claim.
    void OnCancel() override;
    void TakeRewardAnimation(int realAmount, Action onComplete) override;
    /// Asks the server for the coins of a finished day: `answered` or `failed` is to be called once.
    using ClaimRequest = std::function<void(Action answered, Action failed)>;
    /// The same animation, after which the player waits for `send` to be answered. A failure is told, and the balance
    /// and the day are then as the profile has them.
    void ClaimDay(int amount, ClaimRequest send);

protected:
    void Build() override;
    void OnInit() override;
    void OnDestroy() override;

private:
    void FillCalendar();
    /// Each day as the profile has it. A finished day whose coins still wait is not stamped.
    void ShowDays();
    void Play();
    Routine Claim(int amount, ClaimRequest send, Action onComplete);
    Ref<UIQuestDayElement> CurrentTile() const;
    void SetBalance(int coins);

    Ref<SimpleButton> _cancelButton, _playButton;
    Ref<ScrollView> _scrollRect;
    Ref<Node> _questElementTransform, _coinImage, _coinsTab, _sendingSign;
    Ref<LocalizedText> _timer, _balance;
    Ref<UIProgressBar> _daysProgress;
    std::vector<Ref<UIQuestDayElement>> _questsDayList;

    int _balanceValue = 0;
    bool _animationPlaying = false;
};

}  // namespace keeneye
