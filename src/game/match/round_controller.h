#pragma once

#include <exception>

#include "engine/routine/routine.h"
#include "game/match/sessions/session_events.h"

namespace keeneye {

class AbstractUserSession;
class IRoundData;
class UIBasePopup;

/// Plays one round: starts every participant's session, offers a player who is beaten to a picture to pay and play
/// on, and decides the round.
class RoundController final : public Object, public ISessionListner {
public:
    explicit RoundController(IRoundData& data) : _round(data) {}

    IRoundData& RoundData() const { return _round; }
    bool IsCompleted() const;

    /// Ends when the round is decided. Throws what ended a session, such as a picture that cannot be built.
    Routine Play();
    /// Stops the sessions and readies them for the next round. Nothing that the controller started acts after this.
    void Dispose();
    void StopAllFakeUsers();

    void ReceiveRoundFinished(const ISessionData& data) override;
    void ReceivePictureFinished(const ISessionData& data) override;

private:
    Routine PlaySession(Ref<AbstractUserSession> session);
    /// Holds the sessions while the tutorial's guide holds the play, and pauses them while anything covers the
    /// pictures.
    Routine KeepTime();
    bool HasBeatenPlayer(const ISessionData& bot) const;
    void OfferToPlayOn(int botId);
    void PlayOnAlone();
    void Decide(int winnerId);
    void PauseAll();

    IRoundData& _round;
    Ref<UIBasePopup> _offer;
    std::exception_ptr _failure;
};

}  // namespace keeneye
