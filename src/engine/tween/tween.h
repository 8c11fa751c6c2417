#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace keeneye {

class Graphic;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// The handle of a running animation or timer. Dropping it leaves the tween running; an empty one ignores all calls.
///
/// A tween begins with the next frame, reads its start value when its delay is over, and ends with its owner (what
/// it animates). Its callbacks may therefore capture whatever outlives that owner. A routine can `co_await` it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(Seconds delay) const;
    /// `count` runs in all, or `kForever`. A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween InRealTime() const;

    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    /// At the end of every loop.
    Tween OnStepComplete(Action callback) const;
    Tween OnComplete(Action callback) const;

    // For a tween made by `tween::Sequence`, which takes the steps over.
    Tween Append(const Tween& step) const;
    /// Runs `step` together with the last appended one.
    Tween Join(const Tween& step) const;
    Tween Insert(Seconds at, const Tween& step) const;
    Tween AppendInterval(Seconds pause) const;
    Tween AppendCallback(Action callback) const;

    bool IsActive() const;
    /// Stops where it is; no further callback runs.
    void Kill() const;
    /// Jumps to the end, with the callbacks on the way.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    class Completion;
    /// Waits until the tween has completed or been killed.
    Completion operator co_await() const;

private:
    template <class F>
    Tween Edit(F edit) const;

    std::weak_ptr<TweenState> _state;
};

class Tween::Completion final : public Waiter {
public:
    explicit Completion(Tween tween) : _tween(std::move(tween)) {}
    bool IsOver() override { return !_tween.IsActive(); }
    bool await_ready() { return IsOver(); }

private:
    Tween _tween;
};

namespace tween {

/// The root of all the others: `begin` runs once before the first `apply`, which gets the eased progress.
Tween Custom(Object& owner, Seconds duration, Action begin, std::function<void(float)> apply);

Tween Value(Object& owner, float from, float to, Seconds duration, std::function<void(float)> apply);

/// Animates a field of `owner`, from the value that it has when the tween begins.
template <class T>
Tween Field(Object& owner, T& field, std::type_identity_t<T> to, Seconds duration) {
    const auto from = std::make_shared<T>();
    return Custom(
        owner, duration, [from, &field] { *from = field; },
        [from, to, &field](float t) { field = t == 1 ? to : Lerp(*from, to, t); });
}

Tween Sequence(Object& owner);
/// A delayed call.
Tween After(Object& owner, Seconds delay, Action callback);
/// A timer that calls at the end of every period until it is killed.
Tween Every(Object& owner, Seconds period, Action callback);

Tween Move(Node& node, Vec2 position, Seconds duration);
Tween MoveX(Node& node, float x, Seconds duration);
Tween MoveY(Node& node, float y, Seconds duration);
Tween MoveWorld(Node& node, Vec2 worldPosition, Seconds duration);
/// Moves at an even pace along the Catmull-Rom curve through the world positions, starting at the first.
Tween Path(Node& node, std::vector<Vec2> worldPoints, Seconds duration);
Tween Scale(Node& node, float scale, Seconds duration);
Tween Scale(Node& node, Vec2 scale, Seconds duration);
Tween Resize(Node& node, Vec2 size, Seconds duration);
Tween Rotate(Node& node, float degrees, Seconds duration);
/// Fades a node with everything in it.
Tween Fade(Node& node, float alpha, Seconds duration);
Tween Fade(Graphic& graphic, float alpha, Seconds duration);
Tween Tint(Graphic& graphic, Color color, Seconds duration);

/// Jolts a field of the node (`node.Position`, `node.Scale`) about at random, ever less, and leaves it as it was.
Tween Shake(Node& node, Vec2& field, float strength, Seconds duration, int vibrations = 10);
/// Swings a field of the node out by `punch` and lets it spring back.
Tween Punch(Node& node, Vec2& field, Vec2 punch, Seconds duration, int vibrations = 10);

/// Kills every tween that `owner` owns.
void KillAll(const Object& owner);

}  // namespace tween

}  // namespace keeneye
