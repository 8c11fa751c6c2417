#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;
class UIQuestReward;

/// The goals of the day and the time left for them, in a row. It sizes its node to them.
class QuestStrip final : public Component {
public:
    void Refresh();

protected:
    void Build() override;

private:
    std::vector<Ref<UIQuestReward>> _instantiatedRewards;
    Ref<LocalizedText> _questsTimer;
};

}  // namespace keeneye
