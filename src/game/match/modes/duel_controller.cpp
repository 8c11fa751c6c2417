/*
 * Plays the opening, the round starts and the round ends of a match with at most one rival on
 * show. Whether the level holds an opponent decides the opening: an intro card, or just the
 * overlay and music. Opponents therefore have to be taken before the start animation runs.
 */
#include "game/match/modes/duel_controller.h"

#include "game/ads/ads_manager.h"
#include "game/frame/entry.h"
#include "game/match/state/round_state.h"
#include "game/match/way_home.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

namespace {

constexpr ModeStyle kStyle{.Title = "duel_label",
                           .ResultMode = GameResultPopupMode::SINGLE,
                           .ResultOrder = 0,
                           .ConfirmOverlayOrder = sorting::kMatchEnd,
                           .LeaveOverlayOrder = sorting::kMatchEnd,
                           .RefreshesMainScreen = true};

constexpr Seconds kPauseBeforeResult = 1s;

}  // namespace

DuelController::DuelController(LevelPtr level, bool isTest)
    : AbstractGameController(std::move(level), isTest, kStyle) {}

void DuelController::TakeOpponents(std::vector<UserData> opponents) {
    // The first level counts no opponents whatever list arrives, and that list is dropped.
    _level->OpponentsOnStart = IsFirstLevel() ? 0 : 1;
    if (IsFirstLevel()) {
        PlayWithoutOpponents();
    } else {
        _level->Opponents = std::move(opponents);
    }
}

Routine DuelController::PlayGameStartAnimation() {
    while (Entry::Ads().IsWatchingAds()) co_await NextFrame();
    // With nobody to introduce, front() would have no element to return. No popup is awaited
    // either, so the music starts at once.
    if (_level->Opponents.empty()) {
        ShowOverlay(sorting::kIntroOverlay);
        StartMusic();
    } else {
        co_await PlayIntro(UIpopupType::DUEL_POPUP, UIDuelPopupData{_level, _level->Opponents.front()});
    }
}

Routine DuelController::PlayStartRoundAnimation(Ref<IRoundData> round) {
    // The previous round's result is still up.
    if (!IsFirstRound(*round)) Entry::Popups().HideAll();
    HideOverlayOverPictures(round);
    co_return;
}

Routine DuelController::PlayEndRoundAnimation(Ref<IRoundData> round) {
    // Leaves the pictures in sight for a second before the base covers them with its overlay and
    // the result.
    co_await Wait(kPauseBeforeResult);
    co_await AbstractGameController::PlayEndRoundAnimation(round);
}

}  // namespace keeneye
