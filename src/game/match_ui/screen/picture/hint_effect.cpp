/*
 * Drives the spark by one tween at a time, held in `_motion`: a loop around a target, a curved
 * flight to the next one, or a straight move. Every new motion kills the one before. `_target` is
 * set only while circling, and `LateUpdate` relies on that to tell whether there is a track to
 * follow.
 */
#include "game/match_ui/screen/picture/hint_effect.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

constexpr Seconds kShortLegTime = 0.5s;
constexpr Seconds kFlightTime = 0.75s;
constexpr Seconds kMoveTime = 2s;
constexpr float kTrackShare = 0.8f;
constexpr Vec2 kBend{0.25f, 0.5f};  ///< The middle of the flight, in shares of the way.
constexpr float kTrailSeconds = 3;
constexpr float kTrailSize = 0.1f * kWorldUnit;

Rect TrackAround(const Node& target) {
    const Rect frame = target.WorldRect();
    // A target of 100 by 50 gives a track of 80 by 40 about the same centre.
    return Rect::Around(frame.Center(), frame.Size() * kTrackShare);
}

}  // namespace

void HintEffect::Awake() {
    Root().SortingOrder = sorting::kScreenEffects;
}

void HintEffect::Play(const Node& target) {
    _target = Ref(&target);
    Circle(TrackAround(target));
}

void HintEffect::Move(const Node& from, const Node& to) {
    const Rect track = TrackAround(to);
    const Vec2 start = from.WorldPosition();
    // A flight from (0, 0) to (400, 200) bends through (100, 100), off the straight line.
    const Vec2 bend = start + (to.WorldPosition() - start) * kBend;
    // Cleared so that `LateUpdate` does not pull the spark back to the old track in mid-flight.
    _target = nullptr;
    _motion.Kill();
    // Ends on the corner where `Circle` begins, so the landing does not jump.
    _motion = tween::Path(Root(), {start, bend, track.Max}, kFlightTime)
                  .SetEase(Ease::Linear)
                  .OnComplete([this, target = Ref(&to)] {
                      // The target may be gone by the time the spark arrives.
                      if (target) Play(*target);
                  });
}

void HintEffect::MoveTo(Vec2 to, Action callback) {
    _target = nullptr;
    _motion.Kill();
    _motion = tween::MoveWorld(Root(), to, kMoveTime).OnComplete(std::move(callback));
}

void HintEffect::LateUpdate() {
    if (!_target) return;
    const Rect track = TrackAround(*_target);
    // Restarting on an unchanged track would hold the spark at its first corner.
    if (track == _track) return;
    // The trail it left is where the target was.
    Ref(Root().Get<ParticleSystem>())->Clear();
    Circle(track);
}

void HintEffect::Circle(Rect track) {
    _track = track;
    ParticleSettings& trail = Ref(Root().Get<ParticleSystem>())->Settings;
    trail.Lifetime = kTrailSeconds;
    trail.Size = kTrailSize;

    Vec2 from = track.At(anchor::TopRight);
    Root().SetWorldPosition(from);
    _motion.Kill();
    _motion = tween::Sequence(*this).SetLoops(kForever);
    const float shortLeg = std::min(track.Size().x, track.Size().y);
    // The last corner is the starting one, which closes the loop for the next lap.
    for (const Vec2 corner : {anchor::TopLeft, anchor::BottomLeft, anchor::BottomRight, anchor::TopRight}) {
        const Vec2 to = track.At(corner);
        // Keeps one speed on all sides: on a track of 80 by 40 the short legs take 0.5s and the
        // long ones 1s.
        _motion.Append(
            tween::MoveWorld(Root(), to, kShortLegTime * Length(to - from) / shortLeg).SetEase(Ease::Linear));
        from = to;
    }
}

}  // namespace keeneye
