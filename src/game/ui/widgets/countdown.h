#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;

/// How a countdown shows itself: its label gives the time left as "mm:ss", and something beats with every second.
struct CountdownLook {
    Ref<LocalizedText> label;
    /// The key of a caption that stands before the time, as in "Starts in: 00:05". None for the time alone.
    std::string captionKey;
    /// What beats. When it is the label itself (or none is named), each new figure appears at the height of the beat;
    /// otherwise at once.
    Ref<Node> beat;
    /// A sound at the height of every beat above zero.
    std::string tick;
    /// Shows 00:00 for a second of its own before the end, as a count to a start does.
    bool holdsZero = false;
};

/// Counts down from `from` a second at a time, for at least one second, and then runs `onEnd`. It belongs to whoever
/// starts or awaits it, which should also own the label.
Routine CountDown(CountdownLook look, Seconds from, Action onEnd = nullptr);

}  // namespace keeneye
