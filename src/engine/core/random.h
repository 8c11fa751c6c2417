#pragma once

#include <cstdint>

namespace keeneye {

/// A seeded stream of random numbers (SplitMix64), the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// From 0 up to, but without, 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    /// From `min` up to, but without, `max`; `min` when there is nothing between them.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t _state;
};

/// The running engine's random source.
RandomStream& Random();

}  // namespace keeneye
