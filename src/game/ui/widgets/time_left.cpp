#include "game/ui/widgets/time_left.h"

#include "engine/tween/tween.h"
#include "game/frame/utilities.h"
#include "game/ui/localized_text.h"

namespace keeneye {

void ShowTimeLeft(LocalizedText& label, int seconds) {
    label.SetText(TimeSpanUtil::GetHoursAndMinutes(seconds));
    tween::Every(label, 1s, [&label, seconds]() mutable {
        if (seconds > 0) label.SetText(TimeSpanUtil::GetHoursAndMinutes(--seconds));
    }).InRealTime();
}

}  // namespace keeneye
