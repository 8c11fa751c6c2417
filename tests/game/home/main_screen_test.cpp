/*
 * Checks the main screen: what it shows for a given profile, the wait before the next match, the
 * start of a match and the ways back home. The tests steer the start_match request to be held,
 * stalled or without a network, and then look at whether the loading overlay covers the screen and
 * whether play can be tapped. ComeHome stands in for the end of a match. Where a failure is
 * intended, the expected error is announced to the driver before the step that causes it.
 */
#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/home/estate/ui_estate_screen.h"
#include "game/home/main/home_news.h"
#include "game/home/main/ui_main_screen_controller.h"
#include "game/match/way_home.h"
#include "game/ui/ui_loading_screen.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using backend::Player;

void ComeHome(GameDriver& game, bool startsNextMatch) {
    game.Advance(0.1s);
    GoHome({.Level = std::make_shared<LevelStaticData>(),
            .OverlayOrder = sorting::kLoadingOverlay,
            .StartsNextMatch = startsNextMatch});
    game.Advance(1.2s);
}

TEST(MainScreen, FollowsTheProfile) {
    GameDriver game{PlayerAtLevel(3).WithRules(R"({"balance": {"is_ads_disabled": true}})")};
    EXPECT_EQ(game.TextOf("Main/play/level"), "3");
    for (const char* hidden : {"Main/ad", "Main/league", "Main/comics_test"})
        EXPECT_FALSE(game.Shows(hidden)) << hidden;

    // The same screen follows a changed profile without being reopened: coins, stars and the
    // league's season timer appear with the new values.
    game.EditPlayer([](Player& player) {
        player.coins = 1250;
        player.stars = 48;
        player.games_played = 9;
        player.is_test_user = true;
    });
    EXPECT_EQ(game.TextOf("Main/coins"), "1250");
    EXPECT_EQ(game.TextOf("Main/stars"), "48");
    EXPECT_EQ(game.TextOf("Main/league/season_timer"), "24h00m");
}

TEST(MainScreen, ATestAccountCanPlayAStoryByItsNumber) {
    GameDriver game{PlayerAtLevel(2).With([](Player& player) { player.is_test_user = true; })};
    game.TapWhenReady("Main/comics_number");
    // "1x" is not a number, so play does nothing. The field keeps its text, and one Backspace
    // leaves "1", which opens the story.
    game.Type("1x");
    game.Tap("Main/play_comics");
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("Comics"));

    game.Tap("Main/comics_number");
    game.Press(platform::Key::Backspace);
    game.Tap("Main/play_comics");
    game.WaitFor("Comics");
}

TEST(MainScreen, AScreenThatCannotBeBuiltLeadsBackHome) {
    struct Broken final : UIBaseWindow<UIEstateScreenController> {
        void Refresh() override {}
        void Build() override { throw std::runtime_error("no art"); }
    };
    GameDriver game;
    // Registers the broken window under the estate's controller, then sets the UI up again and
    // fetches the main screen, so that there is a home to tap from and to fall back to.
    Entry::UI().Register<UIEstateScreenController, Broken>("Estate", WhenHidden::Destroy);
    Entry::UI().Init(true);
    Entry::UI().GetWindow<UIMainScreenController>();
    game.ExpectError("no art");
    game.AllowError("Can't create field");
    game.TapWhenReady("Main/estate");
    game.Step(3);
    EXPECT_TRUE(game.CanTap("Main/play"));
}

TEST(MainScreen, CountsTheWaitDownOnThePlayButton) {
    GameDriver game;
    // Puts the start of the wait 22 seconds into the past, in whole seconds, so that the countdown
    // is met partway through.
    const auto lastMatch = static_cast<std::int64_t>(Entry::Content().Profile.UtcNow().time_since_epoch() / 1s) - 22;
    game.EditPlayer([&](Player& player) { player.wait_started_at = lastMatch; });
    // Read after the edit, since the remaining time follows from the new start. The cast drops the
    // fraction, as the button shows whole seconds.
    const int left = static_cast<int>(Entry::Content().Profile.MatchAwaitTime());
    EXPECT_EQ(game.TextOf("Main/play/level"), Format("00:{0:D2}", left));
    game.Screenshot("main_waiting");

    // A refresh starts no second countdown, which would show other figures in between.
    game.Advance(1.5s);
    Entry::UI().Refresh();
    for (int second = 2; second <= 4; ++second) {
        game.Advance(1s);
        EXPECT_EQ(game.TextOf("Main/play/level"), Format("00:{0:D2}", left - second));
    }
    // 4.5 seconds have passed by now, so this leads to left + 1.5 seconds, safely beyond the end
    // of the wait.
    game.Advance(Seconds(left - 3));
    EXPECT_EQ(game.TextOf("Main/play/level"), "2") << "the level is back without a new profile";
}

