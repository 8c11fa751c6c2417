#pragma once

namespace keeneye {

/// How a tween's progress bends over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// Maps 0 to 0 and 1 to 1. The back easings overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace keeneye
