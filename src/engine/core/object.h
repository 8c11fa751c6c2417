#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace keeneye {

class Routine;
class RoutineHandle;

using Action = std::function<void()>;

/// Anything that can be referred to by a `Ref` and can own routines, tweens and subscriptions, which end with it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destruction has been asked for.
    bool IsAlive() const { return _life->state == detail::Life::State::Alive; }

    /// Runs the routine's first step at once and the others in later frames, also while a node is hidden.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Wraps a callback that somebody else will keep, so that it does nothing once this object is gone.
    template <class F>
    auto Guarded(F callback) {
        return [self = Ref<Object>(this), callback = std::move(callback)](auto&&... arguments) mutable {
            if (self.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Ends everything that this object owns; its references stay valid until it is deleted.
    void MarkDying() { _life->state = detail::Life::State::Dying; }

private:
    friend detail::Life* detail::LifeOf(const Object& object);

    detail::Life* _life;
};

}  // namespace keeneye
