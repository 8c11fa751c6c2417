/*
 * Drives coroutines from a list of shared states. `Start` runs a routine up to its first wait,
 * `Update` resumes those whose waiter is over, and `EndFrame` frees those that no longer run.
 * `StopAll` only sets a flag, so a routine may stop itself while its own code is still running.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/console.h"

namespace keeneye {

Scheduler::~Scheduler() {
    Clear();
}

RoutineHandle Scheduler::Start(Object& owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    const Routine::Handle handle = std::exchange(routine._handle, nullptr);
    const auto state = std::make_shared<detail::RoutineState>();
    state->owner = owner;
    state->root = state->innermost = handle;
    handle.promise().state = state.get();
    // Listed before its first step, so a routine that it starts in that step comes after it in the
    // list.
    _routines.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

void Scheduler::StopAll(const Object& owner) {
    for (const auto& state : _routines) {
        if (state->owner == &owner) state->stopped = true;
    }
}

void Scheduler::Update() {
    // By index: a step may start other routines.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        detail::RoutineState& state = *_routines[i];
        if (!state.IsRunning() || !state.waiter || state.suspendedInFrame == Time::Frame()) continue;

        bool ready = false;
        // If the waiter throws, `ready` stays false: the routine is stopped and never resumed.
        if (!console::Contain([&] { ready = state.waiter->IsOver(); })) state.stopped = true;
        if (ready) Step(state);
    }
}

void Scheduler::EndFrame() {
    // By index: a local's destructor may start another routine.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // `root` is null before the destructors run, and marks the entry for the erase below.
        if (!_routines[i]->IsRunning()) std::exchange(_routines[i]->root, nullptr).destroy();
    }
    std::erase_if(_routines, [](const auto& state) { return !state->root; });
}

void Scheduler::Clear() {
    for (const auto& state : std::exchange(_routines, {})) state->root.destroy();
}

void Scheduler::Step(detail::RoutineState& state) {
    state.waiter = nullptr;
    state.innermost.resume();
    if (!state.root.done()) return;

    state.stopped = true;
    if (const auto error = Routine::Handle::from_address(state.root.address()).promise().error) {
        console::Contain([&] { std::rethrow_exception(error); });
    }
}

}  // namespace keeneye
