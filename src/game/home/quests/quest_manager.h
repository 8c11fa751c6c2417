#pragma once

#include "game/data/quest_data.h"

namespace keeneye {

/// Counts progress on the day's quest goals at once, for the views to show, and reports each step to the server,
/// whose answer has the last word. A step is kept until the server has answered it, and counted there once.
class QuestManager {
public:
    /// Progress is dropped until this has run.
    void Init() { _isInited = true; }

    /// Advances every unfinished goal of that type.
    void IncrementGoal(QuestGoalType type, int progress);
    /// True when there are active goals and all are complete.
    bool CanTakeReward() const;

private:
    bool _isInited = false;
};

/// `IncrementGoal` of the game's quest manager; nothing happens before the first load has made one.
void AdvanceQuests(QuestGoalType type, int progress);

}  // namespace keeneye
