#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;

enum class DailyRewardItemPanelType : int { Taken = 1, Available = 2, Locked = 3 };

/// The look of a day in one of its states.
struct DailyRewardItemPanel {
    Ref<Node> panel;
    DailyRewardItemPanelType type = DailyRewardItemPanelType::Locked;
};

struct DailyRewardData {
    int day = 0;
    int rewardCount = 0;  ///< Coins.
};

/// A day of the daily-bonus calendar. It has no button, since the server pays the bonus unasked.
class UIDailyRewardItem final : public Component {
public:
    void Init(const DailyRewardData& data, DailyRewardItemPanelType state);
    void SetState(DailyRewardItemPanelType state);
    /// Stamps the day as taken.
    void PlayTakeAnimation();

protected:
    void Build() override;

private:
    std::vector<DailyRewardItemPanel> _panels;
    std::vector<Ref<LocalizedText>> _rewardCount, _dayTexts;
};

}  // namespace keeneye
