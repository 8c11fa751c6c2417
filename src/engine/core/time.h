#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clock.h"

namespace keeneye {

using namespace std::chrono_literals;
using platform::Seconds;
using platform::UtcTime;

/// Frame lengths add up with rounding errors; a wait that is this close to its end is over.
inline constexpr Seconds kTimeTolerance{1e-6};

/// The running engine's clocks. All but `Utc` stand still within a frame.
struct Time {
    /// Game time: it is scaled, and a long stall counts as one slow frame.
    static Seconds Now();
    static Seconds Delta();
    /// Real time since start-up.
    static Seconds Real();
    static Seconds RealDelta();
    static UtcTime Utc();
    /// The wall clock in the player's time zone.
    static UtcTime Local();
    static std::uint64_t Frame();
};

}  // namespace keeneye
