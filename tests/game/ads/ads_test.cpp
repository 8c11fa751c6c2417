/*
 * Checks when ads are shown, what they pay and count, which events they send, and how the buttons
 * that offer them vanish with the day's last video. The tests drive the game by taps or direct
 * calls, then compare the screen with the player stored on the server and with the recorded
 * requests and events. One test swaps in a mediation whose listeners it calls itself, to play out
 * failures and revenue. Server answers come in their own time, so stored values and sent events
 * are read after a wait for the server.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/ads/ads_manager.h"
#include "game/ads/ads_offer.h"
#include "game/data/content.h"
#include "game/match/match_fixture.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::AdKind;
using platform::RecordedEvent;
using testing::ElementsAre;

/// Loads and shows nothing by itself: the test calls the listeners.
struct ScriptedMediation final : platform::AdMediation {
    int starts = 0;
    bool ready = false;
    std::map<AdKind, platform::AdListener> listeners;
    std::map<AdKind, int> loads;

    void SetSdkKey(std::string_view) override {}
    void SetTestDevices(const std::vector<std::string>&) override {}
    void Initialize(std::function<void()> initialized) override {
        ++starts;
        // Reports back before returning, so no time has to pass between the start and what the
        // game does next.
        initialized();
    }
    void SetListener(AdKind kind, platform::AdListener listener) override { listeners[kind] = std::move(listener); }
    void Load(AdKind kind, std::string_view) override { ++loads[kind]; }
    // One flag answers for all kinds and units.
    bool IsReady(AdKind, std::string_view) const override { return ready; }
    void Show(AdKind, std::string_view, std::string_view) override {}
};

/// The payloads of the events of that type which have reached the server.
std::vector<nlohmann::json> SentEvents(GameDriver& game, const std::string& type) {
    // Without the wait, an event still on its way would be missing from the result. Payloads keep
    // the order of the requests.
    game.WaitForServer();
    std::vector<nlohmann::json> payloads;
    for (const auto& request : game.platform.http.Requests("send_event")) {
        const auto body = nlohmann::json::parse(request.body);
        if (body["type"] == type) payloads.push_back(body["ep"]);
    }
    return payloads;
}

/// Starts the video from that button and closes it, while the server's answer to its reward is lost on the way.
void WatchTheDaysLastVideoWithItsAnswerLost(GameDriver& game, std::string_view button) {
    game.AllowError("take_video_reward");
    // Only the answer is cut, and only once: the server still books the video, as the 0 at the end
    // shows. The game has to work out by itself that none is left. The player must come here with
    // exactly one video.
    game.platform.http.Intercept("take_video_reward", platform::Reply::Cut(), 1);
    game.TapWhenReady(button);
    game.Tap("placeholder_ad/close");
    game.WaitForServer();
    game.Advance(1s);
    EXPECT_EQ(game.StoredPlayer().videos_left, 0);
}

TEST(Ads, AVideoPaysAsItStartsAndCountsAsAViewOnlyWhenWatchedToTheEnd) {
    GameDriver game;
    game.EditPlayer([](auto& player) { player.videos_left = 2; });
    const int coins = Entry::Content().Profile.Coins;
    // Five views are needed, so the one counted here cannot finish the goal. It is put straight
    // into the client's profile, which is why its update gets a canned answer.
    const auto goal = std::make_shared<QuestGoalData>(
        QuestGoalData{.Id = 9999, .Type = QuestGoalType::WatchVideoAds, .MaxProgress = 5, .Active = true});
    Entry::Content().Profile.Quest.Goals = {goal};
    game.platform.http.Intercept("update_quest_goal", platform::Reply::With(200, R"({"status": 0})"));

    Entry::Popups().ShowPopup(UIpopupType::ADS);
    game.TapWhenReady("Ads/confirm");
    EXPECT_FALSE(game.Shows("popups/Ads"));
    // A rewarded video does not raise this flag, unlike an interstitial. The goal has already
    // advanced, although the video has only just started.
    EXPECT_FALSE(Entry::Ads().IsWatchingAds());
    EXPECT_EQ(goal->CurrentProgress, 1);
    // Closed early, the video still pays its 15 coins and sends ad_finish, but ads_seen stays at
    // 0.
    game.Tap("placeholder_ad/close");
    EXPECT_THAT(SentEvents(game, "ad_finish"),
                ElementsAre(nlohmann::json{{"placement", "coinsPlacement"}, {"match_id", ""}, {"g_coins", 15}}));
    EXPECT_EQ(Entry::Content().Profile.Coins, coins + 15);
    EXPECT_EQ(game.StoredPlayer().ads_seen, 0);
    EXPECT_THAT(game.platform.analytics.events,
                testing::Contains(RecordedEvent{"rewarded_video_started", {{"placement", "coinsPlacement"}}}));

    Entry::Ads().ShowRewardedVideo(AdsType::Shop);
    // This one is left to run out: it closes by itself within 3 s of the countdown's 3, and only
    // such a video adds to ads_seen.
    game.Advance(2.5s);
    EXPECT_EQ(game.TextOf("placeholder_ad/countdown"), "3");
    game.WaitUntilGone("placeholder_ad", 3s);
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().ads_seen, 1);
    EXPECT_THAT(game.platform.attribution.events, ElementsAre("ad_finish_1"));

    // Those were the day's last videos.
    game.platform.http.ClearRequests();
    Entry::Ads().ShowRewardedVideo(AdsType::Shop);
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("placeholder_ad"));
    EXPECT_THAT(game.TextOf("Tooltips"), testing::HasSubstr("No video"));
    // The record was cleared before this attempt, so an empty list means that the game refused
    // without asking the server.
    EXPECT_THAT(game.platform.http.Requests("take_video_reward"), testing::IsEmpty());
}

TEST(Ads, AnInterstitialIsWatchedUntilHiddenEvenOverTheOverlay) {
    // The rules allow ads at a single place, so the request between pictures below must show
    // nothing.
    GameDriver game{PlayerAtLevel(2).WithRules(R"({"balance": {"ad_places": [2]}})").With([](auto& player) {
        player.ads_seen = 8;
    })};
    ShowInterstitialAt(AdPlaces::INTERSTITIAL_BETWEEN_PIC, AdsType::InterstitialBetweenPic);
    EXPECT_FALSE(Entry::Ads().IsWatchingAds());

    // With the load screen up, the tap on the ad's close button succeeds only if the ad lies above
    // it.
    Entry::UI().ShowLoadscreen();
    // Eight views are stored, so the three rounds make them 9, 10 and 11. Only the tenth reaches
    // attribution; the ninth and eleventh report nothing there.
    for (int view = 9; view <= 11; ++view) {
        ShowInterstitialAt(AdPlaces::AFTER_INTERSTITIAL_LEVEL, AdsType::AfterInterstitialLevel);
        game.Advance(1s);
        EXPECT_TRUE(Entry::Ads().IsWatchingAds());
        game.Tap("placeholder_ad/close");
        EXPECT_FALSE(Entry::Ads().IsWatchingAds());
        game.WaitForServer();
        EXPECT_EQ(game.StoredPlayer().ads_seen, view);
    }
    EXPECT_THAT(game.platform.attribution.events, ElementsAre("ad_finish_10"));
    // The two events name the placement differently: the start by the ad's type, the finish by a
    // placement string.
    EXPECT_EQ(SentEvents(game, "interstitial_ad_start").at(0)["placement"], "AfterInterstitialLevel");
    EXPECT_EQ(SentEvents(game, "interstitial_ad_finish").at(0)["placement"], "afterInterstitialLevelPlacement");
}

using AdsInAMatch = MatchFixture;

TEST_F(AdsInAMatch, ComeBetweenPicturesAndAfterTheMatchButNotAfterARoundsLastPicture) {
    Balance().AdPlaces = {AdPlaces::INTERSTITIAL_BETWEEN_PIC, AdPlaces::AFTER_INTERSTITIAL_LEVEL};
    // One round of two pictures, each finished by five finds. The first is followed by an ad that
    // must be closed before play goes on; the second ends the round, so the next ad is the one
    // after the match.
    Start(LevelType::Default, {2});
    PlayerFinds(5);
    Tap("placeholder_ad/close");
    PlayerFinds(5);
    WaitUntil([] { return Entry::Ads().IsWatchingAds(); });
    std::vector<std::string> places;
    for (const auto& event : SentEvents(*this, "interstitial_ad_start")) places.push_back(event["placement"]);
    EXPECT_THAT(places, ElementsAre("InterstitialBetweenPic", "AfterInterstitialLevel"));
}

TEST(Ads, FailuresBackOffOrReloadAndRevenueIsReported) {
    ScriptedMediation ads;
    // Not launched yet, so that the scripted mediation is in place before the game first reaches
    // for the service.
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    game.platform.services.adMediation = &ads;
    game.Launch();
    game.FinishLoading();
    // The game has launched and loaded by now; whatever that started, an explicit Init must leave
    // the count at one.
    Entry::Ads().Init();
    EXPECT_EQ(ads.starts, 1);

    const auto pauseAfterFailure = [&] {
        const int loads = ads.loads[AdKind::Rewarded];
        const Seconds start = Time::Now();
        ads.listeners[AdKind::Rewarded].onLoadFailed(204);
        // Measures game time from the failure to the next load. The limit of 70 s lies above the
        // longest pause of 64 s, and rounding absorbs the length of a frame.
        game.WaitUntil([&] { return ads.loads[AdKind::Rewarded] > loads; }, 70s);
        return std::lround((Time::Now() - start).count());
    };
    // The pause doubles with each failure in a row and stops growing at 64 s. A successful
    // interstitial load then puts the pause for rewarded videos back to 2 s, so the two kinds
    // share one count.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(pauseAfterFailure(), seconds);
    ads.listeners[AdKind::Interstitial].onLoaded({});
    EXPECT_EQ(pauseAfterFailure(), 2);

    Entry::Ads().ShowInterstitialVideo(AdsType::Interstitial);
    EXPECT_FALSE(Entry::Ads().IsWatchingAds());
    ads.ready = true;
    Entry::Ads().ShowInterstitialVideo(AdsType::Interstitial);
    ads.listeners[AdKind::Interstitial].onDisplayFailed(1, {});
    EXPECT_FALSE(Entry::Ads().IsWatchingAds());
    // No time has passed since the failed display, so the reload came at once, without the pause
    // that follows a failed load.
    EXPECT_EQ(ads.loads[AdKind::Interstitial], 2);

    // The listener's "place" does not reach the event, while the platform and the currency are
    // added by the game.
    ads.listeners[AdKind::Rewarded].onRevenuePaid({"unit", "REWARDED", "place", "network", 0.25});
    EXPECT_EQ(game.platform.analytics.events.back(), (RecordedEvent{"ad_impression",
                                                                    {{"ad_platform", "placeholder"},
                                                                     {"ad_source", "network"},
                                                                     {"ad_unit_name", "unit"},
                                                                     {"ad_format", "REWARDED"},
                                                                     {"value", 0.25},
                                                                     {"currency", "USD"}}}));
}

TEST(Ads, TheOfferUnfoldsInPlaceAndIsGoneWithTheDaysLastVideo) {
    GameDriver game;
    Node& sheet = Entry::UI().Root().AddChild("sheet", Stretch());
    auto& offer = sheet.Add<AdsOffer>("offer", At(100, 0), AdsOffer::kSize);
    offer.PlayAppearAnimation();
    game.Advance(1s);
    // The centre has not moved from where it was placed, so the animation leaves the position
    // alone.
    EXPECT_FLOAT_EQ(offer.Root().WorldRect().Center().x, 100);
    game.Tap("offer/watch");
    EXPECT_TRUE(game.Shows("placeholder_ad"));

    // Lets the answer for the video just started come in first, so that it cannot cross with the
    // edit below.
    game.WaitForServer();
    game.EditPlayer([](auto& player) { player.videos_left = 0; });
    sheet.Add<AdsOffer>("late_offer", {}, AdsOffer::kSize);
    game.Step();
    EXPECT_FALSE(game.Shows("late_offer"));
}

TEST(Ads, AnOpenOfferGoesWithTheDaysLastVideoWhoseAnswerIsLost) {
    GameDriver game;
    game.EditPlayer([](auto& player) { player.videos_left = 1; });
    auto& offer = Entry::UI().Root().AddChild("sheet", Stretch()).Add<AdsOffer>("offer", {}, AdsOffer::kSize);
    game.Step();
    WatchTheDaysLastVideoWithItsAnswerLost(game, "offer/watch");
    // The offer was already open, so it has to notice the change itself rather than check once
    // when created.
    EXPECT_FALSE(offer.Root().IsActiveInHierarchy());
}

TEST(Ads, TheHomeScreensAndTheShopsVideoButtonsGoWithTheDaysLastVideo) {
    GameDriver game;
    game.EditPlayer([](auto& player) { player.videos_left = 2; });
    // Of the two videos, the first is answered normally and leaves the button in place; the second
    // is the last, and its answer is lost.
    game.TapWhenReady("Main/ad");
    game.Tap("placeholder_ad/close");
    game.WaitForServer();
    EXPECT_TRUE(game.Shows("Main/ad"));

    game.Tap("Main/shop");
    WatchTheDaysLastVideoWithItsAnswerLost(game, "Shop/ads");
    EXPECT_FALSE(game.Shows("Shop/ads"));
    game.TapWhenReady("Shop/close");
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("Main/ad"));
    // Opened afresh, the shop must not bring its button back.
    game.Tap("Main/shop");
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("Shop/ads"));
}

}  // namespace
}  // namespace keeneye
