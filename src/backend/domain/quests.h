#pragma once

#include <optional>
#include <string>

#include "backend/domain/turn.h"

namespace keeneye::backend {

const QuestDayRule& CurrentQuestDay(const Turn& turn);
int GoalProgress(const Player& player, int goalId);

/// Adds to one of today's goals, unless the step with that id has been counted already. Reaching the last of them
/// finishes the day and offers its reward.
void AdvanceGoal(Turn& turn, int goalId, double amount, const std::optional<std::string>& stepId = std::nullopt);

/// Takes the waiting reward of that day of the calendar.
void TakeQuestReward(Turn& turn, int day);

/// Moves on from a finished day (from the last one to the first) and starts an unfinished one afresh.
void BeginQuestDay(Turn& turn);

}  // namespace keeneye::backend
