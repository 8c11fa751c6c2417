#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

class Image;
class LocalizedText;

enum class LeagueRewardPanelType : int { VanityReward = 1, StarsReward = 2 };

enum class LeagueRewardState : int {
    Grade = 1,  ///< Of the league that has been reached.
    Fail = 2,   ///< Of the next league, still locked.
};

struct LeagueRewardPanel {
    LeagueRewardPanelType type = LeagueRewardPanelType::VanityReward;
    Ref<Node> panel;
};

/// A card with one of a league's rewards: the estate item that it opens, or its stars bonus.
class UILeagueReward final : public Component {
public:
    static constexpr Vec2 kSize{380, 600};

    void Init(LeagueRewardState state, LeagueRewardPanelType panelType) { Refresh(state, panelType); }
    void Refresh(LeagueRewardState state, LeagueRewardPanelType panelType);

protected:
    void Build() override;

private:
    std::vector<LeagueRewardPanel> _panels;
    Ref<LocalizedText> _starsCount, _faleStarsCount;
    Ref<Node> _possibleReward, _lock;
    Ref<LocalizedText> _vanityName;
    Ref<Image> _vanityIcon;
};

}  // namespace keeneye
