#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "game/data/level_data.h"
#include "game/data/room_data.h"

namespace keeneye {

class AbstractGameController;
class UIBasePopup;
class ILevelDataReadonly;
class IPictureHolderView;
class IRoundDataReadonly;

/// The way into and out of matches: it starts one on the current level, sells its hints and reports its result.
class GameplayManager final : public Object {
public:
    GameplayManager();
    ~GameplayManager() override;

    /// Raised when a start comes to nothing before its intro: the wait was declined, the server failed, or the level
    /// cannot be played. The overlay is hidden and the input unlocked by then. Later failures open the main screen
    /// anew.
    Event<> OnStartCancelled;

    /// The published match and round. They stay until the next match starts.
    Ref<ILevelDataReadonly> LevelData() const;
    Ref<IRoundDataReadonly> RoundData() const;
    /// The girl of the latest match, as she was when it started.
    const ProfileGirlData& CurrentGirlData() const { return _currentGirl; }
    /// True from the moment a match is published until it is completed.
    bool IsActive() const;
    /// True while a match is starting or running.
    bool IsBusy() const { return _running.IsRunning(); }

    /// Starts a match on the profile's current level, unless one is starting or running. Throws before the packs
    /// are initialised.
    void StartGame();
    /// Ends the running match at once. `kNobody` means that the player leaves.
    void ForceGameComplete(int winnerID);
    /// Drops a starting or running match, with no presentation and no report.
    void Abort();
    /// The hint button.
    void OpenHint();

    /// Keeps the report of the published match on the disk from the moment it is decided, held back until the match
    /// is complete. The match itself calls this, once.
    void KeepResult(int winnerId);
    /// Sends the report that was kept, a second later. The match itself calls this, once, as it announces the result.
    void CompleteGame();

private:
    Routine StartOnCurrentLevel();
    /// The message that the last match is still on its way goes once it has arrived.
    Routine CloseOnceSent(Ref<UIBasePopup> message);
    Routine StartGameInternal(LevelPtr level, bool isTest);
    void CancelStart();
    /// Lets the report of the last match go, if it is kept and held back.
    static void SendTheResult();

    bool IsRoundOpen() const;
    void BuyHint(Ref<IPictureHolderView> picture, int differenceId);
    void RevealHint(IPictureHolderView& picture, int differenceId);
    /// Those that the profile says are paid for, on the picture being played.
    void ShowPaidHints();
    void OfferShop();
    void SetBotsTimescale(float timescale);

    std::unique_ptr<AbstractGameController> _gameController;
    RoutineHandle _running;
    ProfileGirlData _currentGirl;
    bool _processing = false;  ///< A paid hint waits for the server's answer.
    /// A paid hint came when it was of no more use, so the next one is not charged.
    bool _isHintOwed = false;
    bool _readsPayments = false;  ///< It hears every profile.
};

}  // namespace keeneye
