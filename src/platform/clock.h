#pragma once

#include <chrono>

namespace keeneye::platform {

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Seconds>;

/// The one source of time. Nothing else in the game reads the system's clocks.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since start-up. It never goes back, and it goes on while the machine sleeps.
    virtual Seconds SinceStartup() const = 0;
    virtual UtcTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual Seconds UtcOffset() const = 0;
};

}  // namespace keeneye::platform
