/*
 * Bends progress between 0 and 1 along a curve. Each curve is written only in its "in" form; Out
 * and InOut derive the rest from it, and Evaluate chooses among them.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace keeneye {
namespace {

constexpr float kOvershoot = 1.70158f;  // Ten percent beyond the end.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
// The overshoot is a template argument, so that each variant is a plain function that fits
// `Curve`.
template <const float& Overshoot>
float Back(float t) {
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}
// Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pins the ends exactly, free of rounding, and holds any progress outside the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back<kOvershoot>(t);
        case Ease::OutBack: return Out(Back<kOvershoot>, t);
        case Ease::InOutBack: return InOut(Back<kInOutOvershoot>, t);
    }
    return t;
}

}  // namespace keeneye
