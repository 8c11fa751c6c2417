/*
 * Binds a goal to both looks of its row, then shows the one that fits.
 */
#include "game/home/quests/ui_quest_element.h"

#include "game/home/quests/ui_quest_reward.h"
#include "game/ui/localized_text.h"
#include "game/ui/widgets/panels.h"

namespace keeneye {

void UIQuestElement::Init(QuestGoalPtr goal) {
    using enum QuestElementPanelType;
    _data = std::move(goal);
    for (const QuestElementPanel& panel : _panels) {
        panel.uiQuestReward->Init(_data);
        panel.questText->SetLocalizationKey(_data->Description);
    }
    // At 3 of 5 the row is in progress; at 5 of 5 it is completed.
    ShowPanelOf(_panels, _data->CurrentProgress < _data->MaxProgress ? Inprogress : Completed);
}

}  // namespace keeneye
