#pragma once

#include <string>
#include <string_view>

namespace keeneye {

enum class LocalNotificationType : int {
    None = 0,
    WaitTimer = 1,
    OneDayLeft = 2,
    SevenDayLeft = 3,
    ForteenDayLeft = 4,
    LeagueEnded = 5,
};

/// Schedules the reminders that bring the player back.
class LocalPushManager {
public:
    static constexpr std::string_view ANDROID_CHANEL_ID = "corvane.zovu.the.difference.android";

    /// Registers the channel and schedules.
    void Init();
    /// Replaces all reminders with those that are due from now on; with none while notifications are switched off.
    void SheduleNotifications();
    /// A time that has passed is skipped. The machine has no use for the type.
    void SendNotification(LocalNotificationType type, int secondsDelay, const std::string& titleKey,
                          const std::string& descriptionKey, const std::string& iconId = "main_icon");
};

}  // namespace keeneye
