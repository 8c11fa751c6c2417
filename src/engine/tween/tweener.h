#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace keeneye {

/// All that there is to one tween or sequence.
struct TweenState {
    struct Step {
        Seconds at;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Object> owner;
    Seconds duration{0}, delay{0};
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    Action begin, onStart, onUpdate, onStepComplete, onComplete;
    std::function<void(float)> apply;
    std::vector<Step> steps;
    Seconds lastAppendedAt{0};

    std::uint64_t madeInFrame = 0;
    Seconds elapsed{0};
    int loopsDone = 0;
    bool inSequence = false, paused = false, started = false, completed = false, killed = false;

    bool IsActive() const { return !completed && !killed && owner.IsAlive(); }
    /// From the start of the delay to the end of the last loop; an endless tween counts one loop.
    Seconds Span() const { return delay + duration * std::max(loops, 1); }
    /// Plays forward to `time`, which counts from the start of the delay.
    void PlayTo(Seconds time);

private:
    void ShowLoopAt(Seconds time);
    void RewindSteps();
    void Call(const Action& callback) const;
};

/// Advances every tween once a frame.
class Tweener {
public:
    std::shared_ptr<TweenState> Add(Object& owner);
    void KillAll(const Object& owner);
    void Update();
    void Clear();
    std::size_t Count() const { return _tweens.size(); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace keeneye
