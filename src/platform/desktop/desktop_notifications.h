#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/notifications.h"

namespace keeneye::platform {

/// Shows the reminders that fall due while the game runs. It does so on a thread of its own, because the desktop's
/// notification service may be slow or missing.
class DesktopNotifications final : public Notifications {
public:
    using Presenter = std::function<void(const Notification&)>;

    DesktopNotifications(const Clock& clock, Presenter present) : _clock(clock), _present(std::move(present)) {}

    /// A desktop has no channels.
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const Notification& notification, std::string_view channelId) override;
    void CancelAll() override;

private:
    void PresentWhenDue(const std::stop_token& stop);

    const Clock& _clock;
    Presenter _present;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::multimap<UtcTime, Notification> _scheduled;
    std::jthread _thread;  ///< Last, so that it ends before what it uses.
};

/// Hands a notification to the desktop. With no service to take it, nothing happens.
void ShowOnDesktop(const std::string& applicationName, const Notification& notification);

}  // namespace keeneye::platform
