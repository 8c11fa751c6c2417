/*
 * Builds the standings panel with its parts empty, for OnInit and the two Show routines to fill.
 * Parts that wait for their moment start inactive and are faded in by those routines.
 */
#include "game/match_ui/popups/round_result/ui_round_result_popup.h"
#include "game/match_ui/popups/stagecraft.h"
#include "game/match_ui/popups/ui_picture_rows.h"
#include "game/match_ui/popups/ui_start_countdown.h"

namespace keeneye {

void UIRoundResultPopup::Build() {
    _mainCanvasGroup = stagecraft::Arena(Root(), "body");
    // The panel is a separate node inside the arena, so that HideTournament can drop it alone
    // while HideDefault fades the whole group.
    _back = _mainCanvasGroup->AddChild("back");
    _headerText = stagecraft::Banner(*_back);
    _userSpawnTransform = _back->AddChild("columns", At(0, 96));

    _conditions = _back->Add<LayoutGroup>("conditions", stagecraft::kConditionsPlace, {}, Row(32)).Root();
    _conditionsRoundProgress = stagecraft::Condition(*_conditions, "round", "finish_flag", "condition_round");
    _conditionsRoundPicturesCount =
        stagecraft::Condition(*_conditions, "pictures", "picture_frame", "condition_pictures");
    _conditionsRoundDifferencesCount =
        stagecraft::Condition(*_conditions, "differences", "magnifier", "condition_differences");
    // Stays hidden unless SetupConditionsData is given a progress text.
    _conditions->SetActive(false);

    // The winner of the last round and the countdown to the next one take turns below.
    _roundStats = kit::ButtonFace(*_back, "round_winner", kit::Yellow, At(0, -384), {920, 112}, {}, "trophy");
    _winnerText = kit::Caption(*_roundStats);
    _roundStats->SetActive(false);
    _stageProgresses = _back->Add<UIPictureRows>("picture_rows", stagecraft::kPictureRowsPlace);
    _timer = _back->Add<UIStartCountdown>("countdown", stagecraft::kCountdownPlace);
    // ShowStartRound turns the winner's strip off before it fades the timer in, so the two do not
    // overlap.
    _timer->SetActive(false);
}

}  // namespace keeneye
