/*
 * Renders the parts of a score one by one, sums them at their relative levels and brings the sum
 * to a common loudness. A tune is folded into a loop and an effect is trimmed and faded before the
 * final measurement, since both steps change what is measured. Lengths count samples of both
 * channels together, so trimming and folding must keep to whole left and right pairs.
 */
#include "content_builder/sound/mix.h"

#include <algorithm>
#include <cmath>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

// Decibels below full scale. Music stays under the effects, and several effects can sound at once without clipping.
constexpr double kTuneLevel = -25;    // RMS of the whole loop.
constexpr double kEffectLevel = -19;  // RMS of the loudest moment.
constexpr double kPeakLimit = -5;
constexpr double kSilence = -85;
constexpr double kFadedOut = -45;  // Against the effect's own peak.

// Seconds.
constexpr double kMoment = 0.2;
constexpr double kTuneTail = 4;
constexpr double kFadeTime = 0.15;

// Decibels of amplitude, not of power: -20 gives 0.1.
double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

// The projection only affects the comparison, and max returns the sample with its sign, hence the
// outer abs. The samples must not be empty.
double Peak(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The RMS of the loudest stretch of that length.
double Loudness(const Samples& samples, double seconds) {
    const size_t window = SampleCount(seconds);
    const auto power = [&](size_t at) { return double(samples[at]) * samples[at]; };
    double energy = 0, most = 0;
    for (size_t at = 0; at < samples.size(); ++at) {
        // A running sum: each step adds the newest sample and drops the one that leaves the
        // window, so the cost does not grow with the window's length.
        energy += power(at) - (at >= window ? power(at - window) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window));
}

// With a length of 100, sample 130 is added to sample 30, so the tail sounds over the start when
// the loop repeats.
void WrapRound(Samples& samples, size_t length) {
    for (size_t at = length; at < samples.size(); ++at) samples[at % length] += samples[at];
    samples.resize(length);
}

void FadeOut(Samples& samples) {
    const double faded = Peak(samples) * Gain(kFadedOut);
    // Looks at the last sample of each channel and removes them together. The loop ends at the
    // latest at the peak; in full silence the threshold is 0, and nothing is below it.
    while (std::max(std::abs(samples.end()[-1]), std::abs(samples.end()[-2])) < faded) {
        samples.resize(samples.size() - kChannels);
    }
    const size_t fade = std::min(SampleCount(kFadeTime), samples.size() / 2);
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (size_t left = 0; left < fade; ++left) samples[samples.size() - 1 - left] *= float(left) / float(fade);
}

}  // namespace

Samples Mix(const Score& score) {
    const double seconds = score.Length + (score.IsTune ? kTuneTail : score.Tail);
    Samples mix(SampleCount(seconds));
    for (const Part& part : score.Parts) {
        const Samples played = Synthesize(part, seconds);
        const double loudness = Loudness(played, kMoment);
        // Stops before the division below would blow up near silence.
        if (loudness < Gain(kSilence)) Fail("{}: this part makes no sound", part.Place);
        const auto gain = float(Gain(part.Level) / loudness);
        for (size_t at = 0; at < mix.size(); ++at) mix[at] += played[at] * gain;
    }
    if (score.IsTune) {
        WrapRound(mix, SampleCount(score.Length));
    } else {
        FadeOut(mix);
    }

    const double wanted = Gain(score.Level + (score.IsTune ? kTuneLevel : kEffectLevel));
    const double loudness = Loudness(mix, score.IsTune ? score.Length : kMoment);
    // The smaller gain wins, so a sound with sharp peaks may stay below its wanted loudness.
    const auto gain = float(std::min(wanted / loudness, Gain(kPeakLimit) / Peak(mix)));
    for (float& sample : mix) sample *= gain;
    return mix;
}

}  // namespace keeneye::builder
