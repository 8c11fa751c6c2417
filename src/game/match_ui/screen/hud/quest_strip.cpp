/*
 * Builds a badge for each goal of the profile's quest, followed by an hourglass with the time
 * left, and sizes the strip around them. The badges are created once in `Build`; `Refresh` later
 * brings them up to date with the goals the profile holds by then.
 */
#include "game/match_ui/screen/hud/quest_strip.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/quests/ui_quest_reward.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/time_left.h"

namespace keeneye {

void QuestStrip::Build() {
    const ProfileQuestData& quest = Entry::Content().Profile.Quest;
    for (const QuestGoalPtr& goal : quest.Goals) {
        auto& element = Root().Add<UIQuestReward>("goal", {}, UIQuestReward::kBadgeSize, UIQuestReward::Look::Badge);
        element.Init(goal);
        _instantiatedRewards.emplace_back(element);
    }
    // As tall as a badge, so that the row keeps one height.
    Node& countdown = Root().AddChild("countdown", {}, {104, UIQuestReward::kBadgeSize.y});
    kit::Icon(countdown, "hourglass", At(0, 18), 62);
    _questsTimer = kit::Text(countdown, "time_left", At(0, -38), {112, 36}, kit::Ink(26));

    Root().AddComponent<kit::Plate>(kit::Cream, 30.f);
    Root()
        .AddComponent<LayoutGroup>(LayoutGroup::Rules{.Spacing = {10, 0}, .Padding = {16, 8}, .FitSize = true})
        .Rebuild();

    // Spaced out, to be read at a glance during a match.
    ShowTimeLeft(*_questsTimer, quest.RemainSeconds, "{0:D2}h {1:D2}m");
}

void QuestStrip::Refresh() {
    for (const QuestGoalPtr& goal : Entry::Content().Profile.Quest.Goals) {
        for (const Ref<UIQuestReward>& element : _instantiatedRewards) {
            // Badges are matched by the goal they hold, not by position, so a change of order does
            // no harm. A goal without a badge is passed over.
            if (element->Data() == goal) element->Refresh(goal);
        }
    }
}

}  // namespace keeneye
