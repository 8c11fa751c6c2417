#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/data/quest_data.h"

namespace keeneye {

class Image;
class LocalizedText;
class SimpleButton;
class UIProgressBar;

enum class QuestRewardPanelType { Completed = 1, Current = 2 };

/// What a goal element shows in one state. A look leaves out the parts that it has no room for.
struct QuestRewardPanel {
    Ref<Node> panel;
    QuestRewardPanelType type;
    Ref<LocalizedText> currentCount, maxCount;
    Ref<Image> icon;
    Ref<UIProgressBar> progress;
};

/// One goal of the quest day: its icon and how far it has come. It fills its node.
class UIQuestReward final : public Component {
public:
    enum class Look {
        /// The icon above the counts, in `kBadgeSize`. A tap tells what the goal is.
        Badge,
        /// The icon on the left, as tall as the node, and a bar along the foot of the rest. The upper half above the
        /// bar is free for a description.
        Wide,
    };
    static constexpr Vec2 kBadgeSize{116, 116};

    explicit UIQuestReward(Look look) : _look(look) {}

    const QuestGoalPtr& Data() const { return _data; }

    void Init(QuestGoalPtr goal);
    /// Shows the bound goal's new values. Throws for any other goal.
    void Refresh(QuestGoalPtr goal);
    void SetPanels(QuestRewardPanelType type);

protected:
    void Build() override;

private:
    void AddPanel(QuestRewardPanelType type);

    Look _look;
    std::vector<QuestRewardPanel> _panels;
    Ref<SimpleButton> _button;
    QuestGoalPtr _data;
};

}  // namespace keeneye
