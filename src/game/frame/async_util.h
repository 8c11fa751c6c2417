#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace keeneye {

/// The shared host of routines that belong to no object of their own. A reload stops them all.
class AsyncTool final : public Component {
public:
    /// The host: the one in the scene, or a new one.
    static AsyncTool& ValidateComponent();
    /// Stops every routine on the host; none of their completion callbacks runs.
    static void Dispose();

protected:
    void Awake() override;
};

/// Starts work on the shared host. A routine that uses an object is better started on that object, to end with it.
namespace AsyncUtil {

/// `onComplete` runs right after the last step, unless the routine throws or is stopped.
RoutineHandle Execute(Routine func, Action onComplete = nullptr);
RoutineHandle Execute(Routine func, Object& owner, Action onComplete = nullptr);

/// Calls `func` after `delay` of game time, and never within this call.
RoutineHandle DelayerCall(Action func, Seconds delay = 0s);
Routine DelayedCallRoutine(Action action, Seconds delay);

}  // namespace AsyncUtil

}  // namespace keeneye
