/*
 * Manages the shared life record behind each object and its references, and passes routine calls
 * to the current engine's scheduler with the object as owner.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/routine/scheduler.h"

namespace keeneye {

namespace detail {

Life* LifeOf(const Object& object) {
    return object._life;
}

void Release(Life* life) {
    // The object holds the first count itself, so the record goes with whichever holder lets go
    // last.
    if (life && --life->references == 0) delete life;
}

void ThrowNullRef() {
    throw std::logic_error("A null or destroyed object was used");
}

}  // namespace detail

Object::Object() : _life(new detail::Life) {}

Object::~Object() {
    // Must precede the release, which may delete the record.
    _life->state = detail::Life::State::Dead;
    detail::Release(_life);
}

RoutineHandle Object::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Object::StopAllRoutines() {
    Engine::Current().Routines().StopAll(*this);
}

}  // namespace keeneye
