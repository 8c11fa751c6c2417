/*
 * Plays whole scenes of the game through GameDriver to check buying presents: the purchase
 * request, the present's flight to its place in the room, and purchases that are refused, cut off
 * or slow. A test sets the coins of the stored player, taps nodes by their path and compares what
 * the scene shows with the requests recorded under kPurchase. The client's profile and the stored
 * player are separate copies, and several checks depend on making them differ. Game time moves
 * when the driver advances or waits, so the order of taps and waits matters.
 */
#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/home/gifts/gifts_popup_info.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using backend::Player;

constexpr const char* kPurchase = "/api/girl/present/";
constexpr int kFirstPrice = 20;

TEST(Gifts, ABoughtPresentFliesToItsPlaceAndStays) {
    GameDriver game;
    game.EditPlayer([](Player& player) { player.coins = kFirstPrice; });
    // The resting place has to be read before the purchase, because the flight changes Position.
    // It is local to the parent, while the start of the flight is checked in world coordinates.
    const Vec2 place = game.At("room_1").Find("present_1")->Position;
    game.Tap("Main/gifts");
    EXPECT_TRUE(game.Shows("Gifts/gift_4/locked"));
    EXPECT_FALSE(game.Shows("Gifts/gift_4/buy"));

    game.TapWhenReady("Gifts/gift_1/buy");
    game.WaitUntilGone("Gifts");
    EXPECT_EQ(game.At("present_1").WorldPosition(), Vec2(0));
    EXPECT_FALSE(game.Shows("shadow_1"));
    EXPECT_EQ(game.TextOf("Main/coins"), "0");
    // After 1.4 seconds the flight is over: the present is back at its own position, has no
    // sorting order left, and its shadow, hidden during the flight, is shown.
    game.Advance(1.4s);
    EXPECT_EQ(game.At("present_1").Position, place);
    EXPECT_FALSE(game.At("present_1").SortingOrder);
    EXPECT_TRUE(game.Shows("shadow_1"));

    game.Restart();
    EXPECT_TRUE(game.Shows("present_1"));
    game.TapWhenReady("Main/gifts");
    EXPECT_TRUE(game.Shows("Gifts/gift_1/bought"));
    EXPECT_FALSE(game.Shows("Gifts/gift_1/buy"));
}

TEST(Gifts, LeavingTheRoomEndsTheFlight) {
    GameDriver game;
    game.Tap("Main/gifts");
    game.TapWhenReady("Gifts/gift_1/buy");
    game.WaitUntilGone("Gifts");
    game.Tap("Main/next_room");
    game.Advance(2s);
    game.Tap("Main/previous_room");
    EXPECT_TRUE(game.Shows("present_1"));
}

TEST(Gifts, APurchaseThatFailsGivesNothingAndLocksNothing) {
    GameDriver game;
    game.EditPlayer([](Player& player) { player.coins = kFirstPrice - 1; });
    game.Tap("Main/gifts");
    game.TapWhenReady("Gifts/gift_1/buy");
    EXPECT_THAT(game.platform.http.Requests(kPurchase), testing::IsEmpty());
    game.TapWhenReady("Shop/close");

    // The server knows better than a profile that is out of date.
    game.AllowError(kPurchase);
    // Raises the client's copy alone to 20 while the stored player keeps 19. The tap therefore
    // passes the local check, one request goes out, and the refusal closes the popup without a
    // present.
    Entry::Content().Profile.Coins = kFirstPrice;
    game.TapWhenReady("Gifts/gift_1/buy");
    game.WaitUntilGone("Gifts");
    EXPECT_THAT(game.platform.http.Requests(kPurchase), testing::SizeIs(1));
    EXPECT_FALSE(game.Shows("present_1"));

    game.EditPlayer([](Player& player) { player.coins = kFirstPrice; });
    game.platform.http.Intercept(kPurchase, platform::Reply::NoNetwork());
    game.Tap("Main/gifts");
    game.TapWhenReady("Gifts/gift_1/buy");
    game.TapWhenReady("Inform/confirm");
    // Without a network the popup stays open behind the message and has to be closed by hand,
    // unlike after the refusal above.
    game.TapWhenReady("Gifts/close");
    EXPECT_FALSE(game.Shows("present_1"));
}

TEST(Gifts, APurchaseOnItsWayShowsAndOneWhoseAnswerIsLostShowsWhatTheServerGave) {
    GameDriver game;
    game.EditPlayer([](Player& player) { player.coins = kFirstPrice; });
    game.AllowError(kPurchase);
    platform::Reply lost = platform::Reply::Cut();
    lost.held = true;
    game.platform.http.Intercept(kPurchase, lost, 1);
    game.Tap("Main/gifts");
    game.TapWhenReady("Gifts/gift_1/buy");
    game.Advance(1s);
    EXPECT_TRUE(game.Shows("Gifts/gift_1/sending"));
    EXPECT_FALSE(game.Shows("Gifts/gift_1/buy"));
    EXPECT_TRUE(Entry::UI().IsLocked());
    game.Screenshot("gifts_sending");

    game.platform.http.Release();
    game.WaitFor("Inform");
    game.WaitForServer();
    game.TapWhenReady("Inform/confirm");
    game.WaitUntil([&] { return game.Shows("Gifts/gift_1/bought"); }, 5s, "the present that the profile shows");
    EXPECT_FALSE(game.Shows("Gifts/gift_1/buy") || game.Shows("Gifts/gift_1/sending"));
    EXPECT_EQ(game.StoredPlayer().coins, 0);
    game.TapWhenReady("Gifts/close");
    EXPECT_TRUE(game.Shows("present_1"));
    // Still one request: the client learned of the present from the profile and did not buy it a
    // second time.
    EXPECT_THAT(game.platform.http.Requests(kPurchase), testing::SizeIs(1));
}

TEST(Gifts, ARoomWithOneGirlShowsHerAlone) {
    GameDriver game;
    Entry::Popups().ShowPopup(UIpopupType::GIFTS, GiftsPopupInfo{.Girls = {1}});
    game.Advance(0.6s);  // Longer than a popup that sells takes no tap.
    EXPECT_FALSE(game.Shows("Gifts/booth_1"));
    EXPECT_TRUE(game.CanTap("Gifts/gift_3/buy"));
}

}  // namespace
}  // namespace keeneye
