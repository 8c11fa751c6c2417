#pragma once

#include <vector>

#include "content_builder/sound/score.h"

namespace keeneye::builder {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Left and right in turn, from -1 to 1.
using Samples = std::vector<float>;

/// How many samples, of both channels together, last that long.
size_t SampleCount(double seconds);

/// Plays one part through FluidSynth, for `seconds`.
Samples Synthesize(const Part& part, double seconds);

}  // namespace keeneye::builder
