/*
 * Checks both kinds of notification at the edge of the platform. Reminders are computed from the
 * profile and handed to a fake scheduler, whose list shows the delays. Remote messages arrive
 * through a named receiver object or the launch extras, and are passed to the callbacks given to
 * Init.
 */
#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/notifications/local_push_manager.h"
#include "game/notifications/push_manager.h"
#include "support/fake_services.h"
#include "support/game_driver.h"

namespace keeneye {
namespace {

using testing::ElementsAre;

TEST(Reminders, AreReplacedAsAWholeSkipThePastAndObeyTheSwitch) {
    GameDriver game;
    const auto& scheduled = game.platform.notifications.scheduled;
    ASSERT_EQ(scheduled.size(), 3);
    EXPECT_EQ(scheduled[0].title, "Your daily bonus is here");
    EXPECT_EQ(scheduled[0].smallIcon, "main_icon");
    EXPECT_EQ(scheduled[0].channelId, game.platform.notifications.channels.at(0).id);

    const auto delays = [&] {
        // Called anew for each reading, so a list that was added to instead of replaced would show
        // doubled entries.
        Entry::LocalPushManager()->SheduleNotifications();
        std::vector<long> seconds;
        for (const auto& reminder : scheduled) seconds.push_back(std::lround((reminder.fireTime - Time::Utc()) / 1s));
        return seconds;
    };
    ProfileData& profile = Entry::Content().Profile;
    profile.League.Current = CurrentLeague{.SeconsToEnd = 500};
    profile.LastMatchTime = static_cast<std::int64_t>(profile.UtcNow().time_since_epoch() / 1s);
    // Moves the profile's clock on until 12.7 s of the wait are left, which is scheduled as 12.
    // LastMatchTime must be set first, as the wait is measured from it.
    profile.ServerTimeDeviation += profile.MatchAwaitTime() - 12.7;
    EXPECT_THAT(delays(), ElementsAre(500, 86400, 604800, 1209600, 12));

    // So far ahead that the delay does not fit an int; it is capped at the largest one.
    profile.LastMatchTime = 1'000'000'000'000;
    EXPECT_EQ(delays().back(), std::numeric_limits<int>::max());

    // Both times now lie in the past, so only the reminders after 1, 7 and 14 days remain.
    profile.League.Current->SeconsToEnd = -5;
    profile.LastMatchTime = 0;
    EXPECT_THAT(delays(), ElementsAre(86400, 604800, 1209600));

    Entry::Content().Settings.SetNotificationsEnabled(false);
    EXPECT_THAT(scheduled, testing::IsEmpty());
    EXPECT_THAT(delays(), testing::IsEmpty());
}

TEST(PushBridge, PassesOnTokensAndOpenedMessagesThroughOneReceiver) {
    GameDriver game;
    auto& plugIn = game.platform.remotePush;
    const auto send = [&](std::string_view message, const std::string& argument) {
        plugIn.receivers.at("OrvPushManagerCallback")(message, argument);
    };
    EXPECT_THAT(plugIn.staticCalls, ElementsAre("com.orv.fcn.OrvPushManager.init"));
    send("OnPushOpened", "nobody listens");

    std::vector<std::string> heard;
    const auto start = [&] {
        Entry::Pushes().Init(
            [&](const std::string& token) { heard.push_back(token); },
            [&](const std::string& id, bool launched) { heard.push_back(Format("{0} {1}", id, launched)); });
    };
    start();
    // An empty id is no message and is not passed on.
    for (const char* id : {"", "m1"}) {
        plugIn.launchExtras["messageId"] = id;
        start();
    }
    plugIn.launchUnreadable = true;
    game.ExpectError("The launch cannot be read");
    start();
    send("OnTokenReceived", "token");
    send("OnPushOpened", "m2");
    // Init ran four times, yet each later message is heard once: new callbacks replace the old
    // ones.
    EXPECT_THAT(heard, ElementsAre("m1 True", "token", "m2 False"));
    EXPECT_EQ(game.FindAll("OrvPushManagerCallback").size(), 1);
}

}  // namespace
}  // namespace keeneye
