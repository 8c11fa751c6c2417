/*
 * Plays the quests popup inside a driven game: a test edits the stored player or the content, taps
 * its way to the popup, and reads back texts, requests and stored rewards. A finished day travels
 * from the player's rewards through the way home into the popup, which counts its coins up and
 * claims them from the server. The claim is then met by an ordinary answer, by none, or by one
 * that is lost on the way, and the day and the coins must agree with what the server holds
 * afterwards. The last test runs the claim's animation without a request.
 */
#include <gmock/gmock.h>

#include "engine/widgets/scroll_view.h"
#include "game/data/content.h"
#include "game/home/quests/ui_quests_popup.h"
#include "game/match/way_home.h"
#include "game/ui/ui_manager.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using backend::Player;
using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kTakeReward = "/api/take_reward/";

TEST(QuestsPopup, ShowsTheCalendarAndTheGoalsAndStartsAMatch) {
    GameDriver game;
    game.EditPlayer([](Player& player) { player.quest = {.day = 16, .progress = {{21, 1}, {61, 2}}}; });
    // 3725 seconds are 1h 2m 5s, shown without the seconds. The 6.1 seconds below bring it to 1h
    // 1m 59s, just far enough for the minute to change.
    Entry::Content().Profile.Quest.RemainSeconds = 3725;
    game.Tap("Main/quests");

    for (const char* shown : {"day_15/completed", "day_16/current", "day_17/future", "goal_21/open", "goal_61/done"}) {
        EXPECT_TRUE(game.Shows(shown)) << shown;
    }
    EXPECT_EQ(game.TextOf("Quests/day_16"), "Day 16");
    // Counts the days behind the player, so day 16 gives 15.
    EXPECT_EQ(game.TextOf("Quests/days_progress"), "15 / 30");
    const auto& calendar = game.Get<ScrollView>("Quests/days");
    // Without this, a calendar with nothing to scroll would pass the next check, as 0 is half of
    // 0.
    EXPECT_GT(calendar.Offset(), 0);
    EXPECT_FLOAT_EQ(calendar.Offset(), calendar.MaxOffset() / 2);
    EXPECT_EQ(game.TextOf("Quests/timer"), "01h02m");
    game.Advance(6.1s);
    EXPECT_EQ(game.TextOf("Quests/timer"), "01h01m");

    game.Tap("Quests/close");
    // A time that has already run out is shown as zero, not as a negative time.
    Entry::Content().Profile.Quest.RemainSeconds = -90;
    game.Tap("Main/quests");
    EXPECT_EQ(game.TextOf("Quests/timer"), "00h00m");

    // The held answer keeps the match from going further, so the test sees just the popup closing
    // and one request leaving.
    game.platform.http.Intercept("start_match", platform::Reply::Held());
    game.Tap("Quests/play");
    game.Step(2);
    EXPECT_FALSE(game.Shows("Quests"));
    EXPECT_THAT(game.platform.http.Requests("start_match"), SizeIs(1));
}

TEST(QuestsPopup, AFinishedDayIsPaidAfterItsCoinsHaveFlown) {
    GameDriver game;
    game.EditPlayer([](Player& player) {
        player.coins = 100;
        player.quest.finished = true;
        player.rewards = {{101, backend::RewardType::Quest, 12, 1}, {102, backend::RewardType::League, 30}};
    });
    game.Advance(0.1s);
    GoHome({.Level = std::make_shared<LevelStaticData>(), .OverlayOrder = sorting::kLoadingOverlay});
    game.WaitFor("Quests/balance");
    // The one request so far is for the league's 30 coins. They are in the balance before the
    // day's coins start, so the count below begins at 100 + 30 = 130.
    EXPECT_THAT(game.platform.http.Requests(kTakeReward), SizeIs(1)) << "the league's reward does not wait";
    EXPECT_FALSE(game.CanTap("Quests/play"));
    // Asking the popup to close during a claim must not cut the claim short: the balance is still
    // read from it below.
    game.Get<UIQuestsPopup>("Quests").Close();
    game.Advance(2.2s);
    game.Screenshot("quests_claim");

    std::vector<std::string> balances;
    // Reads the balance once a frame until it disappears; the limit of 600 ends the loop if it
    // stays.
    for (; game.Shows("Quests/balance") && balances.size() < 600; game.Step()) {
        balances.push_back(game.TextOf("Quests/balance"));
    }
    // Drops only neighbouring repeats, so a balance that jumped back would still show up. The 12
    // coins arrive in six steps of 2, from 130 to 142.
    balances.erase(std::unique(balances.begin(), balances.end()), balances.end());
    EXPECT_THAT(balances, ElementsAre("130", "132", "134", "136", "138", "140", "142")) << "then the server's answer";

    game.WaitForServer();
    EXPECT_TRUE(game.Shows("day_1/completed"));
    EXPECT_FALSE(game.Shows("coin_effect"));
    game.Tap("Quests/close");
    EXPECT_EQ(game.TextOf("Main/coins"), "142");
    EXPECT_TRUE(game.StoredPlayer().rewards.empty());

    game.Restart();
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("Quests")) << "the day is not paid twice";
    EXPECT_EQ(game.TextOf("Main/coins"), "142");
}