TEST(MainScreen, EveryWayHomeEndsOnACompleteUnlockedScreen) {
    GameDriver game;
    ComeHome(game, false);
    EXPECT_TRUE(game.CanTap("Main/play"));
    EXPECT_THAT(game.platform.http.Requests("start_match"), testing::IsEmpty());

    // Now the next match cannot start. Coming home must then build the room after all, since the
    // screen would otherwise stay covered or empty.
    game.platform.http.Intercept("start_match", platform::Reply::NoNetwork());
    game.AllowError("start_match");
    ComeHome(game, true);
    game.TapWhenReady("Inform/confirm");
    EXPECT_TRUE(game.Shows("Main/room_1/girl_1"));
    EXPECT_TRUE(game.CanTap("Main/play"));
}

TEST(MainScreen, AnInstantMatchKeepsTheOverlayAndBuildsNoRoom) {
    GameDriver game;
    // With the answer held, the start stays undecided: the overlay remains and the room behind it
    // is not built.
    game.platform.http.Intercept("start_match", platform::Reply::Held());
    ComeHome(game, true);
    EXPECT_THAT(game.platform.http.Requests("start_match"), testing::SizeIs(1));
    EXPECT_TRUE(Entry::UI().Loadscreen().IsShown());
    EXPECT_FALSE(game.Shows("Main/room_1"));
}

TEST(MainScreen, PlayShowsTheOverlayWhileTheStartIsOnItsWayAndItsMessageAfter) {
    GameDriver game;
    // A stalled request brings no answer, so the message appears after the client gives up, hence
    // the long wait of up to 20 seconds below.
    game.platform.http.Intercept("start_match", platform::Reply::Stall());
    game.AllowError("start_match");
    game.Tap("Main/play");
    game.Advance(1s);
    EXPECT_TRUE(Entry::UI().Loadscreen().IsShown());
    EXPECT_FALSE(game.CanTap("Main/play"));
    game.Screenshot("main_starting");

    game.TapWhenReady("Inform/confirm", 20s);
    game.Step();
    EXPECT_FALSE(Entry::UI().Loadscreen().IsShown());
    EXPECT_TRUE(game.CanTap("Main/play"));
}

TEST(MainScreen, TheFeaturedPromoShowsOnceADay) {
    // A bare popup that exposes the pack it was opened with, enough to tell which offer was
    // chosen.
    struct Promo final : UIBasePopup {
        int PackId() const { return Data<ShopPackInfo>().Id; }
    };
    GameDriver game;
    Entry::Popups().Register<Promo>(UIpopupType::PROMO, "Promo");
    const int pack = Entry::Content().ShopPacks.back().Id;
    // Replaces the current promos with a single one in the given slot, asks for the popup and
    // returns how many popups are open. Slot 1 opens none, slot 2 opens one, and asking again
    // leaves the count at one.
    const auto offerInSlot = [&](int slot) {
        Entry::Content().Profile.CurrentPromos = {
            std::make_shared<PromoInfo>(PromoInfo{.Slot = slot, .promo_positions = {{.Pack = pack}}})};
        ShowPromoPoup();
        return Entry::Popups().CurrentPopups().size();
    };
    EXPECT_EQ(offerInSlot(1), 0u);
    EXPECT_EQ(offerInSlot(2), 1u);
    EXPECT_EQ(offerInSlot(2), 1u);
    EXPECT_EQ(game.Get<Promo>("Promo").PackId(), pack);
}

}  // namespace
}  // namespace keeneye
