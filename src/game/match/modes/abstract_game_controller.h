#pragma once

#include <any>
#include <memory>

#include "game/match/answer.h"
#include "game/match/match_popups.h"
#include "game/ui/ui_popup_type.h"

namespace keeneye {

class AnalyticUserListner;
class ILevelData;
class IRoundData;
class LevelData;
class RoundController;
struct WayHome;

/// The values in which the modes' presentations differ.
struct ModeStyle {
    const char* Title;  ///< A localisation key.
    GameResultPopupMode ResultMode;
    int ResultOrder;
    int ConfirmOverlayOrder;
    int LeaveOverlayOrder;
    bool RefreshesMainScreen;
};

/// Runs one match, from the wait before it to the way home. A mode fills in its opponents and its presentation.
///
/// It owns the match's state, and every routine and timer of the match belongs to it or to one of the sessions, so
/// `Dispose` stops them all. It is freed only when the next match starts, never during a call into it.
class AbstractGameController : public Object {
public:
    ~AbstractGameController() override;

    /// A test level asks the server for no opponents.
    const bool IsTestLevel;

    /// Withdraws the previous match and starts the match routine.
    void Start();
    /// True from the moment the match is published until it is completed.
    bool IsActive() const;
    /// True when the match is completed or its start has come to nothing.
    bool IsOver() const { return _isOver; }
    /// True when the start was cancelled with the main screen still up.
    bool WasAborted() const { return _wasAborted; }

    /// Ends a running match now with that winner, unless it is already ending or decided.
    void ForceGameComplete(int winnerID);
    /// Completes the match with no presentation and no report.
    void Abort();
    /// Cancels the start.
    void AbortGameRoutine();
    void StopAllFakeUsers();
    /// Stops everything for good. The state stays published for the result popup to read.
    void Dispose();

protected:
    AbstractGameController(LevelPtr level, bool isTest, const ModeStyle& style);

    /// Takes the opponents that the server has sent into the level.
    virtual void TakeOpponents(std::vector<UserData> opponents) = 0;
    virtual Routine PlayGameStartAnimation() = 0;
    /// Gives the bots their profiles: the level's opponents, in order.
    virtual void InitializeGameUsers(ILevelData& match);
    virtual Routine PlayStartRoundAnimation(Ref<IRoundData> round) = 0;
    /// Runs between a round's start animation and its play.
    virtual void SetOpponentsRoundData(ILevelData& /*match*/) {}
    /// Plays the result of a decided round.
    virtual Routine PlayEndRoundAnimation(Ref<IRoundData> round);
    /// Shows the result, or leads straight home when the player left. The input is locked as it starts.
    virtual Routine PlayGameCompleteAnimation(Ref<ILevelData> match);
    /// The header and the conditions of a round.
    virtual RoundResultPopupData DescribeRound(const IRoundData& round) const;

    /// An announcement fades out over what follows it, its round's pictures or the next popup, within this time.
    static constexpr Seconds kAnnouncementRemoveDelay = 1s;

    /// Opens a popup that leads into play, in front of all others. The answer comes when it has closed, and it is
    /// still fading out then.
    static Answer Announce(UIpopupType type, std::any data, int order, Seconds removeDelay = kAnnouncementRemoveDelay);
    /// The intro of a duel or a dropout: the popup on the overlay, and then the music.
    Routine PlayIntro(UIpopupType type, std::any data);
    static void StartMusic();
    /// Starts the music a moment after an announcement, as the round begins.
    void StartMusicSoon();
    /// Lifts the overlay as soon as the round's first picture is in play, and not before: the window has neither its
    /// pictures nor its clock until then. It runs beside the round, which makes the pictures. The round starts as
    /// its announcement goes, so that the pictures come up beneath it as it fades: its clock and its bots never run
    /// while the player sees nothing, and no frame between the two is empty.
    void HideOverlayOverPictures(Ref<IRoundData> round);
    /// Counts down to the round on the previous round's result popup.
    Routine AnnounceOnRoundResult(Ref<IRoundData> round);
    void PlayWithoutOpponents();
    /// By its place in the match, for a server may number the rounds from anywhere.
    bool IsFirstRound(const IRoundData& round) const;
    /// The first level is played alone.
    bool IsFirstLevel() const { return _level->Id <= 1; }

    const LevelPtr _level;
    const ModeStyle _style;

private:
    static void DisposePreviousGameData();
    Routine Run(Routine part);
    Routine PlayGame();
    Routine PrepareLevel();
    Routine CheckStartMatchConditions();
    Routine PrepareOpponents();
    void PrepareData();
    Routine PlayRound(Ref<IRoundData> round);
    static bool IsPlayerOut(const IRoundData& round);
    /// Keeps the result, once: from now on the match is only shown to its end.
    void Decide(int winnerID);
    Routine ForceGameCompleteInternal(int winnerID);
    static Routine HideOverlayWhenPlayable(Ref<IRoundData> round);
    Routine Finish(int winnerID);

    void ShowGameResult(ILevelData& match) const;
    WayHome LeavePath() const;
    void StopPlay();

    std::unique_ptr<LevelData> _match;
    std::unique_ptr<AnalyticUserListner> _reporter;
    std::unique_ptr<RoundController> _currentRound;
    Ref<IRoundResultView> _roundResult;

    bool _isEnding = false;
    bool _isDecided = false;
    bool _isOver = false;
    bool _wasAborted = false;
};

}  // namespace keeneye
