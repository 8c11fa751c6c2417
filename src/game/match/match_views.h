#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/match/sessions/session_events.h"

// All that a match knows of the screen it is played on. Whatever implements one of these is also an `Object`.

namespace keeneye {

class GameUser;
struct RoundStaticData;

/// One tappable difference of a picture on screen.
class IDifferenceView {
public:
    /// From 1 within its picture.
    virtual int ID() const = 0;
    virtual DifferenceType Type() const = 0;
    virtual Node& Transform() const = 0;

protected:
    virtual ~IDifferenceView() = default;
};

/// The two copies of one picture.
class IPictureHolderView {
public:
    using FoundHandler = std::function<void(const std::string& pictureId, const IDifferenceView& difference)>;
    using HintHandler = std::function<void(const std::string& pictureId, int differenceId)>;

    virtual const PictureStaticData& Data() const = 0;
    /// The picture's resource id.
    virtual const std::string& ID() const = 0;
    /// The picture's place in its round, from 1.
    virtual int Order() const = 0;
    /// Turns false before the handler of the last find runs.
    virtual bool InProgress() const = 0;
    /// The share of the differences that are found, 0 to 1.
    virtual float Progress() const = 0;
    /// True while a difference is neither found nor revealed.
    virtual bool CanOpenHint() const = 0;
    /// True while this one is neither found nor revealed; false for one that the picture does not have.
    virtual bool IsHidden(int diffID) const = 0;
    /// For each difference its place in the order of finding, from 1; 0 while it is not found.
    virtual const std::vector<int>& FoundedDifferences() const = 0;

    virtual void StartFirstMatchHints() = 0;
    /// Calls back at once with the difference that a hint would reveal; not at all when there is none.
    virtual void HaveHintToOpen(const std::function<void(int)>& callback) = 0;
    /// Reveals the difference and reports it to `onHintUsed`.
    virtual void OpenHint(int diffID) = 0;
    /// Throws when the picture cannot be built: the match then logs why and leads back to the main screen.
    /// `picData` ends with the match, so a view keeps a copy.
    virtual IPictureHolderView& Initialize(const PictureStaticData& picData, FoundHandler onDifferenceFound,
                                           Action onMissclick, HintHandler onHintUsed) = 0;
    virtual void Enable(bool enabled) = 0;

protected:
    virtual ~IPictureHolderView() = default;
};

/// A participant's score row. It hears that participant's session.
class IUserView : public ISessionListner {
public:
    /// Called before the participant has a name or an avatar.
    virtual void Initialize(GameUser& user) = 0;
    virtual void SetRoundData(const RoundStaticData& round) = 0;
    /// 0 is the top.
    virtual void SetRank(int rank) = 0;
    virtual void SetScore(int score) = 0;
    virtual void Hide(bool isHide) = 0;
    /// The medal icon.
    virtual Node& ScoreTransform() const = 0;
};

/// The in-match window. It hears every session. It is built when the match and its first round are published, but
/// before the match has participants.
class IGameView : public IRealSessionListener {
public:
    virtual Node& HintButtonTransform() const = 0;
    /// While true, the next picture does not start and the round does not end.
    virtual bool HasUncompletedAnimations() const = 0;

    virtual void SetRoundData(const RoundStaticData& round) = 0;
    virtual void SetFooterDifferencesCount(int totalDifferences) = 0;
    /// Locks the pictures for `duration` seconds while the round has warnings left, and otherwise asks for the fine.
    virtual void EnableMissPenalty(int duration, Action onPayed) = 0;
    virtual void SetPictureData(const PictureStaticData& data) = 0;

    /// Makes the participant's row. `user.View` is not set until this has returned.
    virtual IUserView& GetPlayerView(GameUser& user) = 0;
    /// Makes a holder that is not yet initialised.
    virtual IPictureHolderView& GetPictureHolder(const PictureStaticData& pic) = 0;
    /// Takes away the row of a participant who is out.
    virtual void Remove(GameUser& user) = 0;
};

}  // namespace keeneye
