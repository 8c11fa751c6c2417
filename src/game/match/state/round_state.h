#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/match/sessions/session_events.h"

namespace keeneye {

class GameUser;
struct RoundStaticData;

/// A number for each picture of a round, by its resource id.
using PictureCounts = std::map<std::string, int>;

int Total(const PictureCounts& counts);
/// 0 for a picture that has no entry.
int CountOf(const PictureCounts& counts, const std::string& pictureId);

/// A round as its readers see it. The one being played is published in `DynamicData`.
class IRoundDataReadonly {
public:
    /// The picture that the player is on; null before the first.
    virtual Ref<IPictureHolderView> View() const = 0;
    /// The player.
    virtual GameUser& User() const = 0;
    /// Those who play the round, ranked as it began; empty until then. Look one up by its id, never by index.
    virtual const std::vector<GameUser*>& Users() const = 0;
    /// Those who are out after the round; empty until it is decided.
    virtual const std::vector<GameUser*>& Losers() const = 0;
    /// `kNobody` until the round is decided.
    virtual int WinnerID() const = 0;

    virtual int Order() const = 0;
    virtual int OpponentsCount() const = 0;
    virtual int DifferencesQuantity() const = 0;
    virtual bool IsLast() const = 0;
    virtual bool Completed() const = 0;
    /// How far the player is, from 0. A finished picture carries it a hundredth past its share.
    virtual float Progress() const = 0;

    // The player's counts.
    virtual const PictureCounts& HintsUsed() const = 0;
    virtual const PictureCounts& MissclicksCount() const = 0;
    virtual const PictureCounts& DifferencesFound() const = 0;
    virtual const PictureCounts& PenaltyFines() const = 0;
    /// The coins that the server took for the fines and the hints, which the free ones are not.
    virtual const PictureCounts& CoinsForFines() const = 0;
    virtual const PictureCounts& CoinsForHints() const = 0;
    virtual int HintsUsedTotal() const = 0;
    virtual int MissclicksCountTotal() const = 0;
    virtual int DifferencesFoundTotal() const = 0;
    virtual int PicturesFinished() const = 0;
    /// On the current picture. At 0 or below, a run of misses is fined.
    virtual int MissclickWarningsLeft() const = 0;
    /// Fines paid in the round.
    virtual int PenaltyUsed() const = 0;

    virtual const RoundStaticData& Data() const = 0;
    /// Medals for a find: none, as they are earned by the time left on a picture.
    virtual int GetScoreForDifference(const ISessionData& data) const = 0;

protected:
    virtual ~IRoundDataReadonly() = default;
};

/// A round as the controllers and the sessions drive it.
class IRoundData : public IRoundDataReadonly {
public:
    /// Picks the participants by their finds in the published round, so it comes before this one is published.
    virtual void Initialize() = 0;
    /// Turns the time left on a finished picture into medals, and answers that time in seconds.
    virtual float StopTimerForPicture(int userID, const std::string& pictureID) = 0;
    virtual void SetView(Ref<IPictureHolderView> view) = 0;
    virtual void ResetMissclickWarnings() = 0;
    virtual void ResetMissclicks() = 0;

    virtual void ReceiveHint(const IRealSessionData& session) = 0;
    virtual void ReceiveDifference(const ISessionData& data) = 0;
    virtual void ReceivePictureFinished(const ISessionData& data) = 0;
    /// True when the miss completes a run that costs a warning.
    virtual bool ReceiveMissclick(const IRealSessionData& session) = 0;
    /// A fine paid, for a run of misses or for playing on when beaten, on the picture that the player is on.
    virtual void ReceiveMissPenaltyPayed(const ISessionData& data) = 0;
    /// The server has taken the coins for a hint on that picture.
    virtual void ReceiveHintPaid(const std::string& pictureId) = 0;

    /// Decides the round, and who is out after it.
    virtual void Complete(int winnerID) = 0;
};

/// The round being played, or the last one played. Throws when no match is published.
const IRoundDataReadonly& PublishedRound();
/// The participant of the round with that id, or null.
GameUser* FindParticipant(const IRoundDataReadonly& round, int id);
/// The round's participants: the winner first, then by their finds, then by id.
std::vector<GameUser*> Standings(const IRoundDataReadonly& round);
/// How many more differences the best of the published round has found than the player; 0 while the player leads.
int PlayerDeficit();

}  // namespace keeneye
