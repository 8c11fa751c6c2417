// The reports that are kept until the server has answered them, and the pauses between their tries.

#include "engine/core/json.h"
#include "engine/tween/tween.h"
#include "game/frame/entry.h"
#include "game/server/requests.h"
#include "game/server/server_manager.h"
#include "platform/device.h"
#include "platform/services.h"

namespace keeneye {

void ServerManager::SendKeptReports(Action callback, Action onFailed) {
    if (_kept.IsEmpty()) {
        if (callback) tween::After(*this, 0s, std::move(callback)).InRealTime();
        return;
    }
    _keptWaiters.push_back({std::move(callback), std::move(onFailed)});
    _keptDueAt = 0s;
}

void ServerManager::SendKeptReportsBeforeQuitting() {
    _kept.ReleaseHolds();
    _keptDueAt = 0s;
}

bool ServerManager::HasWaitingReports() const {
    // Until the profile has been loaded, no kept report is sent.
    const bool isSendingKept =
        Status == ServerManagerStatus::DataLoaded && !_kept.IsEmpty() && (_keptInFlight || Time::Real() >= _keptDueAt);
    return _waitingPosts.use_count() > 1 || isSendingKept;
}

void ServerManager::Keep(std::string path, const Json& body, Action callback, Action onFailed, bool isHeldBack) {
    _kept.Add({.path = std::move(path),
               .body = json::Write(body),
               .callback = std::move(callback),
               .onFailed = std::move(onFailed),
               .heldUntil = isHeldBack ? kUntilReleased : 0s});
    SendKeptWhenDue();
}

Routine ServerManager::KeepSending() {
    for (;;) {
        SendKeptWhenDue();
        co_await NextFrame();
    }
}

/// Until the profile has been loaded, an answer's profile has nothing to land on.
void ServerManager::SendKeptWhenDue() {
    const bool isDue =
        !_keptInFlight && !_kept.IsEmpty() && Time::Real() >= std::max(_keptDueAt, _kept.Front().heldUntil);
    if (isDue && Status == ServerManagerStatus::DataLoaded) SendOldestKept();
}

void ServerManager::SendOldestKept() {
    if (!_queueResolver || !Entry::Services().device.IsNetworkReachable()) return KeptFailed();
    _keptInFlight = true;
    AddToQueue(KeptRequest(_kept.Front()));
}

void ServerManager::KeptAnswered(bool isCredited) {
    _keptInFlight = false;
    _keptPause.Reset();
    _keptDueAt = 0s;
    _kept.PopFront(isCredited);
    if (!_kept.IsEmpty()) return;
    for (KeptWaiter& waiter : std::exchange(_keptWaiters, {})) {
        if (waiter.callback) tween::After(*this, 0s, std::move(waiter.callback)).InRealTime();
    }
}

/// The server may have acted on a report whose answer was lost, and then only its profile tells.
void ServerManager::KeptFailed() {
    _keptInFlight = false;
    _keptDueAt = Time::Real() + _keptPause.Next();
    SyncNow();
    for (KeptWaiter& waiter : std::exchange(_keptWaiters, {})) Fail(std::move(waiter.onFailed));
}

}  // namespace keeneye
