/*
 * Adds progress to the profile's goals locally and reports it to the server, and tells whether the
 * day's reward is due.
 */
#include "game/home/quests/quest_manager.h"

#include <algorithm>
#include <cstdint>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/server/server_manager.h"

namespace keeneye {

void QuestManager::IncrementGoal(QuestGoalType type, int progress) {
    if (!_isInited) return;
    for (const QuestGoalPtr& goal : Entry::Content().Profile.Quest.Goals) {
        if (goal->Type != type || !goal->Active || goal->CurrentProgress >= goal->MaxProgress) continue;
        // The sum is 64-bit, so a huge step cannot overflow before the cap: 8 of 10 plus 5 gives
        // 10.
        goal->CurrentProgress =
            static_cast<int>(std::min<std::int64_t>(std::int64_t{goal->CurrentProgress} + progress, goal->MaxProgress));
        // The server gets the whole step, 5 in that case, not the capped gain.
        Entry::Server().UpdateQuestGoal(goal->Id, progress);
    }
}

bool QuestManager::CanTakeReward() const {
    const std::vector<QuestGoalPtr>& goals = Entry::Content().QuestGoals;
    const auto isOpen = [](const QuestGoalPtr& goal) {
        return goal->Active && goal->CurrentProgress != goal->MaxProgress;
    };
    // An empty list has no open goal either, hence the demand for an active one.
    return _isInited && std::ranges::any_of(goals, &QuestGoalData::Active) && std::ranges::none_of(goals, isOpen);
}

void AdvanceQuests(QuestGoalType type, int progress) {
    if (QuestManager* quests = Entry::Quests()) quests->IncrementGoal(type, progress);
}

}  // namespace keeneye
