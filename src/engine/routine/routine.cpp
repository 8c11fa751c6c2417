/*
 * Passes control between nested routines and records where a started one waits. Nested routines
 * share one `RoutineState`, so a stop reaches them all: control then goes to a no-op handle, back
 * to whoever resumed the routine.
 */
#include "engine/routine/routine.h"

namespace keeneye {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller || !promise.state->IsRunning()) return std::noop_coroutine();
    return promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    detail::RoutineState* state = caller.promise().state;
    if (!state->IsRunning()) return std::noop_coroutine();
    _handle.promise().state = state;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    // Rethrowing here carries a nested routine's exception into the one awaiting it, which may
    // catch it.
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto state = _state.lock()) state->stopped = true;
}

void Waiter::await_suspend(Routine::Handle routine) {
    detail::RoutineState& state = *routine.promise().state;
    // Recording the deepest routine lets it be resumed directly, without going through its
    // callers.
    state.innermost = routine;
    state.waiter = this;
    state.suspendedInFrame = Time::Frame();
}

}  // namespace keeneye
