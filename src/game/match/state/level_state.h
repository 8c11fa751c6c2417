#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"

namespace keeneye {

class AbstractGameController;
class GameUser;
class IGameView;
class IRoundDataReadonly;
struct LevelStaticData;

/// A match as its readers see it. It is published in `DynamicData` and lasts until the next match starts.
class ILevelDataReadonly {
public:
    virtual const LevelStaticData& Data() const = 0;
    /// Null while the window is being built, and once it is gone.
    virtual Ref<IGameView> View() const = 0;
    /// The player. Throws while the window is being built, when `Users` is still empty.
    virtual GameUser& User() const = 0;
    /// Every participant, at the index of its id.
    virtual const std::vector<GameUser*>& Users() const = 0;

    /// True when pictures are timed.
    virtual bool WithTimer() const = 0;
    virtual bool WithScores() const = 0;
    virtual bool Completed() const = 0;
    /// Set when the results are announced; `kNobody` when the player left.
    virtual int WinnerID() const = 0;

    // The player's totals over all rounds.
    virtual int HintsUsed() const = 0;
    virtual int MissclicksCount() const = 0;
    virtual int CoinsForFines() const = 0;
    virtual int CoinsForHints() const = 0;
    virtual int DifferencesFound() const = 0;
    virtual int PicturesFinished() const = 0;

    /// Above 1 in a rare match.
    virtual int MatchScoreMultiplyer() const = 0;
    /// By their order.
    virtual const std::map<int, IRoundDataReadonly*>& Rounds() const = 0;

protected:
    virtual ~ILevelDataReadonly() = default;
};

/// A match as its controller drives it.
class ILevelData : public ILevelDataReadonly {
public:
    virtual AbstractGameController& Controller() const = 0;
    /// Marks the match as completed and stops its sessions.
    virtual void Dispose() = 0;
    /// Records the winner, sends the match's report, which was kept when it was decided, and tells every session.
    virtual void NotifyResults(int winnerID) = 0;
    /// Makes the first bot report its picture as finished.
    virtual void NotifyPictureGinished() = 0;
};

/// The match being played, or the last one played. Throws when there is none.
const ILevelDataReadonly& PublishedLevel();

}  // namespace keeneye
