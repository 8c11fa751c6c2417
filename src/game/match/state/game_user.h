#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/data/user_data.h"
#include "game/match/participant_id.h"
#include "game/match/state/round_state.h"

namespace keeneye {

class AbstractUserSession;
class IGameView;

/// A flag for each difference of a picture, at the difference's id minus 1, by the picture's resource id.
using DifferenceFlags = std::map<std::string, std::vector<bool>>;

/// One participant of a match, the player or a bot: a shown profile, a score row, a session, and what it has
/// achieved on each picture.
class GameUser final : public Object, public UserData {
public:
    /// Has `window` make the score row.
    GameUser(int id, IGameView& window);
    ~GameUser() override;

    const int ID;

    /// Null once the row has been taken away.
    Ref<IUserView> View() const { return _view; }
    AbstractUserSession& Session() const { return *_session; }

    /// Medals on the pictures of the participant's latest round.
    const PictureCounts& PictureScores() const { return _pictureScores; }
    /// These two keep the pictures of earlier rounds.
    const DifferenceFlags& FoundedDifferences() const { return _foundedDifferences; }
    const DifferenceFlags& UsedHints() const { return _usedHintsPerPicture; }
    /// Resource ids in finishing order, by the round's order.
    const std::map<int, std::vector<std::string>>& FinishedPicturesByRID() const { return _finishedPictures; }

    /// The medals of the participant's latest round.
    int TotalScore() const;
    /// Finds on the pictures of the published round.
    int DifferencesFoundedTotalForCurrentRound() const;
    /// Of the published round.
    bool IsWinner() const;
    /// True when a hint had revealed the difference just found.
    bool CheckHintUsagePerDifference(const ISessionData& data) const;

    const UserData& GetUserData() const { return *this; }
    void SetUserData(const UserData& data) { UserData::operator=(data); }
    /// Starts the tables and the row afresh for a round.
    void SetRoundData(const RoundStaticData& round);
    /// Answers the picture's new score. A bot's row shows it at once, the player's when the medal has flown in.
    int AddScore(const std::string& picID, int amount);
    void UpdateScoreView() const;
    void RemoveView();

    void ReceiveDifference(const ISessionData& data);
    void ReceiveHint(const IRealSessionData& data);
    void ReceivePictureFinished(const ISessionData& data);
    /// Notes the session's timer as the seconds left on the picture, and answers it.
    float GetTimeLeftForPicture(const std::string& pictureID);

private:
    Ref<IGameView> _window;
    Ref<IUserView> _view;
    std::unique_ptr<AbstractUserSession> _session;

    PictureCounts _pictureScores;
    DifferenceFlags _foundedDifferences;
    DifferenceFlags _usedHintsPerPicture;
    std::map<std::string, float> _pictureTimers;
    std::map<int, std::vector<std::string>> _finishedPictures;
};

/// How many flags of the picture are set; 0 for a picture that has none.
int CountFlags(const DifferenceFlags& flags, const std::string& pictureId);

}  // namespace keeneye
