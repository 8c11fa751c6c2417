/*
 * Supplies the intro and the round openings of a match with two rivals; the shared base does the
 * rest. The rivals are stored on the level as they come, and the start animation reads them from
 * there.
 */
#include "game/match/modes/dropout_controller.h"

#include "game/frame/entry.h"
#include "game/match/players.h"
#include "game/match/state/round_state.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

namespace {

constexpr ModeStyle kStyle{.Title = "dropout_label",
                           .ResultMode = GameResultPopupMode::DEFAULT,
                           .ResultOrder = sorting::kMatchEnd,
                           .ConfirmOverlayOrder = sorting::kMatchEnd,
                           .LeaveOverlayOrder = sorting::kLoadingOverlay,
                           .RefreshesMainScreen = true};

constexpr int kOpponents = 2;

}  // namespace

DropoutController::DropoutController(LevelPtr level, bool isTest)
    : AbstractGameController(std::move(level), isTest, kStyle) {}

void DropoutController::TakeOpponents(std::vector<UserData> opponents) {
    // Counted before the move, since a moved-from vector has no dependable size.
    _level->OpponentsOnStart = static_cast<int>(opponents.size());
    _level->Opponents = std::move(opponents);
}

Routine DropoutController::PlayGameStartAnimation() {
    std::vector<UserData>& opponents = _level->Opponents;
    // The intro indexes two rivals. If one was sent, one is made up here; if two were, the list
    // stays as it is.
    MakeUpRivals(opponents, kOpponents);
    co_await PlayIntro(UIpopupType::DROPOUT_POPUP, UIDropoutPopupData{_level, opponents[0], opponents[1]});
}

Routine DropoutController::PlayStartRoundAnimation(Ref<IRoundData> round) {
    // The first is announced by the intro, which has gone by now.
    if (!IsFirstRound(*round)) co_await AnnounceOnRoundResult(round);
    HideOverlayOverPictures(round);
}

}  // namespace keeneye
