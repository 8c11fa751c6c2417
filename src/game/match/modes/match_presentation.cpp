// The presentation that all modes share: intros, round results and the end of a match.

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/static_consts.h"
#include "game/match/gameplay_manager.h"
#include "game/match/modes/abstract_game_controller.h"
#include "game/match/participant_id.h"
#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/match/way_home.h"
#include "game/media/sound_manager.h"
#include "game/ui/popup_weights.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

namespace {

// The upper bound of Range is exclusive, so the call below passes 2 + 1 and gets theme 1 or 2.
constexpr int kPuzzleThemes = 2;
constexpr Seconds kMusicDelay = 0.5s;
constexpr Seconds kResultRemoveDelay = 2s;

/// Runs a routine of the popup on the popup, so that the match goes on when the popup goes away.
Routine PlayOn(Ref<IRoundResultView> popup, Routine routine) {
    // Waiting on the handle rather than on the routine itself lets the caller continue once the
    // routine stops running, whether it finished or was ended along with its popup.
    const RoutineHandle playing = popup.As<Object>()->StartRoutine(std::move(routine));
    while (playing.IsRunning()) co_await NextFrame();
}

}  // namespace

// Both buttons feed the same answer, so a caller that awaits it resumes whichever way the popup
// closes.
Answer AbstractGameController::Announce(UIpopupType type, std::any data, int order, Seconds removeDelay) {
    Answer answer;
    Entry::Popups().ShowPopup(type, std::move(data), weight::kAnnouncement, answer.Yes(), answer.No(), removeDelay,
                              order);
    return answer;
}

Routine AbstractGameController::PlayIntro(UIpopupType type, std::any data) {
    ShowOverlay(sorting::kIntroOverlay);
    // The result of the wait is ignored: confirmed or cancelled, the intro is over and the music
    // may follow.
    co_await Announce(type, std::move(data), sorting::kIntroPopups);
    StartMusicSoon();
}

void AbstractGameController::StartMusic() {
    Entry::Sound().PlayMusic(Format("puzzle_theme_{0}", Random().Range(1, kPuzzleThemes + 1)));
}

void AbstractGameController::StartMusicSoon() {
    // Bound to the controller, so the delayed start belongs to it and not to the popup that has
    // just closed.
    tween::After(*this, kMusicDelay, StartMusic).InRealTime();
}

void AbstractGameController::HideOverlayOverPictures(Ref<IRoundData> round) {
    // Started as a routine of its own, so the caller can carry on with the round while the view is
    // still being built.
    StartRoutine(HideOverlayWhenPlayable(round));
}

// Polls once a frame until the round has a view. A round that has gone ends the wait too, so the
// load screen cannot stay up for it.
Routine AbstractGameController::HideOverlayWhenPlayable(Ref<IRoundData> round) {
    while (round && !round->View()) co_await NextFrame();
    Entry::UI().HideLoadscreen();
}

// The second of five rounds reads "2/5". The count of differences is the number of pictures times
// a fixed number for each.
RoundResultPopupData AbstractGameController::DescribeRound(const IRoundData& round) const {
    const int pictures = static_cast<int>(round.Data().Pictures.size());
    return {.Title = _style.Title,
            .RoundProgress = Format("{0}/{1}", round.Order(), _level->Rounds.size()),
            .Differences = pictures * StaticConsts::DIFFERENCES_ON_RAUND,
            .PicturesCount = pictures};
}

Routine AbstractGameController::PlayEndRoundAnimation(Ref<IRoundData> round) {
    // The result would queue unseen behind a shop or a fine that the round has left open.
    Entry::Popups().HideAll();
    ShowOverlay(sorting::kRoundEndOverlay);
    // The popup is kept after this call because the next round is announced on it. The cast gives
    // null when no popup came back or it is of another kind, and the result is then skipped.
    _roundResult = dynamic_cast<IRoundResultView*>(
        Entry::Popups().ShowPopup(UIpopupType::ROUND_RESULT, DescribeRound(*round), 1, nullptr, nullptr,
                                  kAnnouncementRemoveDelay, sorting::kRoundResult));
    if (_roundResult) co_await PlayOn(_roundResult, _roundResult->ShowEndRound(round));
}

Routine AbstractGameController::AnnounceOnRoundResult(Ref<IRoundData> round) {
    // Works on the popup left by the previous round's end. Without one the round starts
    // unannounced.
    if (_roundResult) co_await PlayOn(_roundResult, _roundResult->ShowStartRound(round, DescribeRound(*round)));
}

Routine AbstractGameController::PlayGameCompleteAnimation(Ref<ILevelData> match) {
    Entry::UI().HideLoadscreen();
    Entry::Popups().HideAll();
    // An id of 0 or above names a participant, so there is a result to show. kNobody is -1 and
    // leads straight home.
    if (intExtention::IsValid(match->WinnerID())) {
        ShowGameResult(*match);
    } else {
        GoHome(LeavePath());
    }
    // Sounds on both paths. A match without a winner gets the losing jingle, as its id is not the
    // player's.
    Entry::Sound().PlaySound(match->WinnerID() == kPlayerId ? "win_jingle_window" : "lose_jingle_window");
    co_return;
}

void AbstractGameController::ShowGameResult(ILevelData& match) const {
    const ProfileData& profile = Entry::Content().Profile;
    const ProfileGirlData& girlAtStart = Entry::Game().CurrentGirlData();
    // The lookup may find nothing, in which case the popup gets an empty GirlData instead of a
    // null dereference.
    const GirlData* girl = Entry::Content().FindGirl(girlAtStart.Id);
    const UIGameResultPopupData result{
        .IsWin = match.WinnerID() == kPlayerId,
        .LeagueEnabled = profile.LeagueEnabled,
        .LeagueBonusScores = profile.League.Current ? std::optional(profile.League.Current->StarsBonus) : std::nullopt,
        .Mode = _style.ResultMode,
        .LevelData = match,
        .GirlData = girl ? *girl : GirlData{},
        .GirlProgressAtStart = girlAtStart.Progress,
    };

    // The match is over long before the player taps, so the callbacks hold only values.
    const WayHome onward{_level, _style.ConfirmOverlayOrder, _style.RefreshesMainScreen, result.IsWin};
    // This way home carries whether the player won and uses the confirm overlay order, unlike the
    // one for cancelling.
    const auto onConfirm = [onward](UIBasePopup&) {
        Entry::Popups().HideAll();
        Entry::Sound().StopMusic();
        GoHome(onward);
    };
    const auto onCancel = [back = LeavePath()](UIBasePopup&) { GoHome(back); };

    Entry::UI().Lock(false);
    // If no popup appears, neither callback can ever run, so the way home is taken here; otherwise
    // the match would never be left.
    if (!Entry::Popups().ShowPopup(UIpopupType::GAME_RESULT, result, 1, onConfirm, onCancel, kResultRemoveDelay,
                                   _style.ResultOrder)) {
        GoHome(LeavePath());
    }
}

// Shared by a match without a winner, a cancelled result and a result that could not be shown. It
// names no win.
WayHome AbstractGameController::LeavePath() const {
    return {_level, _style.LeaveOverlayOrder, _style.RefreshesMainScreen};
}

}  // namespace keeneye
