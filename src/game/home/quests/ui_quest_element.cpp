#include "game/home/quests/ui_quest_element.h"

#include "game/home/quests/ui_quest_reward.h"
#include "game/ui/localized_text.h"

namespace keeneye {

void UIQuestElement::Init(QuestGoalPtr goal) {
    using enum QuestElementPanelType;
    _data = std::move(goal);
    const QuestElementPanelType state = _data->CurrentProgress < _data->MaxProgress ? Inprogress : Completed;
    for (const QuestElementPanel& panel : _panels) {
        panel.uiQuestReward->Init(_data);
        panel.questText->SetLocalizationKey(_data->Description);
        panel.panel->SetActive(panel.type == state);
    }
}

}  // namespace keeneye
