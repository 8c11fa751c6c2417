/*
 * Lays out a pill with a stopwatch and a label, and hands both to the shared `CountDown` routine;
 * it keeps no time itself, so the caller has to run the routine it gets.
 */
#include "game/match_ui/popups/ui_start_countdown.h"

#include "game/ui/kit/kit.h"
#include "game/ui/widgets/countdown.h"

namespace keeneye {

void UIStartCountdown::Build() {
    Root().Size = {600, 92};
    Root().AddComponent<kit::Plate>(kit::Cream, kRound);
    _clock = kit::Icon(Root(), "stopwatch", At(anchor::Left, 62, 2), 84).Root();
    _startsInLabel = kit::Text(Root(), "starts_in", Stretch(116, 0, 36, 0), {}, kit::Ink(50));
}

Routine UIStartCountdown::StartCountdown(int waitFor) {
    return CountDown({_startsInLabel, "starts_in_label", _clock, "ticking", true}, Seconds(waitFor));
}

}  // namespace keeneye
