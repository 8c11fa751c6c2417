/*
 * Describes reminders and the interface that schedules them. A channel is registered under an id,
 * which `Schedule` then names beside a notification with its own text, icon and UTC time.
 * `Schedule` returns no handle, so reminders can only be cancelled all together.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace keeneye::platform {

struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    UtcTime fireTime;
};

/// Reminders that the machine shows at a set time.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace keeneye::platform
