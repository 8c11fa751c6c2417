#include "platform/desktop/desktop_notifications.h"

#include <libnotify/notify.h>

#include "platform/desktop/owned.h"

namespace keeneye::platform {
namespace {

/// One long wait would miss the time that the machine spends asleep.
constexpr std::chrono::seconds kCheckInterval{1};

}  // namespace

void DesktopNotifications::Schedule(const Notification& notification, std::string_view /*channelId*/) {
    const std::lock_guard lock(_mutex);
    _scheduled.emplace(notification.fireTime, notification);
    if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { PresentWhenDue(stop); });
    _changed.notify_one();
}

void DesktopNotifications::CancelAll() {
    const std::lock_guard lock(_mutex);
    _scheduled.clear();
}

void DesktopNotifications::PresentWhenDue(const std::stop_token& stop) {
    const auto isDue = [this] { return !_scheduled.empty() && _scheduled.begin()->first <= _clock.UtcNow(); };
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        if (!_changed.wait_for(lock, stop, kCheckInterval, isDue)) continue;
        const auto due = _scheduled.extract(_scheduled.begin());
        lock.unlock();
        _present(due.mapped());
    }
}

void ShowOnDesktop(const std::string& applicationName, const Notification& notification) {
    if (!notify_init(applicationName.c_str())) return;
    // The text is read as markup, and translations come from the server.
    const Owned<gchar, g_free> text{g_markup_escape_text(notification.text.c_str(), -1)};
    const Owned<NotifyNotification, g_object_unref> bubble{
        notify_notification_new(notification.title.c_str(), text.get(), "applications-games")};
    notify_notification_show(bubble.get(), nullptr);
}

}  // namespace keeneye::platform
