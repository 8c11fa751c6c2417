#include "game/match_ui/popups/ui_start_countdown.h"

#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIStartCountdown::Build() {
    Root().Size = {600, 92};
    Root().AddComponent<kit::Plate>(kit::Cream, kRound);
    _clock = kit::Icon(Root(), "stopwatch", At(anchor::Left, 62, 2), 84).Root();
    _startsInLabel = kit::Text(Root(), "starts_in", Stretch(116, 0, 36, 0), {}, kit::Ink(50));
}

Routine UIStartCountdown::StartCountdown(int waitFor) {
    for (int left = waitFor; left >= 0; --left) {
        _startsInLabel->SetText(Format("{0}: {1:mm\\:ss}", Entry::Locale().Get("starts_in_label"), Seconds(left)));
        kit::Pulse(*_clock, [left] {
            if (left > 0) Entry::Sound().PlaySound("ticking");
        });
        co_await Wait(1s);
    }
}

}  // namespace keeneye
