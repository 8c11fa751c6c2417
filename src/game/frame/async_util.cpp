/*
 * Runs routines on one shared component, which is looked up or added under the scene root on
 * demand, so that a reload can stop them together. A completion callback is chained by wrapping
 * the routine in a second one.
 */
#include "game/frame/async_util.h"

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace keeneye {
namespace {

// NOLINTNEXTLINE(*-non-const-global-variables): it only saves a search, and turns null with its scene.
Ref<AsyncTool> host;

Routine Then(Routine func, Action onComplete) {
    co_await func;
    onComplete();
}

}  // namespace

AsyncTool& AsyncTool::ValidateComponent() {
    if (!host.IsAlive()) {
        Node& scene = Engine::Current().Root();
        host = scene.GetInChildren<AsyncTool>();
        if (!host.IsAlive()) host = scene.Add<AsyncTool>("Async Surogate");
    }
    return *host;
}

void AsyncTool::Dispose() {
    if (host) host->StopAllRoutines();
}

// A host that wakes while the remembered one is alive removes itself, which keeps the scene to a
// single host.
void AsyncTool::Awake() {
    if (host.IsAlive()) DestroyComponent();
}

RoutineHandle AsyncUtil::Execute(Routine func, Action onComplete) {
    return Execute(std::move(func), AsyncTool::ValidateComponent(), std::move(onComplete));
}

RoutineHandle AsyncUtil::Execute(Routine func, Object& owner, Action onComplete) {
    // Without a callback the routine starts bare, since Then() would end by calling an empty
    // action.
    return owner.StartRoutine(onComplete ? Then(std::move(func), std::move(onComplete)) : std::move(func));
}

RoutineHandle AsyncUtil::DelayerCall(Action func, Seconds delay) {
    return Execute(DelayedCallRoutine(std::move(func), delay));
}

Routine AsyncUtil::DelayedCallRoutine(Action action, Seconds delay) {
    co_await Wait(delay);
    action();
}

}  // namespace keeneye
