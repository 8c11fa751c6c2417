/*
 * Keeps the running tweens and plays their states forward each frame. Update adds the frame's time
 * to a state and calls PlayTo, which finishes the loops that have passed and shows the current one
 * through ShowLoopAt; a sequence hands its time on to its steps in the same way. Killing sets a
 * flag only, and Update removes ended tweens after its pass.
 */
#include "engine/tween/tweener.h"

#include "engine/core/console.h"

namespace keeneye {

void TweenState::PlayTo(Seconds time) {
    time -= delay;
    if (!IsActive() || time < -kTimeTolerance) return;
    if (!std::exchange(started, true)) {
        // Only once: a looping sequence replays its steps from their first start values.
        Call(std::exchange(begin, nullptr));
        Call(onStart);
    }

    // A long frame may pass several loops, and each is shown at its end. With a duration of 1 s
    // and 3 loops, a time of 2.5 s finishes two loops and then shows the third at 0.5 s.
    while (IsActive() && !paused && time >= duration * (loopsDone + 1) - kTimeTolerance) {
        ShowLoopAt(duration);
        // Counted after showing, as ShowLoopAt takes the yoyo direction from the old count.
        ++loopsDone;
        Call(onStepComplete);
        if (IsActive() && loops != kForever && loopsDone >= loops) {
            completed = true;
            // Called directly, because Call refuses once `completed` is set.
            if (onComplete) onComplete();
            return;
        }
        RewindSteps();
        // Without this, an endless tween of zero length would never leave the loop.
        if (duration <= 0s) return;
    }
    if (IsActive() && !paused) ShowLoopAt(time - duration * loopsDone);
}

void TweenState::ShowLoopAt(Seconds time) {
    if (apply) {
        const float t = duration > 0s ? static_cast<float>(time / duration) : 1;
        const bool backwards = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
        apply(Evaluate(ease, backwards ? 1 - t : t));
    }
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) steps[i].tween->PlayTo(time - steps[i].at);
    Call(onUpdate);
}

void TweenState::RewindSteps() {
    for (const Step& step : steps) {
        step.tween->started = step.tween->completed = false;
        step.tween->loopsDone = 0;
        step.tween->RewindSteps();
    }
}

void TweenState::Call(const Action& callback) const {
    if (callback && IsActive()) callback();
}

std::shared_ptr<TweenState> Tweener::Add(Object& owner) {
    const auto& state = _tweens.emplace_back(std::make_shared<TweenState>());
    state->owner = owner;
    state->madeInFrame = Time::Frame();
    return state;
}

void Tweener::KillAll(const Object& owner) {
    for (const auto& state : _tweens) {
        if (state->owner == &owner) state->killed = true;
    }
}

void Tweener::Update() {
    // By index: a callback may start other tweens.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        TweenState& state = *_tweens[i];
        if (state.inSequence || state.paused || state.madeInFrame == Time::Frame()) continue;
        state.elapsed += state.realTime ? Time::RealDelta() : Time::Delta();
        if (!console::Contain([&] { state.PlayTo(state.elapsed); })) state.killed = true;
    }
    // A step taken over by a sequence lives on in that sequence's `steps`.
    std::erase_if(_tweens, [](const auto& state) { return state->inSequence || !state->IsActive(); });
}

void Tweener::Clear() {
    _tweens.clear();
}

}  // namespace keeneye
