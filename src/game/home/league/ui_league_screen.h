#pragma once

#include "game/ui/ui_base_controller.h"
#include "game/ui/widgets/take_reward.h"

namespace keeneye {

class LeagueEmblem;
class LeagueTable;
class LocalizedText;
class SimpleButton;

/// Opens the league screen.
class UILeagueScreenController final : public UIBaseController {
protected:
    void InitWindow(Node& window) override;
};

/// The ladder of leagues, and the table of the running season as it stood when the screen was opened.
class UILeagueScreen final : public UIBaseWindow<UILeagueScreenController>, public ITakeRewardView {
public:
    void Initialize(UILeagueScreenController* controller) override;
    void Refresh() override {}
    void ShowPreviousWindow() override;
    void TakeRewardAnimation(int rewardAmount, Action onComplete) override;

protected:
    void Build() override;

private:
    void BuildHeader(Node& stage);
    void BuildRules();

    void BindButtons();
    void ShowLadder();
    void ShowSeason();

    Ref<SimpleButton> _closeButton;
    Ref<Node> _lvlTransform;
    Ref<LeagueTable> _table;
    Ref<LocalizedText> _timer;
    Ref<SimpleButton> _tooltipButton, _tooltipShadow;
    Ref<LocalizedText> _leagueTitle;
    Ref<LeagueEmblem> _emblem;
};

}  // namespace keeneye
