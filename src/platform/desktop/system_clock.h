#pragma once

#include "platform/clock.h"

namespace keeneye::platform {

/// The machine's own clocks. Safe on any thread.
class SystemClock final : public Clock {
public:
    SystemClock();

    Seconds SinceStartup() const override;
    UtcTime UtcNow() const override;
    Seconds UtcOffset() const override;

private:
    Seconds _startup;
};

}  // namespace keeneye::platform
