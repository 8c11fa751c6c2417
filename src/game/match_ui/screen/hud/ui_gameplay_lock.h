#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;

/// Covers the pictures for a while after a run of misses, and says how many warnings are left.
class UIGameplayLock final : public Component {
public:
    void Lock(int seconds);

protected:
    void Build() override;
    void LateUpdate() override;

private:
    Ref<Node> _card;
    Ref<LocalizedText> _timerLabel, _triesLeftLabel;
    RoutineHandle _routine;
};

}  // namespace keeneye
