// The course of a match. What the player is shown along it is in match_presentation.cpp.

#include "game/match/modes/abstract_game_controller.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/gameplay_manager.h"
#include "game/match/level_checks.h"
#include "game/match/match_reporter.h"
#include "game/match/match_views.h"
#include "game/match/players.h"
#include "game/match/round_controller.h"
#include "game/match/sessions/abstract_user_session.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_data.h"
#include "game/match/ui_game_screen_controller.h"
#include "game/match/way_home.h"
#include "game/media/sound_manager.h"
#include "game/notifications/local_push_manager.h"
#include "game/server/server_manager.h"
#include "game/shop/shop_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

namespace {

// The match is published before the window is asked for, because the window is built from the
// published match. A window of another kind throws, and Run then leads the player home.
IGameView& PublishAndOpenWindow(LevelData& match) {
    Entry::DynamicData().LevelData = match;
    auto* view = dynamic_cast<IGameView*>(Entry::UI().GetWindow<UIGameScreenController>());
    if (!view) throw std::runtime_error("The match has no window");
    return *view;
}

}  // namespace

AbstractGameController::AbstractGameController(LevelPtr level, bool isTest, const ModeStyle& style)
    : IsTestLevel(isTest), _level(std::move(level)), _style(style) {}

AbstractGameController::~AbstractGameController() = default;

// The old match is withdrawn first, so nothing reads it while the new one is being prepared. The
// whole course runs inside Run, which handles its failures.
void AbstractGameController::Start() {
    DisposePreviousGameData();
    StartRoutine(Run(PlayGame()));
}

bool AbstractGameController::IsActive() const {
    return _match && !_match->Completed();
}

void AbstractGameController::ForceGameComplete(int winnerID) {
    // IsActive is tested first, so a request that comes before the match exists does not set the
    // flag and block a later one. The exchange lets one forced end through.
    if (!IsActive() || std::exchange(_isEnding, true)) return;
    // Must come before the new routine is started, since it stops all routines of this object.
    StopPlay();
    StartRoutine(Run(ForceGameCompleteInternal(winnerID)));
}

void AbstractGameController::Abort() {
    // A match that is over no longer owns the overlay or the input lock; lifting them now could
    // disturb whatever came after it.
    if (_isOver) return;
    Dispose();
    Entry::UI().HideLoadscreen();
    Entry::UI().Lock(false);
}

void AbstractGameController::AbortGameRoutine() {
    // Called from inside the start routine, which Dispose stops. Callers therefore return straight
    // after it, and the overlay and the lock are left as they are, unlike in Abort.
    _wasAborted = true;
    Dispose();
}

void AbstractGameController::StopAllFakeUsers() {
    if (_currentRound) _currentRound->StopAllFakeUsers();
}

void AbstractGameController::Dispose() {
    // Play stops before the state is disposed, so no routine goes on working with it. There is no
    // match yet when the start was cancelled early.
    StopPlay();
    if (_match) _match->Dispose();
    _isOver = true;
}

void AbstractGameController::InitializeGameUsers(ILevelData& match) {
    const std::vector<GameUser*>& users = match.Users();
    // The player is one of the users, so three users need two rivals. The loop relies on the list
    // being at least that long.
    MakeUpRivals(_level->Opponents, static_cast<int>(users.size()) - 1);
    for (std::size_t id = kFirstBotId; id < users.size(); ++id) {
        users[id]->SetUserData(_level->Opponents[id - kFirstBotId]);
    }
}

void AbstractGameController::PlayWithoutOpponents() {
    // PrepareData calls this before the match state is built from the level.
    for (RoundStaticData& round : _level->Rounds) round.OpponentsCount = 0;
}

bool AbstractGameController::IsFirstRound(const IRoundData& round) const {
    // Compares with the first key, so in a match with rounds numbered 5, 6 and 7, round 5 is the
    // first.
    return round.Order() == _match->Rounds().begin()->first;
}

/// Its sessions were stopped when it ended.
void AbstractGameController::DisposePreviousGameData() {
    Entry::DynamicData().LevelData = nullptr;
    Entry::DynamicData().RoundData = nullptr;
}

/// Runs a part of the match to the match's end. Whatever goes wrong in it, the player gets back to the main screen.
Routine AbstractGameController::Run(Routine part) {
    try {
        co_await part;
    } catch (const std::exception& error) {
        Entry::Log(LogErrorType::CriticalError, error.what());
        // Popups of the failed part go before the way home starts. The warning comes after it, and
        // only for packs that came too late.
        Entry::Popups().HideAll();
        GoHome(LeavePath());
        if (dynamic_cast<const PacksTimedOut*>(&error)) ShowWarning({.endsTheWait = true});
    }
    // Reached after success and failure alike. It stops this object's routines, so nothing may
    // follow it here.
    Dispose();
}

Routine AbstractGameController::PlayGame() {
    // Creates the match state, which the next line dereferences.
    co_await PrepareLevel();
    InitializeGameUsers(*_match);

    int winnerId = kNobody;
    for (const std::unique_ptr<RoundData>& round : _match->RoundsToPlay()) {
        co_await PlayRound(*round);
        winnerId = round->WinnerID();
        // The match's winner is that of the last round played. If the player is among the losers
        // of round 2 of 3, round 3 is skipped and the winner of round 2 stands.
        if (IsPlayerOut(*round)) break;
    }
    co_await Finish(winnerId);
}

bool AbstractGameController::IsPlayerOut(const IRoundData& round) {
    return std::ranges::count(round.Losers(), &round.User()) > 0;
}

