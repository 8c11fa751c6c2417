#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

#include "backend/domain/rules.h"
#include "backend/player.h"

namespace keeneye::backend {

using Random = std::mt19937_64;

/// One request's view of the game: whose it is, under which rules and when.
struct Turn {
    Player& player;
    const Rules& rules;
    Random& random;
    std::int64_t server_time;

    /// Unix seconds on the account's clock.
    std::int64_t Now() const { return server_time + player.clock_offset; }

    /// A number from `low` to `high`, both included.
    int Roll(int low, int high) const { return std::uniform_int_distribution{low, high}(random); }
};

/// A well-formed request that the rules do not allow. Whatever its turn has changed is discarded.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool allowed, const char* otherwise) {
    if (!allowed) throw Refusal{otherwise};
}

}  // namespace keeneye::backend
