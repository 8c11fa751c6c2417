#pragma once

#include "game/match/participant_id.h"
#include "game/match/sessions/abstract_user_session.h"

namespace keeneye {

class IDifferenceView;
class IGameView;

/// Announces what only the player does.
class IRealSession : public virtual ISession {
public:
    virtual void NotifyHintUsed() = 0;
    virtual void NotifyLag() = 0;
};

/// The player's session. It plays a round's pictures one after another in the window, turns taps into finds and
/// misses, notices when the player is stuck, and holds the round while there is no network.
class RealUserSession final : public AbstractUserSession, public IRealSession, public IRealSessionData {
public:
    explicit RealUserSession(IGameView& window);

    Routine Start(Ref<IRoundData> round) override;
    void Reset() override;

    void NotifyDifferenceFound() override;
    void NotifyPictureFinished() override;
    void NotifyRoundFinished() override;
    void NotifyHintUsed() override;
    void NotifyLag() override;

    int UID() const override { return kPlayerId; }
    int LastUsedHintID() const override { return _lastUsedHintId; }
    Ref<Node> LastUIDifference() const override { return _lastUIDifference; }
    Ref<IPictureHolderView> PictureView() const override { return _pictureView; }

private:
    void OnStart() override;
    void RunTimers(bool run) override;

    IPictureHolderView& MakeHolder(const PictureStaticData& picture);
    Routine PlayPicture(Ref<IPictureHolderView> holder, const PictureStaticData* picture);
    Routine CheckInternetConnection();

    /// Wraps a handler of the holders. They stay on screen after their round, when taps no longer count.
    template <class Handler>
    auto WhilePlaying(Handler handler);
    void ReceiveFind(Ref<IPictureHolderView> holder, const IDifferenceView& difference);
    void ReceiveMissclick();
    void ReceiveHint(int differenceId);
    void EndLag();

    Ref<IGameView> _window;
    Ref<IPictureHolderView> _pictureView;
    Ref<Node> _lastUIDifference;
    int _lastUsedHintId = 0;

    Tween _lagTween;
    int _lagTimer = 0;  ///< Seconds since the last find or hint.
    bool _lagging = false;
};

}  // namespace keeneye
