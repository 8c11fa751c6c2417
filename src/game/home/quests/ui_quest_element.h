#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/data/quest_data.h"

namespace keeneye {

class LocalizedText;
class UIQuestReward;

enum class QuestElementPanelType { Inprogress = 1, Completed = 2 };

/// How a goal's row looks in one state.
struct QuestElementPanel {
    QuestElementPanelType type;
    Ref<Node> panel;
    Ref<UIQuestReward> uiQuestReward;
    Ref<LocalizedText> questText;
};

/// The row of a goal in the quests popup.
class UIQuestElement final : public Component {
public:
    static constexpr Vec2 kSize{600, 152};

    void Init(QuestGoalPtr goal);
    const QuestGoalPtr& Data() const { return _data; }

protected:
    void Build() override;

private:
    std::vector<QuestElementPanel> _panels;
    QuestGoalPtr _data;
};

}  // namespace keeneye
