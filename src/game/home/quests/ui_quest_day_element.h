#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "game/data/quest_data.h"

namespace keeneye {

class LocalizedText;

/// How a day's tile looks in one status.
struct QuestDayElementPanel {
    Ref<Node> panel;
    QuestStatus type;
    Ref<LocalizedText> dayText, rewardCount;
};

/// A day of the quest calendar, with its reward.
class UIQuestDayElement final : public Component {
public:
    static constexpr Vec2 kSize{138, 160};

    void Init(const keeneye::QuestData& day);
    const keeneye::QuestData& QuestData() const { return _day; }

    /// Stamps the day as completed.
    Routine ClaimAnimation();
    void ShowPanel(QuestStatus status);

protected:
    void Build() override;

private:
    std::vector<QuestDayElementPanel> _panels;
    keeneye::QuestData _day;
};

}  // namespace keeneye
