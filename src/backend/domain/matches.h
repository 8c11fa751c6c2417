#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/domain/turn.h"

namespace keeneye::backend {

enum class MatchResult { Lost, Won, Left };

/// What the game says about a match that has ended.
struct MatchReport {
    std::string match_id;
    MatchResult result = MatchResult::Lost;
    int medals = 0;
    int stars = 0;
    int girl_id = 0;
};

/// Starts the current level and returns the opponents. A match that was never reported is forgotten.
std::vector<Rival> StartMatch(Turn& turn, const std::string& matchId, bool isRare);

/// Refuses unless that match is running, as every function below that takes a match id does.
void RequireMatch(const Turn& turn, const std::string& matchId);

/// Rounds count from 1.
void StartRound(Turn& turn, const std::string& matchId, int round);
void FinishPicture(Turn& turn, const std::string& matchId, const std::string& pictureId, int differencesFound);
/// A hint for a difference is paid once in a match, and so is the fine for a lock that the game names: asked again,
/// they cost nothing. A fine without a lock's id is paid every time. Each fine of a round costs the base price once
/// more than the one before it: 1, 2, 3 times.
void BuyHint(Turn& turn, const std::string& matchId, const std::string& pictureId, int differenceId);
void PayMissPenalty(Turn& turn, const std::string& matchId, std::optional<int> lockId, int round);

/// Ends the match and pays for it, at most what its level can yield. The report of the match reported last, sent
/// again, changes nothing and is answered as the first one was.
void CompleteMatch(Turn& turn, const MatchReport& report);

/// Ends the wait that follows a match lost or left. It costs nothing when the wait is already over.
void SkipWait(Turn& turn);

}  // namespace keeneye::backend
