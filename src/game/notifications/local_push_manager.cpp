/*
 * Rebuilds the full set of reminders at each call of SheduleNotifications: it cancels everything,
 * then schedules again from the current profile. Delays count from the moment of the call, so each
 * call pushes the day reminders further back. SendNotification filters out delays that are not
 * positive, so callers may pass a time that has run out.
 */
#include "game/notifications/local_push_manager.h"

#include <algorithm>
#include <limits>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "platform/notifications.h"
#include "platform/services.h"

namespace keeneye {
namespace {

constexpr int kDay = 24 * 60 * 60;  // Seconds.

void SendNotificationAndroid(int secondsDelay, const std::string& titleKey, const std::string& descriptionKey,
                             const std::string& iconId) {
    // The texts are looked up now, not when the reminder fires, so a change of language shows only
    // after scheduling again.
    Entry::Services().notifications.Schedule({.title = Entry::Locale().Get(titleKey),
                                              .text = Entry::Locale().Get(descriptionKey),
                                              .smallIcon = iconId,
                                              .fireTime = Time::Utc() + Seconds(secondsDelay)},
                                             LocalPushManager::ANDROID_CHANEL_ID);
    Entry::LogFormat(LogErrorType::Debug, "Sending push sec={0}, title={1}, descr={2}, icon={3}", secondsDelay,
                     titleKey, descriptionKey, iconId);
}

}  // namespace

void LocalPushManager::Init() {
    Entry::Log("Push initialization");
    // Must come before scheduling: newer Android systems show nothing for a notification whose
    // channel is not registered.
    Entry::Services().notifications.RegisterChannel({.id = std::string(ANDROID_CHANEL_ID),
                                                     .name = "Vuva Verevirerav Channel",
                                                     .description = "Vuva Verevirerav notifications",
                                                     .importance = platform::NotificationChannel::Importance::High});
    SheduleNotifications();
}

void LocalPushManager::SheduleNotifications() {
    Entry::Log("Sheduled pushes before clearing");
    // Stands before the settings check, so that switching notifications off also clears the
    // reminders already set. It also prevents duplicates on repeated calls.
    Entry::Services().notifications.CancelAll();
    Entry::Log("Sheduled pushes after clearing");

    if (Entry::Content().Settings.IsNotificationsEnabled()) {
        using enum LocalNotificationType;
        const ProfileData& profile = Entry::Content().Profile;
        if (const auto& league = profile.League.Current) {
            SendNotification(LeagueEnded, league->SeconsToEnd, "push_league_title", "push_league_description");
        }
        SendNotification(OneDayLeft, kDay, "push_1_day_title", "push_1_day_description");
        SendNotification(SevenDayLeft, 7 * kDay, "push_7_day_title", "push_7_day_description");
        SendNotification(ForteenDayLeft, 14 * kDay, "push_14_day_title", "push_14_day_description");
        if (const double wait = profile.MatchAwaitTime(); wait > 0) {
            // Clamped before the cast, since converting a double beyond the int range is
            // undefined: 3e9 becomes 2147483647. The fraction is cut, so a wait of 0.4 turns into
            // 0 and is skipped.
            const auto seconds = static_cast<int>(std::min<double>(wait, std::numeric_limits<int>::max()));
            SendNotification(WaitTimer, seconds, "push_match_wait_title", "push_match_wait_description");
        }
    }
    Entry::Log("Sheduled pushes completed");
}

void LocalPushManager::SendNotification(LocalNotificationType /*type*/, int secondsDelay, const std::string& titleKey,
                                        const std::string& descriptionKey, const std::string& iconId) {
    if (secondsDelay > 0) SendNotificationAndroid(secondsDelay, titleKey, descriptionKey, iconId);
}

}  // namespace keeneye
