#pragma once

#include "game/data/level_data.h"
#include "game/match/sessions/abstract_user_session.h"

namespace keeneye {

/// A bot's session. It works through a round's pictures, finding a difference whenever its `UserLogic` says so.
class FakeUserSession final : public AbstractUserSession {
public:
    class UserLogic;

    /// Unless it `canWinUser`, the bot holds back a hard last difference, so that the player can still win. The hold
    /// lasts five minutes of the match, over as many rounds as it takes.
    explicit FakeUserSession(int id, bool canWinUser = false) : _id(id), _canWinUser(canWinUser) {}

    /// Below 1 while something outside the match keeps the player from playing.
    float Timescale = 1;
    /// Above 1 while the bot hurries to catch up with the player, below 1 while it dawdles in the lead.
    float InternalTimescale = 1;

    Routine Start(Ref<IRoundData> round) override;
    void Reset() override;

    int UID() const override { return _id; }
    bool IsActive() const { return IsPlaying(); }

    /// Takes a difference of that difficulty, or else the easiest there is below it. False when it took none.
    bool TryFind(DifferenceType type);

private:
    void StartPicture(std::size_t index);
    std::vector<DifferenceData> NotFounded(DifferenceType type) const;
    bool IsOnLastPicture() const;
    void HoldLastDifference();
    void RemoveRandomDifference(DifferenceType type, const std::vector<DifferenceData>& differences);

    const int _id;
    bool _canWinUser;
    /// Owns the hold, which outlasts the round that began it: `Stop` ends only what belongs to a round.
    Object _lifetime;
    Tween _hold;
    std::size_t _pictureIndex = 0;
    std::vector<DifferenceData> _notFounded;  ///< On the current picture.
};

}  // namespace keeneye
