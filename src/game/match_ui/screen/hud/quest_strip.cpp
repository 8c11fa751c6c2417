#include "game/match_ui/screen/hud/quest_strip.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/quests/ui_quest_reward.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void QuestStrip::Build() {
    const ProfileQuestData& quest = Entry::Content().Profile.Quest;
    for (const QuestGoalPtr& goal : quest.Goals) {
        auto& element = Root().Add<UIQuestReward>("goal", {}, UIQuestReward::kBadgeSize, UIQuestReward::Look::Badge);
        element.Init(goal);
        _instantiatedRewards.emplace_back(element);
    }
    Node& countdown = Root().AddChild("countdown", {}, {104, UIQuestReward::kBadgeSize.y});
    kit::Icon(countdown, "hourglass", At(0, 18), 62);
    _questsTimer = kit::Text(countdown, "time_left", At(0, -38), {112, 36}, kit::Ink(26));

    Root().AddComponent<kit::Plate>(kit::Cream, 30.f);
    Root()
        .AddComponent<LayoutGroup>(LayoutGroup::Rules{.Spacing = {10, 0}, .Padding = {16, 8}, .FitSize = true})
        .Rebuild();

    _timerValue = quest.RemainSeconds;
    ShowTimeLeft();
    tween::Every(*this, 1s, [this] {
        --_timerValue;
        ShowTimeLeft();
    }).InRealTime();
}

void QuestStrip::Refresh() {
    for (const QuestGoalPtr& goal : Entry::Content().Profile.Quest.Goals) {
        for (const Ref<UIQuestReward>& element : _instantiatedRewards) {
            if (element->Data() == goal) element->Refresh(goal);
        }
    }
}

void QuestStrip::ShowTimeLeft() {
    const int minutes = std::max(_timerValue, 0) / 60;
    _questsTimer->SetText(Format("{0:D2}h {1:D2}m", minutes / 60, minutes % 60));
}

}  // namespace keeneye
