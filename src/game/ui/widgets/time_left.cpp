/*
 * Writes the time at once, then from a repeating tween whose lambda keeps its own count; after 0
 * it ticks on without writing.
 */
#include "game/ui/widgets/time_left.h"

#include "engine/tween/tween.h"
#include "game/frame/utilities.h"
#include "game/ui/localized_text.h"

namespace keeneye {

void ShowTimeLeft(LocalizedText& label, int seconds, std::string format) {
    label.SetText(TimeSpanUtil::GetHoursAndMinutes(seconds, format));
    tween::Every(label, 1s, [&label, seconds, format]() mutable {
        if (seconds > 0) label.SetText(TimeSpanUtil::GetHoursAndMinutes(--seconds, format));
    }).InRealTime();
}

}  // namespace keeneye
