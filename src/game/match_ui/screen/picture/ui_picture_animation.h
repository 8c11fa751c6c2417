#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

class Graphic;

/// Covers a finished picture with a check mark, and keeps taps from the next one until it is gone.
class UIPictureAnimation final : public Component {
public:
    /// `onMiddle` runs when the check mark stands. If it answers true, `onComplete` (which may be null) follows after
    /// `middleDelay` and the cover fades; if false, it follows at once and the cover stays.
    void Show(Action onComplete, std::function<bool()> onMiddle, Seconds middleDelay);

protected:
    void Build() override;

private:
    Routine Play(Action onComplete, std::function<bool()> onMiddle, Seconds middleDelay);

    Ref<Graphic> _bg;
    Ref<Node> _checkbox;
};

}  // namespace keeneye
