#pragma once

#include <atomic>

#include "platform/clock.h"

namespace keeneye::platform {

/// Time that passes only when a test says so. It may be read on any thread.
class VirtualClock final : public Clock {
public:
    /// Monday 2 March 2026, at noon.
    static constexpr UtcTime kStart{Seconds{1'772'452'800}};

    Seconds SinceStartup() const override { return _sinceStartup; }
    UtcTime UtcNow() const override { return _utcAtStartup.load() + SinceStartup(); }
    Seconds UtcOffset() const override { return {}; }

    void Advance(Seconds duration) { _sinceStartup = SinceStartup() + duration; }
    /// Sets the date, and leaves the time since start-up alone.
    void SetUtcNow(UtcTime now) { _utcAtStartup = now - SinceStartup(); }

private:
    std::atomic<Seconds> _sinceStartup{};
    std::atomic<UtcTime> _utcAtStartup{kStart};
};

}  // namespace keeneye::platform
