#include "platform/desktop/desktop_notifications.h"

#include <memory>

#include <libnotify/notify.h>

#include "platform/desktop/shared_library.h"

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
    // Loaded when the first reminder is due rather than at start-up; without it there is no desktop to remind on.
    static SharedLibrary library{"libnotify.so.4"};
    static auto* const init = library.Find<decltype(notify_init)>("notify_init");
    static auto* const make = library.Find<decltype(notify_notification_new)>("notify_notification_new");
    static auto* const show = library.Find<decltype(notify_notification_show)>("notify_notification_show");
    static auto* const escape = library.Find<decltype(g_markup_escape_text)>("g_markup_escape_text");
    static auto* const free = library.Find<decltype(g_free)>("g_free");
    static auto* const unref = library.Find<decltype(g_object_unref)>("g_object_unref");
    if (!init || !make || !show || !escape || !free || !unref || !init(applicationName.c_str())) return;
    // The text is read as markup, and translations come from the server.
    const std::unique_ptr<gchar, decltype(free)> text{escape(notification.text.c_str(), -1), free};
    const std::unique_ptr<NotifyNotification, decltype(unref)> bubble{
        make(notification.title.c_str(), text.get(), "applications-games"), unref};
    show(bubble.get(), nullptr);
}

}  // namespace keeneye::platform
