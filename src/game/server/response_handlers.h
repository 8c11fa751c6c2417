#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "game/server/responses.h"

// What an answer with status 0 does to the game before its callback, which may be absent, hears of it. The handlers
// that need the client itself are members of `ServerManager`.

namespace keeneye {

/// Takes the answer's profile in.
void BaseEventHandler(const VoidResponse& response, const Action& callback);
/// Throws when the answer has no content.
void GetStaticDataEventHandler(const ContentResponse& response);
/// `level` is the one being played: any answer since the match began may have rebuilt the profile's own.
void StartMatchEventHandler(const StartMatchResponse& response, LevelStaticData& level,
                            const std::function<void(std::vector<UserData> rivals)>& callback);

// The base handler with a line in the log.
void UpdateQuestGoalEventHandler(const VoidResponse& response, int goalId, int goalProgress, const Action& callback);
void TakeQuestRewardEventHandler(const VoidResponse& response, int questId, const Action& callback);
void CompleteTutorialStepEventHandler(const VoidResponse& response, int stepId, const Action& callback);

}  // namespace keeneye