/// Comes home with a finished day of 12 coins to claim, and a balance of 100; the claim meets `reply`.
void ClaimAFinishedDay(GameDriver& game, platform::Reply reply) {
    game.EditPlayer([](Player& player) {
        player.coins = 100;
        player.quest.finished = true;
        player.rewards = {{101, backend::RewardType::Quest, 12, 1}};
    });
    game.AllowError(kTakeReward);
    // Set before going home, because the claim starts there. The 1 limits the reply to the first
    // claim; later requests are answered as usual.
    game.platform.http.Intercept(kTakeReward, std::move(reply), 1);
    game.Advance(0.1s);
    GoHome({.Level = std::make_shared<LevelStaticData>(), .OverlayOrder = sorting::kLoadingOverlay});
}

TEST(QuestsPopup, AClaimWaitsForItsAnswerAndOneThatNeverComesIsToldAndLeavesTheDayToClaim) {
    GameDriver game;
    ClaimAFinishedDay(game, platform::Reply::Stall());
    game.WaitFor("Quests/sending", 10s);
    // Ten of the 12 coins have been counted onto the 100; the last step is kept back until the
    // server has answered.
    EXPECT_EQ(game.TextOf("Quests/balance"), "110");
    EXPECT_TRUE(Entry::UI().IsLocked());
    game.Advance(0.3s);
    game.Screenshot("quests_claim_sending");

    game.WaitFor("Inform", 20s);
    EXPECT_FALSE(game.Shows("Quests/sending"));
    game.TapWhenReady("Inform/confirm");
    EXPECT_FALSE(Entry::UI().IsLocked());
    // The failed claim takes back what the balance had already shown: the day is open again, the
    // coins are 100 and the reward stays stored for another try.
    EXPECT_TRUE(game.Shows("day_1/current")) << "its coins still wait";
    EXPECT_FALSE(game.Shows("day_1/completed"));
    EXPECT_FALSE(game.Shows("Quests/balance"));
    game.Tap("Quests/close");
    EXPECT_EQ(game.TextOf("Main/coins"), "100");
    EXPECT_THAT(game.StoredPlayer().rewards, SizeIs(1));
}

TEST(QuestsPopup, AClaimWhoseAnswerIsLostAfterTheServerPaidShowsTheDayPaid) {
    GameDriver game;
    ClaimAFinishedDay(game, platform::Reply::Cut());
    game.WaitFor("Inform", 20s);
    game.Advance(1s);
    game.TapWhenReady("Inform/confirm");
    // Here the server did pay, so after the same kind of message the day is completed and the
    // coins are 100 + 12 = 112.
    EXPECT_TRUE(game.Shows("day_1/completed"));
    EXPECT_FALSE(game.Shows("day_1/current"));
    game.Tap("Quests/close");
    EXPECT_EQ(game.TextOf("Main/coins"), "112");
}

TEST(QuestsPopup, AClaimEndsWithoutATileOrCoins) {
    GameDriver game;
    // Day 31 lies past the calendar's 30 days, so the animation has no tile to start from. It must
    // still call back and unlock the screen, with coins to show or with none.
    Entry::Content().Profile.Quest.CurrentDay = 31;
    game.Tap("Main/quests");
    for (const int amount : {3, 0}) {
        bool done = false;
        game.Get<UIQuestsPopup>("Quests").TakeRewardAnimation(amount, [&] { done = true; });
        game.WaitUntil([&] { return done; }, 5s, "the end of the claim");
        EXPECT_FALSE(Entry::UI().IsLocked());
    }
}

}  // namespace
}  // namespace keeneye