/// What follows a decision only shows it, and a kill meanwhile must not cost the player the result.
void AbstractGameController::Decide(int winnerID) {
    // PlayRound and Finish may both decide, and the first result stays. This flag is separate from
    // the one for ending because a forced end sets that one beforehand and must still have its
    // result kept.
    if (std::exchange(_isDecided, true)) return;
    _isEnding = true;
    Entry::Game().KeepResult(winnerID);
}

/// A step that cancels the start stops the routine, so no later one runs.
Routine AbstractGameController::PrepareLevel() {
    // The match is built and published in the last step, so a start that is cancelled or fails
    // before it leaves no match published.
    co_await CheckStartMatchConditions();
    co_await PrepareOpponents();
    co_await PlayGameStartAnimation();
    co_await CheckBundles(_level);
    PrepareData();
}

Routine AbstractGameController::CheckStartMatchConditions() {
    const ProfileData& profile = Entry::Content().Profile;
    const UIWaitPopupData wait{Entry::Content().Balance.ResetNextMatchTimerCost, profile.MatchAwaitTime()};
    if (wait.WaitTime <= 0) co_return;

    // Straight after another match, that one's overlay is still up.
    Entry::UI().HideLoadscreen();
    Entry::Sound().PlaySound("wait_window");
    Answer accepted = Announce(UIpopupType::WAIT_POPUP, wait, sorting::kIntroPopups, 0s);
    // The order decides who pays: a refused popup buys nothing, and a free reset is used before
    // any coins are asked for.
    if (!co_await accepted || !(profile.HasFreeTimerReset || Entry::Shop().TryPurchase(wait.Cost))) {
        co_return AbortGameRoutine();
    }

    Entry::UI().Lock(true);
    Answer reset;
    Entry::Server().ResetLoseTimer(reset.Yes(), reset.No());
    if (!co_await reset) {
        ShowWarning(kConnectionFailure);
        co_return AbortGameRoutine();
    }
    Entry::UI().Lock(false);
    Entry::LocalPushManager()->SheduleNotifications();
}

Routine AbstractGameController::PrepareOpponents() {
    if (IsTestLevel) co_return;

    // Remembered before the request, because the answer can move the profile on. If level 12 was
    // asked for and the profile then says 13, the start is cancelled.
    const int levelAskedFor = Entry::Content().Profile.CurrentLevelID;
    Answer prepared;
    auto onOpponents = Guarded([this, done = prepared.Yes()](std::vector<UserData> opponents) {
        // The opponents must be in the level before the routine resumes, as the start animation
        // that follows may use them.
        TakeOpponents(std::move(opponents));
        done();
    });
    // However long the answer takes, the player sees that the game is on its way.
    ShowOverlay(sorting::kIntroOverlay);
    Entry::Server().StartMatch(_level, std::move(onOpponents), prepared.No());
    if (!co_await prepared) {
        ShowWarning(kConnectionFailure);
        co_return AbortGameRoutine();
    }
    // The answer to the last win was lost, and the server has just started the level after this one.
    if (Entry::Content().Profile.CurrentLevelID != levelAskedFor) AbortGameRoutine();
}

void AbstractGameController::PrepareData() {
    if (IsFirstLevel()) PlayWithoutOpponents();
    for (RoundStaticData& round : _level->Rounds) {
        // Numbers the pictures from 1 afresh in each round, replacing any order that came with the
        // data.
        for (int order = 1; PictureStaticData & picture : round.Pictures) picture.Order = order++;
    }

    _match = std::make_unique<LevelData>(_level, *this, PublishAndOpenWindow);
    _reporter = std::make_unique<AnalyticUserListner>(*_match);
    // The reporter and the tutorial hear the player's session alone. The bots' sessions reach just
    // their own row and the window, so a bot's find sends no report of its own.
    _match->User().Session().AddObserver({*_reporter});
    _match->User().Session().AddObserver({Entry::Tutorial()});
    for (GameUser* user : _match->Users()) user->Session().AddObserver({user->View(), _match->View()});
}

Routine AbstractGameController::PlayRound(Ref<IRoundData> round) {
    round->Initialize();
    // Published before the window and the announcement, and before play, whose reports read the
    // published round.
    Entry::DynamicData().RoundData = round;
    _match->View()->SetRoundData(round->Data());
    co_await PlayStartRoundAnimation(round);
    SetOpponentsRoundData(*_match);

    _currentRound = std::make_unique<RoundController>(*round);
    co_await _currentRound->Play();
    // Decided before the closing animations, so that from here a forced end can no longer change
    // the winner. After any other round the match stays open to one.
    if (round->IsLast() || IsPlayerOut(*round)) Decide(round->WinnerID());
    while (_match->View()->HasUncompletedAnimations()) co_await NextFrame();
    co_await PlayEndRoundAnimation(round);
    // StopPlay may dispose the same controller again later, so its Dispose has to bear a second
    // call.
    _currentRound->Dispose();
}

Routine AbstractGameController::ForceGameCompleteInternal(int winnerID) {
    const Ref<IRoundData> round = Entry::DynamicData().RoundData.As<IRoundData>();
    // A completed round here is one whose closing was cut off by the forced end, so its result is
    // played first. An unfinished round goes straight to the match's end.
    if (round->Completed()) co_await PlayEndRoundAnimation(round);
    co_await Finish(winnerID);
}

Routine AbstractGameController::Finish(int winnerID) {
    // Does nothing after a regular last round, which was decided in PlayRound; a forced end is
    // decided here.
    Decide(winnerID);
    _match->NotifyResults(winnerID);
    Entry::UI().Lock(true);
    co_await PlayGameCompleteAnimation(*_match);
}

void AbstractGameController::StopPlay() {
    StopAllRoutines();
    // Tweens are not routines and have to be stopped separately. The match state is left alone,
    // since a forced end still has to show it.
    tween::KillAll(*this);
    if (_currentRound) _currentRound->Dispose();
}

}  // namespace keeneye
