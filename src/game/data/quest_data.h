#pragma once

#include <memory>
#include <string>
#include <vector>

namespace keeneye {

enum class QuestStatus { None, Completed, Current, Future };

enum class QuestGoalDifficulty { Easy, Medium, Hard };

enum class QuestGoalType {
    None,
    FindDifferences,
    CompletePictures,
    CollectMedals,
    CollectStars,
    CompleteLevels,
    UseHints,
    WatchVideoAds,
    CollectCoins,
};

/// A day of the quest calendar.
struct QuestData {
    int Day = 0;  ///< From 1.
    QuestStatus Status = QuestStatus::Future;
    int RewardCoins = 0;
};

struct QuestGoalData {
    int Id = 0;
    std::string Description;  ///< A localisation key.
    QuestGoalDifficulty Difficulty = QuestGoalDifficulty::Easy;
    QuestGoalType Type = QuestGoalType::None;
    int CurrentProgress = 0;
    int MaxProgress = 0;
    std::string Parameters;
    bool Active = false;  ///< A profile has listed it.
};

using QuestGoalPtr = std::shared_ptr<QuestGoalData>;

/// Where the player stands in the quest calendar.
struct ProfileQuestData {
    int CurrentDay = 0;  ///< From 1; 0 until a profile has carried quests.
    bool Finished = false;
    int RemainSeconds = 0;
    std::vector<QuestGoalPtr> Goals;  ///< The very goals that the content holds.
};

}  // namespace keeneye
