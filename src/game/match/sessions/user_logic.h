#pragma once

#include <vector>

#include "game/match/sessions/fake_user_session.h"

namespace keeneye {

/// Decides when a bot finds its next difference. The longer it has thought, the likelier a find; it thinks faster
/// when it trails the player and slower when it leads.
class FakeUserSession::UserLogic {
public:
    explicit UserLogic(FakeUserSession& session);

    /// Thinks until the session stops.
    Routine Think();

    /// Never up to the least think time of the bot's picture, always beyond one and a half times the most.
    bool CanTryFind(float thinkTime) const;
    /// The pace of thinking, from 0.5 for a bot far ahead of the player to 1.5 for one far behind.
    float CheckForUserProgress() const;
    /// Draws the difficulty that a find after so much thought would have; `NONE` when there would be none.
    DifferenceType GetFoundedDifferenceType(float thinkTime) const;

private:
    /// Seconds of thought.
    struct ThinkWindow {
        float Min, Max;
    };

    FakeUserSession& _session;
    std::vector<ThinkWindow> _windows;  ///< By difficulty.
};

}  // namespace keeneye
