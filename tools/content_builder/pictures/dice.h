#pragma once

#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace keeneye::builder::pictures {

/// Chance that falls the same way on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        _engine.seed(sequence);
    }

    size_t Below(size_t limit) { return _engine() % limit; }
    bool Toss() { return Below(2) == 0; }

    template <typename T>
    std::vector<T> Shuffled(std::vector<T> items) {
        for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
        return items;
    }

private:
    std::mt19937 _engine;
};

}  // namespace keeneye::builder::pictures
