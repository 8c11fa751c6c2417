#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace keeneye {

class Waiter;

namespace detail {

/// A started routine, with all the routines nested in it.
struct RoutineState {
    Ref<Object> owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> innermost;
    Waiter* waiter = nullptr;
    std::uint64_t suspendedInFrame = 0;
    bool stopped = false;

    bool IsRunning() const { return !stopped && owner.IsAlive(); }
};

}  // namespace detail

/// Work that takes more than a frame, written from top to bottom as a coroutine.
///
/// A routine does nothing until it is started (`Object::StartRoutine`) or awaited by another, which then waits for
/// its end. It takes its parameters by value and is never a capturing lambda: neither a reference nor a lambda's
/// captures would be there after the first wait. An exception ends it and is logged.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Lets the starter of a routine stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// Ends the routine and those nested in it. From within its own step, that step runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<detail::RoutineState> _state;
};

/// Something that a routine can `co_await`. It is asked once a frame, from the next frame on.
class Waiter {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() {}

protected:
    ~Waiter() = default;
};

class NextFrame final : public Waiter {
public:
    bool IsOver() override { return true; }
};

/// Waits for a span of game time, and at least for the next frame.
class Wait final : public Waiter {
public:
    explicit Wait(Seconds span) : _end(Time::Now() + span - kTimeTolerance) {}
    bool IsOver() override { return Time::Now() >= _end; }

private:
    Seconds _end;
};

class WaitRealtime final : public Waiter {
public:
    explicit WaitRealtime(Seconds span) : _end(Time::Real() + span - kTimeTolerance) {}
    bool IsOver() override { return Time::Real() >= _end; }

private:
    Seconds _end;
};

/// Waits until the condition holds; not at all when it already does. The condition may capture by reference.
template <class Condition>
class WaitUntil final : public Waiter {
public:
    explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }
    bool await_ready() { return IsOver(); }

private:
    Condition _condition;
};

}  // namespace keeneye
