#include "game/server/queue_resolver.h"

#include <cstdlib>

#include "engine/core/time.h"

namespace keeneye {
namespace {

/// Whole seconds for which a request in flight holds up the next.
constexpr std::int64_t kPreviousWaitTime = 2;

}  // namespace

std::optional<ProcessQueueData> QueueResolver::TakeNext() {
    if (_mainQueue.empty()) return std::nullopt;
    const auto now = static_cast<std::int64_t>(Time::Utc().time_since_epoch().count());
    // The distance counts, so that a device clock that is set back does not block the queue.
    if (_isSendingNow && std::abs(now - _startSendingUtc) <= kPreviousWaitTime) return std::nullopt;

    _isSendingNow = true;
    _startSendingUtc = now;
    ProcessQueueData next = std::move(_mainQueue.front());
    _mainQueue.pop_front();
    next.requestEndedCallback = Guarded([this, number = ++_firedCount] {
        if (number == _firedCount) _isSendingNow = false;
    });
    return next;
}

}  // namespace keeneye
