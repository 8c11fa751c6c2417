/*
 * Checks the moneybox in two ways: the picture and fill computed from coins and limit, and the
 * scene in which a full box is broken open. The scenes follow the request under kBreakOpen through
 * failure, delay and a lost answer, and compare the box with the coins on the main screen. The
 * total must be the same whether it came from the answer, a later profile or a restart.
 */
#include "game/home/moneybox/moneybox.h"

#include <gmock/gmock.h>

#include "game/ui/kit/kit.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using backend::Player;

constexpr const char* kBreakOpen = "/api/get_box_coin/";

TEST(Moneybox, FillsInFiveSteps) {
    const struct {
        Moneybox box;
        int step;
        // The steps agree with coins divided by a whole step width of limit / 5, at least 1: 45 /
        // 20 gives 2, 6 / 2 gives 3 and 2 / 1 gives 2. Coins beyond the limit stay at step 5, and
        // a limit of 0 counts as full.
        float fill;
    } cases[] = {
        {{0, 100}, 0, 0},   {{19, 100}, 0, 0.19f}, {{45, 100}, 2, 0.45f}, {{100, 100}, 5, 1},
        {{130, 100}, 5, 1}, {{6, 12}, 3, 0.5f},    {{2, 4}, 2, 0.5f},     {{0, 0}, 5, 1},
    };
    for (const auto& [box, step, fill] : cases) {
        EXPECT_EQ(box.SpriteId(), Format("moneybox_{0}", step)) << box.Coins << " of " << box.Limit;
        EXPECT_FLOAT_EQ(box.Fill(), fill) << box.Coins << " of " << box.Limit;
    }
}

TEST(Moneybox, BreaksOnlyWhenFullAndSurvivesAFailedRequest) {
    // One coin short of the limit of 100, so the tap must send nothing.
    GameDriver game{PlayerAtLevel(2).With([](Player& player) { player.box_coins = 99; })};
    game.Tap("Main/moneybox");
    game.Tap("Moneybox/open");
    EXPECT_THAT(game.platform.http.Requests(kBreakOpen), testing::IsEmpty());
    game.Tap("Moneybox/close");

    game.EditPlayer([](Player& player) {
        player.box_coins = 100;
        player.coins = 7;
    });
    EXPECT_EQ(game.Get<Image>("Main/moneybox/icon").Sprite, kit::SpriteOf("moneybox_5"));
    game.AllowError(kBreakOpen);
    game.platform.http.Intercept(kBreakOpen, platform::Reply::NoNetwork());
    game.Tap("Main/moneybox");
    game.Tap("Moneybox/open");
    game.TapWhenReady("Inform/confirm");
    EXPECT_EQ(game.TextOf("Moneybox/progress_bar"), "100/100");

    // Replaces the failing reply by a held one. While it is held the button takes no tap, which
    // keeps one opening from being requested twice.
    game.platform.http.Intercept(kBreakOpen, platform::Reply::Held());
    game.Tap("Moneybox/open");
    EXPECT_FALSE(game.CanTap("Moneybox/open"));
    // Two counts the attempt without a network as well as this one.
    game.WaitUntil([&] { return game.platform.http.Requests(kBreakOpen).size() == 2; });
    game.platform.http.Release();
    game.WaitForServer();
    EXPECT_EQ(game.TextOf("Moneybox/progress_bar"), "0/100");
    EXPECT_EQ(game.Get<Image>("Moneybox/open/back").Sprite, kit::SpriteOf("button_moneybox_disabled"));
    game.Tap("Moneybox/close");
    EXPECT_EQ(game.TextOf("Main/coins"), "107");

    // The 7 + 100 coins must come back from the server, not just from the client's memory.
    game.Restart();
    EXPECT_EQ(game.TextOf("Main/coins"), "107");
    game.TapWhenReady("Main/moneybox");
    EXPECT_EQ(game.TextOf("Moneybox/progress_bar"), "0/100");
}

TEST(Moneybox, ShowsItEmptiedWhenTheServerBrokeItOpenAndTheAnswerWasLost) {
    GameDriver game{PlayerAtLevel(2).With([](Player& player) {
        player.box_coins = 100;
        player.coins = 7;
    })};
    game.AllowError(kBreakOpen);
    game.platform.http.Intercept(kBreakOpen, platform::Reply::Cut(), 1);
    game.Tap("Main/moneybox");
    game.Tap("Moneybox/open");
    game.WaitFor("Inform");
    // The profile arrives while the message is still open, so the popup behind it already shows
    // the emptied box once it is confirmed.
    game.WaitForServer();
    game.Advance(1s);
    game.TapWhenReady("Inform/confirm");
    EXPECT_EQ(game.TextOf("Moneybox/progress_bar"), "0/100");
    EXPECT_EQ(game.Get<Image>("Moneybox/open/back").Sprite, kit::SpriteOf("button_moneybox_disabled"));
    EXPECT_EQ(game.TextOf("Main/coins"), "107");

    game.Tap("Moneybox/open");
    game.WaitForServer();
    EXPECT_THAT(game.platform.http.Requests(kBreakOpen), testing::SizeIs(1)) << "an empty box is not asked for";
}

}  // namespace
}  // namespace keeneye
