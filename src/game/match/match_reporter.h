#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/match/sessions/session_events.h"

namespace keeneye {

class ILevelDataReadonly;
class IRoundDataReadonly;

/// Listens to the player's session and reports finds, pictures and rounds to the server. A report that fails is
/// not repeated.
class AnalyticUserListner final : public Object, public IRealSessionListener {
public:
    explicit AnalyticUserListner(const ILevelDataReadonly& match) : _match(match) {}

    void ReceiveDifferenceFounded(const ISessionData& data) override;
    void ReceiveRoundFinished(const ISessionData& data) override;
    void ReceiveRoundStarted(const ISessionData& data) override;
    void ReceivePictureFinished(const ISessionData& data) override;
    /// Reports what the player did not get to finish of every round that was not decided.
    void ReceiveGameCompleted(const ISessionData& data) override;

private:
    void FinishPicture(const std::string& picId, const IRoundDataReadonly& round) const;
    void FinishRound(const IRoundDataReadonly& round) const;

    const ILevelDataReadonly& _match;
};

}  // namespace keeneye
