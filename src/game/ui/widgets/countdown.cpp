/*
 * Runs a countdown as a routine: each second it pulses a node, brings the label up to date and may
 * play a tick, and at the end it calls `onEnd`.
 */
#include "game/ui/widgets/countdown.h"

#include "engine/core/format.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/localized_text.h"

namespace keeneye {
namespace {

std::string TimeLeft(const CountdownLook& look, Seconds left) {
    if (look.captionKey.empty()) return Format("{0:mm\\:ss}", left);
    return Format("{0}: {1:mm\\:ss}", Entry::Locale().Get(look.captionKey), left);
}

}  // namespace

Routine CountDown(CountdownLook look, Seconds from, Action onEnd) {
    // Kept as a reference that turns null, since the beat may go before its countdown is stopped.
    const Ref<Node> beat = look.beat ? look.beat : Ref(&look.label->Root());
    const bool labelBeats = &*beat == &look.label->Root();
    look.label->SetText(TimeLeft(look, from));
    Seconds left = from;
    // From 3 s it shows 3, 2 and 1 and ends after three seconds; with `holdsZero` it shows 0 as
    // well and ends after four.
    do {
        const std::string text = TimeLeft(look, left);
        if (!labelBeats) look.label->SetText(text);
        // The pulse may call back after `left` has moved on, so the text and the test for zero are
        // captured by value.
        kit::Pulse(*beat, [label = look.label, tick = look.tick, text, labelBeats, above = left > 0s] {
            if (labelBeats && label) label->SetText(text);
            if (above && !tick.empty()) Entry::Sound().PlaySound(tick);
        });
        co_await Wait(1s);
        left -= 1s;
    } while (look.holdsZero ? left >= 0s : left > 0s);
    if (onEnd) onEnd();
}

}  // namespace keeneye
