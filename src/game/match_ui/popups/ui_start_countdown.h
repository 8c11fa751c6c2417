#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;

/// The clock that counts down to the start of a round.
class UIStartCountdown final : public Component {
public:
    /// Shows every second from `waitFor` down to 0 for a second each, ticking on all but the last.
    Routine StartCountdown(int waitFor);

protected:
    void Build() override;

private:
    Ref<Node> _clock;
    Ref<LocalizedText> _startsInLabel;
};

}  // namespace keeneye
