/*
 * Reads Linux's boot clock once at construction and measures the time since start-up against that
 * reading, while UTC and the local offset are asked of the system at each call.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace keeneye::platform {
namespace {

/// Unlike the steady clock, this one counts the time spent asleep.
Seconds SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

SystemClock::SystemClock() : _startup(SinceBoot()) {}

Seconds SystemClock::SinceStartup() const {
    return SinceBoot() - _startup;
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

Seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with summer time included: 7200 where local time is two hours ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace keeneye::platform
