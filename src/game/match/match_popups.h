#pragma once

#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "game/data/level_data.h"
#include "game/data/room_data.h"

// The records that a match opens its popups with.

namespace keeneye {

class ILevelDataReadonly;
class IRoundDataReadonly;

struct UIWaitPopupData {
    int Cost = 0;         ///< Coins for a reset that is not free.
    double WaitTime = 0;  ///< Seconds.
};

/// The level of an intro has at least one round, and every round at least one picture.
struct UIDuelPopupData {
    LevelPtr Level;
    UserData Opponent;
};

struct UIDropoutPopupData {
    LevelPtr Level;
    UserData Opponent1;
    UserData Opponent2;
};

struct FindOpponentData {
    LevelType GameType = LevelType::Default;
    std::optional<UserData> Opponent1;
    std::optional<UserData> Opponent2;
};

/// The places in the bracket's first column. Round 0 of `DynamicData::PastWinners` fills them all.
inline constexpr int kBracketPlaces = 8;

/// The popup writes `Round` of `DynamicData::PastWinners` before it confirms.
struct UIChampionshipPopupData {
    LevelPtr Level;
    int Round = 1;  ///< The one about to start; one past the final when that has been won.
};

/// A round's header and conditions. In a championship it carries the title alone, and no conditions are shown.
struct RoundResultPopupData {
    std::string Title;          ///< A localisation key.
    std::string RoundProgress;  ///< Such as "2/3".
    int Differences = 0;
    int PicturesCount = 0;
};

/// What a match asks of the round-result popup once it is open. It starts each routine on the popup, so that the
/// routine ends with it.
class IRoundResultView {
public:
    /// Plays the standings of a decided round. The popup stays open.
    virtual Routine ShowEndRound(Ref<IRoundDataReadonly> round) = 0;
    /// Counts down to the next round, showing its `conditions`, and ends as the popup confirms itself a moment after.
    /// The round starts then, and its pictures come up beneath the popup as it fades.
    virtual Routine ShowStartRound(Ref<IRoundDataReadonly> round, RoundResultPopupData conditions) = 0;

protected:
    virtual ~IRoundResultView() = default;
};

enum class GameResultPopupMode { DEFAULT, SINGLE };

struct UIGameResultPopupData {
    bool IsWin = false;
    bool LeagueEnabled = false;
    std::optional<int> LeagueBonusScores;
    GameResultPopupMode Mode = GameResultPopupMode::DEFAULT;
    Ref<ILevelDataReadonly> LevelData;
    keeneye::GirlData GirlData;
    /// The player's progress with her when the match started. By now the profile may already be one further.
    int GirlProgressAtStart = 0;
};

}  // namespace keeneye
