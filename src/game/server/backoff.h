#pragma once

#include <algorithm>

#include "engine/core/time.h"

namespace keeneye {

/// The pause before a request that got no answer goes out again: about a second at first, twice as long after each
/// try that fails too, and never more than half a minute. An answer starts it over.
class Backoff {
public:
    static constexpr Seconds kFirst = 1s;
    static constexpr Seconds kLongest = 30s;

    /// The pause to wait now. The next one is longer.
    Seconds Next() {
        const Seconds pause = _pause;
        _pause = std::min(_pause * 2, kLongest);
        return pause;
    }
    void Reset() { _pause = kFirst; }

private:
    Seconds _pause = kFirst;
};

}  // namespace keeneye
