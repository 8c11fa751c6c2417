#pragma once

#include <vector>

#include "game/data/league_data.h"
#include "game/home/league/league_change_data.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

class LeagueEmblem;
class LeagueTable;
class LocalizedText;
class SimpleButton;
class UILeagueReward;

/// What sets the scene for one kind of result.
struct LeagueChangePanel {
    LeagueChangePanelType type = LeagueChangePanelType::ChangeFail;
    Ref<Node> panel;
};

/// Tells how the last season ended: its final table and, after a promotion, the rewards of the new league.
class UILeagueChangePopup final : public UIBasePopup {
protected:
    void Build() override;
    void OnInit() override;

private:
    void SetPanels(LeagueChangePanelType type);
    void ShowResult();
    void TryShowRewards();

    std::vector<LeagueChangePanel> _panels;
    Ref<LeagueEmblem> _emblem;
    Ref<LocalizedText> _resultTitle, _resultDescription;
    Ref<Node> _rewardsTransform;
    Ref<SimpleButton> _closeButton;
    Ref<LocalizedText> _buttonText;
    Ref<LeagueTable> _playersPanel;
    LeagueChangeData _data;
    PreviousLeague _season;
    Ref<UILeagueReward> _vanityReward, _starsReward;
};

}  // namespace keeneye
