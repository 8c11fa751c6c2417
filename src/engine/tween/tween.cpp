/*
 * Turns calls on a handle into edits of a shared state, and builds new tweens. Edit locks the weak
 * state, applies a change and returns a handle for chaining, so settings, sequence steps and
 * control share one path. The factories rest on Custom, which registers a state with the engine's
 * Tweens() and fills it in. Playing is left to the update there, except that Complete plays the
 * state to its end at once.
 */
#include "engine/tween/tween.h"

#include "engine/engine.h"
#include "engine/tween/tweener.h"

namespace keeneye {

// The lock keeps the state alive while `edit` runs. When the state is gone the edit is skipped,
// and the chain goes on harmlessly.
template <class F>
Tween Tween::Edit(F edit) const {
    if (const auto state = _state.lock()) edit(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(Seconds delay) const {
    return Edit([&](TweenState& state) { state.delay = delay; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](TweenState& state) {
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::InRealTime() const {
    return Edit([](TweenState& state) { state.realTime = true; });
}

Tween Tween::OnStart(Action callback) const {
    return Edit([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return Edit([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Action callback) const {
    return Edit([&](TweenState& state) { state.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return Edit([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    // The step's start must be fixed before Join, which inserts at `lastAppendedAt` and then
    // stretches the duration.
    return Edit([&](TweenState& state) { state.lastAppendedAt = state.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return Edit([&](TweenState& state) { Insert(state.lastAppendedAt, step); });
}

Tween Tween::Insert(Seconds at, const Tween& step) const {
    return Edit([&](TweenState& state) {
        const auto inner = step._state.lock();
        if (!inner) return;
        inner->inSequence = true;
        // The span is read once, here, so a step needs its delay, duration and loops set before it
        // is inserted. With a duration of 2 s, a step of 1 s with a delay of 0.5 s put at 1.5 s
        // gives max(2, 3) = 3 s.
        state.duration = std::max(state.duration, at + inner->Span());
        state.steps.push_back({at, inner});
    });
}

Tween Tween::AppendInterval(Seconds pause) const {
    // `exchange` returns the old end: 2 s and a pause of 1 s give a duration of 3 s, and a Join
    // that follows starts at 2 s, with the pause.
    return Edit(
        [&](TweenState& state) { state.lastAppendedAt = std::exchange(state.duration, state.duration + pause); });
}

Tween Tween::AppendCallback(Action callback) const {
    return Edit([&](TweenState& state) {
        if (state.owner) Append(tween::After(*state.owner, 0s, std::move(callback)));
    });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    Edit([](TweenState& state) { state.killed = true; });
}

void Tween::Complete() const {
    Edit([](TweenState& state) {
        // An endless tween ends with its current loop: after 3 finished loops it gets `loops` = 4,
        // which Span and PlayTo then use.
        if (state.loops == kForever) state.loops = state.loopsDone + 1;
        // PlayTo shows nothing while the state is paused.
        state.paused = false;
        state.PlayTo(state.Span());
    });
}

void Tween::Pause() const {
    Edit([](TweenState& state) { state.paused = true; });
}

void Tween::Resume() const {
    Edit([](TweenState& state) { state.paused = false; });
}

Tween::Completion Tween::operator co_await() const {
    return Completion(*this);
}

namespace tween {

Tween Custom(Object& owner, Seconds duration, Action begin, std::function<void(float)> apply) {
    const auto state = Engine::Current().Tweens().Add(owner);
    state->duration = std::max(duration, Seconds::zero());
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Tween(state);
}

Tween Value(Object& owner, float from, float to, Seconds duration, std::function<void(float)> apply) {
    // At 1 the target is set as it is, so that no rounding in Lerp remains.
    return Custom(owner, duration, nullptr,
                  [from, to, apply = std::move(apply)](float t) { apply(t == 1 ? to : Lerp(from, to, t)); });
}

Tween Sequence(Object& owner) {
    return Custom(owner, 0s, nullptr, nullptr);
}

Tween After(Object& owner, Seconds delay, Action callback) {
    return Custom(owner, delay, nullptr, nullptr).OnComplete(std::move(callback));
}

Tween Every(Object& owner, Seconds period, Action callback) {
    // PlayTo runs at most one loop per call when the period is zero.
    return Custom(owner, period, nullptr, nullptr).SetLoops(kForever).OnStepComplete(std::move(callback));
}

void KillAll(const Object& owner) {
    Engine::Current().Tweens().KillAll(owner);
}

}  // namespace tween

}  // namespace keeneye
