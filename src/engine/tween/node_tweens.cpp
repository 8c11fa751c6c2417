/*
 * Builds tweens that change the fields of nodes and graphics. Simple ones hand the field and its
 * target to Field. World positions, paths and shaking go through Custom, with a function for each
 * step and, where the starting value matters, another that records it at the beginning. The two
 * share that value through a shared pointer, while nodes and fields are held by reference.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/graphic.h"
#include "engine/tween/tween.h"

namespace keeneye::tween {
namespace {

/// Samples a Catmull-Rom curve into a polyline and walks it by distance, so that the pace is even.
class Spline {
public:
    // Needs at least one point. A single one makes no segments, and At then returns it for every
    // share.
    explicit Spline(const std::vector<Vec2>& points) : _samples{points.front()}, _distances{0} {
        constexpr int kSamplesPerSegment = 16;
        const std::size_t last = points.size() - 1;
        for (std::size_t i = 0; i < last; ++i) {
            // A Catmull-Rom tangent is half the way between a point's neighbours, and a Bezier
            // handle is a third of the tangent, hence the 6. With points at 0, 6 and 12, the
            // handle at the middle one is 2 long. At either end, the end point stands in for the
            // neighbour it lacks.
            const Vec2 leaving = (points[i + 1] - points[i == 0 ? 0 : i - 1]) / 6.f;
            const Vec2 arriving = (points[std::min(i + 2, last)] - points[i]) / 6.f;
            for (int step = 1; step <= kSamplesPerSegment; ++step) {
                const Vec2 sample = CubicBezier(points[i], points[i] + leaving, points[i + 1] - arriving, points[i + 1],
                                                static_cast<float>(step) / kSamplesPerSegment);
                _distances.push_back(_distances.back() + Length(sample - _samples.back()));
                _samples.push_back(sample);
            }
        }
    }

    Vec2 At(float share) const {
        // An easing may overshoot. Below 0 the walk stays at the first point, and beyond the full
        // length the search runs off the end and gives the last.
        const float distance = std::max(share, 0.f) * _distances.back();
        // Finds the first sample strictly farther along. The distances start at 0, so `next` is at
        // least 1, and repeated points cannot cause a division by zero. A distance of 2.5 between
        // samples at 2 and 3 gives 0.5.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
        if (next == _samples.size()) return _samples.back();
        const float t = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
        return Lerp(_samples[next - 1], _samples[next], t);
    }

private:
    std::vector<Vec2> _samples;
    std::vector<float> _distances;
};

/// Adds `offset(t)` to the value that the field has when the tween begins.
Tween Disturb(Node& node, Vec2& field, Seconds duration, std::function<Vec2(float)> offset) {
    const auto rest = std::make_shared<Vec2>();
    // At the end the field gets its resting value itself, so no rounding stays behind. The easing
    // is linear because the offsets already shape the motion.
    return Custom(
               node, duration, [rest, &field] { *rest = field; },
               [rest, &field, offset = std::move(offset)](float t) { field = t < 1 ? *rest + offset(t) : *rest; })
        .SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Node& node, Vec2 position, Seconds duration) {
    return Field(node, node.Position, position, duration);
}

Tween MoveX(Node& node, float x, Seconds duration) {
    return Field(node, node.Position.x, x, duration);
}

Tween MoveY(Node& node, float y, Seconds duration) {
    return Field(node, node.Position.y, y, duration);
}

Tween MoveWorld(Node& node, Vec2 worldPosition, Seconds duration) {
    const auto from = std::make_shared<Vec2>();
    return Custom(
        node, duration, [from, &node] { *from = node.WorldPosition(); },
        [from, worldPosition, &node](float t) { node.SetWorldPosition(Lerp(*from, worldPosition, t)); });
}

Tween Path(Node& node, std::vector<Vec2> worldPoints, Seconds duration) {
    // The spline needs a point, so an empty path holds the node where it stands when the tween is
    // made.
    if (worldPoints.empty()) worldPoints.push_back(node.WorldPosition());
    // There is nothing to record at the start: the node goes to the first point wherever it was
    // before.
    return Custom(node, duration, nullptr,
                  [spline = Spline(worldPoints), &node](float t) { node.SetWorldPosition(spline.At(t)); });
}

Tween Scale(Node& node, float scale, Seconds duration) {
    return Scale(node, Vec2(scale), duration);
}

Tween Scale(Node& node, Vec2 scale, Seconds duration) {
    return Field(node, node.Scale, scale, duration);
}

Tween Resize(Node& node, Vec2 size, Seconds duration) {
    return Field(node, node.Size, size, duration);
}

Tween Rotate(Node& node, float degrees, Seconds duration) {
    return Field(node, node.Rotation, degrees, duration);
}

Tween Fade(Node& node, float alpha, Seconds duration) {
    return Field(node, node.Alpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, Seconds duration) {
    // Changes only the alpha of the tint and leaves the node's own alpha alone.
    return Field(graphic, graphic.Tint.a, alpha, duration);
}

Tween Tint(Graphic& graphic, Color color, Seconds duration) {
    return Field(graphic, graphic.Tint, color, duration);
}

Tween Shake(Node& node, Vec2& field, float strength, Seconds duration, int vibrations) {
    constexpr float kSpread = 90;  // Each jolt goes back the other way, give or take this many degrees.
    // Ten vibrations a second for 0.5 s give 5 legs between 6 offsets: zero, four jolts at 1, 0.8,
    // 0.6 and 0.4 of the strength, and zero again. At least 2 legs are needed to fit a jolt in.
    const int count = std::max(2, static_cast<int>(vibrations * duration.count()));
    std::vector<Vec2> jolts{Vec2(0)};
    float angle = Random().Range(0.f, 360.f);
    for (int i = 0; i + 1 < count; ++i) {
        jolts.push_back(Direction(angle) * strength * (1 - static_cast<float>(i) / static_cast<float>(count)));
        angle += 180 + Random().Range(-kSpread, kSpread);
    }
    jolts.emplace_back(0);

    return Disturb(node, field, duration, [jolts = std::move(jolts), count](float t) {
        const float position = t * static_cast<float>(count);
        // The clamp keeps `jolt + 1` inside the list. With 5 legs, a `t` of 0.5 is halfway between
        // offsets 2 and 3.
        const auto jolt = static_cast<std::size_t>(std::clamp(static_cast<int>(position), 0, count - 1));
        return Lerp(jolts[jolt], jolts[jolt + 1], position - static_cast<float>(jolt));
    });
}

Tween Punch(Node& node, Vec2& field, Vec2 punch, Seconds duration, int vibrations) {
    // A whole number of half waves brings the sine back to zero at the end: 10 a second for 0.35 s
    // become 3. The first goes in the direction of `punch`, and the factor 1 - t lets them die
    // away.
    const float swings = std::max(1.f, std::floor(static_cast<float>(vibrations * duration.count())));
    return Disturb(node, field, duration,
                   [=](float t) { return punch * std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t); });
}

}  // namespace keeneye::tween
