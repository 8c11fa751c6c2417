/*
 * Takes the game from launch to a loaded profile against fake services, then makes single steps of
 * that path fail and checks that the player gets a message and a way on. The usual course is to
 * create the driver with NotLaunched(), set the fault on the platform, launch, wait for the
 * message, mend the fault, confirm and finish loading. A fault has to be in place before its
 * request goes out, so tests that set one in mid-load first wait for a certain server status.
 * Other tests start from a loaded game and look at reloading, quitting and the promotion's
 * countdown.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "game/data/content.h"
#include "game/frame/game_initial_loader.h"
#include "game/frame/localization_manager.h"
#include "game/frame/start_up_watchdog.h"
#include "game/server/server_manager.h"
#include "game/ui/ui_manager.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::CloudFault;
using platform::Reply;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The strings are captured by value because the edit runs when a request is answered, after this
// function has returned. Only the first match is replaced. The text has to occur in the answer:
// without a match, replace() gets npos as its position and throws std::out_of_range.
Reply Replacing(std::string from, std::string to) {
    return Reply::Edited(
        [=](platform::HttpResponse& answer) { answer.body.replace(answer.body.find(from), from.size(), to); });
}

// For messages during loading only, since it also requires that the game has not finished loading.
// The key is looked up in the current language, so the tests do not depend on the wording.
void ExpectMessage(GameDriver& game, const std::string& key, Seconds budget = 30s) {
    game.WaitFor("Inform", budget);
    EXPECT_EQ(game.TextOf("Inform/message"), Entry::Locale().Get(key));
    EXPECT_FALSE(Entry::IsGameLoaded());
}

TEST(StartUp, GoesFromTheSplashScreenToALoadedProfile) {
    GameDriver game{NewPlayer().NotLaunched()};
    game.Launch();
    game.WaitUntil([&] { return game.TextOf("Splash/loading").ends_with(": 100%"); });
    game.Advance(0.5s);
    game.Screenshot("splash");
    game.FinishLoading();

    // Cutting off as many characters as the configuration address has leaves the bare path, which
    // works as long as the server's addresses begin with that same address. ElementsAre then fixes
    // the order and also that each call is made just once.
    std::vector<std::string> calls;
    for (const auto& request : game.platform.http.Requests("/api/"))
        calls.push_back(request.url.substr(game.settings.configUrl.size()));
    EXPECT_THAT(calls, ElementsAre("/api/version/", "/api/auth/firebase/", "/api/content/", "/api/profile/",
                                   "/api/localization/"));
    const auto sentAs = [&](const char* path) {
        const platform::HttpRequest sent = game.platform.http.Requests(path).at(0);
        return std::pair{sent.method, sent.headers};
    };
    using Method = platform::HttpRequest::Method;
    const std::pair<std::string, std::string> json{"Content-Type", "application/json"};
    // The version check comes before the sign-in and so carries no token. The three requests after
    // the sign-in have to carry the one it brought.
    EXPECT_THAT(sentAs("/api/version/"), Pair(Method::Get, ElementsAre(json)));
    for (const char* path : {"/api/content/", "/api/profile/", "/api/localization/"}) {
        EXPECT_THAT(sentAs(path),
                    Pair(Method::Get, ElementsAre(json, Pair("Authorization",
                                                             "Bearer " + Entry::Server().ServerData()->AccessToken))))
            << path;
    }
    EXPECT_EQ(game.platform.http.Requests().front().url,
              game.settings.configUrl + "/Configs/Production/CorvaneVudeVorEravazezarAndroid/1.0.0/main_config.json");
    EXPECT_FALSE(game.Shows("Splash"));
    EXPECT_EQ(Entry::Content().Profile.CurrentLevel()->Id, 1);
    EXPECT_EQ(Entry::Content().Profile.Coins, game.StoredPlayer().coins);
    EXPECT_TRUE(Entry::Content().Settings.IsMusicEnabled());
    EXPECT_EQ(game.platform.social.events.back().name, "finishLoadingResources");
}

TEST(StartUp, AReportMadeJustBeforeQuittingIsThereAfterARestart) {
    GameDriver game;
    // The restart follows with no step in between, so the new name survives only if it is
    // delivered on the way out.
    Entry::Server().ChangeProfileData(std::nullopt, "Robin");
    game.Restart();
    EXPECT_EQ(Entry::Content().Profile.Nickname, "Robin");
}

TEST(StartUp, QuittingWaitsThreeSecondsAtMost) {
    GameDriver game;
    // The stalled answer leaves Quit() something to wait for. The time is read from the fake
    // platform's clock, so it is game time that has to come to about 3 s.
    game.platform.http.Intercept("/api/ad_view/", Reply::Stall());
    Entry::Server().AdView();
    const Seconds before = game.platform.clock.SinceStartup();
    game.Quit();
    EXPECT_NEAR((game.platform.clock.SinceStartup() - before).count(), 3, 0.2);
}

// One way for the start-up to fail: the part of the address to intercept, the answer given there,
// and the key of the message to expect. A row names a key only where it is not the usual
// connection message. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct Mishap {
    const char* name;
    const char* path;
    Reply reply;
    const char* message = "check_internet_connection";
};

class StartUpMishap : public testing::TestWithParam<Mishap> {};

TEST_P(StartUpMishap, IsReportedAndTheButtonTriesAgain) {
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    for (const char* error : {"Encounted", "Json parsing error", "no internet", "Technical work", "wasn't loaded"})
        game.AllowError(error);
    // The fault answers two requests, one for each pass of the loop below, and the retry after the
    // second message gets through.
    game.platform.http.Intercept(GetParam().path, GetParam().reply, 2);
    game.Launch();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ExpectMessage(game, GetParam().message);
        game.TapWhenReady("Inform/confirm");
    }
    game.FinishLoading();
    // The extra second gives a second completion time to show itself: after two retries the chain
    // must still complete only once.
    game.Advance(1s);
    EXPECT_EQ(game.platform.console.Count("Entry OnCompleteLoading"), 1);
    EXPECT_EQ(Entry::Content().Profile.CurrentLevel()->Id, 2);
}

// The refusal is in the body, under an HTTP code that reports success.
const Reply kRefusal = Reply::With(200, R"({"status":2})");

// A bare status of 0 is treated differently by step: missing content counts as an unreadable
// answer, while a missing profile gives the connection message. A profile that is there but has a
// number for its rooms is unreadable too.
INSTANTIATE_TEST_SUITE_P(
    , StartUpMishap,
    testing::Values(
        Mishap{"ConfigIsAWebPage", "main_config", Reply::With(200, "<html>")},
        Mishap{"Maintenance", "main_config", Reply::With(200, R"({"isServerWorksInProgress":true})"),
               "server_works_in_progress"},
        Mishap{"VersionStalls", "/api/version/", Reply::Stall()}, Mishap{"SignInRefused", "/api/auth/", kRefusal},
        Mishap{"SignInFails", "/api/auth/", Reply::With(500)}, Mishap{"ContentRefused", "/api/content/", kRefusal},
        Mishap{"ContentMissing", "/api/content/", Reply::With(200, R"({"status":0})"), "server_answer_unreadable"},
        Mishap{"ProfileRefused", "/api/profile/", kRefusal},
        Mishap{"ProfileMissing", "/api/profile/", Reply::With(200, R"({"status":0})")},
        Mishap{"ProfileUnreadable", "/api/profile/", Reply::With(200, R"({"profile":{"rooms":1}})"),
               "server_answer_unreadable"},
        Mishap{"TextsUnreachable", "/api/localization/", Reply::NoNetwork()}),
    [](const auto& test) { return test.param.name; });

TEST(StartUp, WaitsForTheNetworkAndForAToken) {
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    // Both faults are set at once to show their order: the missing network is reported first, and
    // the failed token request only once the network is back.
    game.platform.device.reachable = false;
    game.platform.cloud.tokenOutcome = platform::CloudOutcome::Failed;
    game.ExpectError("The token request failed");
    game.Launch();
    ExpectMessage(game, "no_connection_description");
    game.platform.device.reachable = true;
    game.TapWhenReady("Inform/confirm");
    ExpectMessage(game, "check_internet_connection");
    game.platform.cloud.tokenOutcome = platform::CloudOutcome::Succeeded;
    game.TapWhenReady("Inform/confirm");
    game.FinishLoading();
}

/// Its account is still in the server's records, so a new one is made only when the player asks for it.
TEST(StartUp, ADamagedAccountKeyIsShownAndANewAccountIsMadeOnlyAtThePlayersWord) {
    for (const bool startsAnew : {false, true}) {
        GameDriver game{NewPlayer().NotLaunched()};
        game.AllowError("found a fault");
        game.platform.cloud.anonymousFault = {CloudFault::Kind::Damaged,
                                              "/home/robin/keeneye/device-secret",
                                              {},
                                              "/home/robin/keeneye/device-secret.damaged"};
        game.Launch();
        game.WaitFor("Inform");
        // Half a minute without a tap gives the game time to act by itself; the checks below show
        // that it has neither made a new account nor tried to sign in.
        game.Advance(30s);
        game.Screenshot("damaged_account_key");
        // The first path is also the beginning of the second, so the word after it is part of the
        // search. Without it the second path alone would satisfy both conditions.
        EXPECT_THAT(game.TextOf("Inform/message"), AllOf(HasSubstr("/home/robin/keeneye/device-secret is"),
                                                         HasSubstr("/home/robin/keeneye/device-secret.damaged")));
        EXPECT_EQ(game.TextOf("Inform/confirm/caption"), Entry::Locale().Get("new_account_label"));
        EXPECT_EQ(game.TextOf("Inform/cancel/caption"), Entry::Locale().Get("quit_game_label"));
        EXPECT_THAT(game.platform.cloud.calls, testing::Not(testing::Contains("StartAnew")));
        EXPECT_TRUE(game.platform.http.Requests("/api/auth/").empty());

        if (!startsAnew) {
            game.TapWhenReady("Inform/cancel");
            EXPECT_TRUE(Engine::Current().IsQuitting());
            EXPECT_THAT(game.platform.cloud.calls, testing::Not(testing::Contains("StartAnew")));
            // This game is quitting, so the rest of the loop, which finishes loading, is only for
            // the other choice.
            continue;
        }
        game.TapWhenReady("Inform/confirm");
        game.FinishLoading();
        EXPECT_EQ(std::ranges::count(game.platform.cloud.calls, "StartAnew"), 1);
        EXPECT_THAT(game.platform.http.Requests("/api/auth/").at(0).body, HasSubstr(game.platform.cloud.idToken));
    }
}

/// A fault on this machine is named with its place: checking the connection would not help.
TEST(StartUp, AFaultOnThisMachineIsNamedWhereItIs) {
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    for (const char* error : {"found a fault", "Encounted"}) game.AllowError(error);
    game.platform.cloud.anonymousFault = {CloudFault::Kind::Unreadable, "/home/robin/keeneye/device-secret",
                                          "Is a directory"};
    game.Launch();
    game.WaitFor("Inform");
    game.Screenshot("unreadable_account_key");
    EXPECT_THAT(game.TextOf("Inform/message"),
                AllOf(HasSubstr("/home/robin/keeneye/device-secret"), HasSubstr("Is a directory")));

    game.platform.cloud.anonymousFault.reset();
    const std::string fault = "The record of account 1 is damaged (in /home/robin/keeneye/server/server.db).";
    // The next fault is set before the tap, because the tap starts the retry that has to meet it.
    // It answers once, so the retry after that goes through. The text is put into the JSON as it
    // is and must not contain quotes or backslashes.
    game.platform.http.Intercept("/api/profile/", Reply::With(500, R"({"status":1,"local_fault":")" + fault + R"("})"),
                                 1);
    game.TapWhenReady("Inform/confirm");
    // Waits for the new text and not just for a message, as the previous one could still be on the
    // screen.
    game.WaitUntil(
        [&] { return game.Shows("Inform") && game.TextOf("Inform/message").find(fault) != std::string::npos; });
    game.TapWhenReady("Inform/confirm");
    game.FinishLoading();
}

TEST(StartUp, AManifestOrMainPackThatNeverComesIsReportedAgainAndAgain) {
    for (const char* pack : {"/android-1.0.0/android", "/android-1.0.0/comics"}) {
        GameDriver game{PlayerAtLevel(2).NotLaunched()};
        for (const char* error : {"An error was occured", "wasn't loaded"}) game.AllowError(error);
        // With no count given, the fault lasts until Restore(), so the retry after the first
        // message fails as well.
        game.platform.http.Intercept(pack, Reply::With(404));
        game.Launch();
        ExpectMessage(game, "check_internet_connection");
        game.Advance(40s);
        game.Tap("Inform/confirm");
        EXPECT_FALSE(game.Shows("Inform")) << "no second message has queued up behind it";
        ExpectMessage(game, "check_internet_connection");
        // The test does not tap again: once the pack can be had, loading must finish and the
        // second message must be gone.
        game.platform.http.Restore(pack);
        game.FinishLoading();
        EXPECT_FALSE(game.Shows("Inform"));
    }
}

TEST(StartUp, PicturesThatDoNotComeWithinAMinuteLeaveSomethingToTap) {
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    game.Launch();
    // The pictures' addresses share their beginning with those of the manifest and the main pack.
    // Set before the launch, the intercept would catch these too, and the test would stop at an
    // earlier step.
    game.WaitUntil([] { return Entry::Server().Status == ServerManagerStatus::LoadingDynamicData; });
    game.platform.http.Intercept("/android-", Reply::Held());
    // The limit is a minute, so the usual budget of 30 s would run out before the message comes.
    ExpectMessage(game, "check_internet_connection", 61s);
    game.platform.http.Restore("/android-");
    game.platform.http.Release();
    game.TapWhenReady("Inform/confirm");
    game.FinishLoading();
}

TEST(StartUp, ANetworkThatComesBackTakesTheMessageAwayUnlessAStepFailedMeanwhile) {
    for (const bool aStepFails : {false, true}) {
        GameDriver game{PlayerAtLevel(2).NotLaunched()};
        game.Launch();
        game.WaitUntil([] { return Entry::Server().Status == ServerManagerStatus::LoadingDynamicData; });
        game.platform.device.reachable = false;
        ExpectMessage(game, "check_internet_connection");
        int retries = 0;
        // Hands the watchdog a retry while its message about the network is already up. From then
        // on the message has to be answered, and the tap must run the retry exactly once.
        if (aStepFails) Entry::Watchdog().Report([&] { ++retries; });
        game.Advance(20s);
        EXPECT_EQ(game.FindAll("Inform").size(), 1u) << "one message, however many wait";

        game.platform.device.reachable = true;
        game.Step(3);
        EXPECT_EQ(game.Shows("Inform"), aStepFails) << "only a message that nobody has to answer goes by itself";
        if (aStepFails) game.Tap("Inform/confirm");
        EXPECT_EQ(retries, aStepFails ? 1 : 0);
        game.FinishLoading();
    }
}

TEST(StartUp, ANewerVersionOffersTheStoreAndLoadingGoesOn) {
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    game.platform.http.Intercept("/api/version/", Replacing("1.0.0", "1.10.0"));
    game.ExpectError("Not Actual Version!");
    game.Launch();
    ExpectMessage(game, "update_version");
    // The tap opens the store, yet loading goes on with no further tap, so a player who does not
    // update can still play.
    game.TapWhenReady("Inform/confirm");
    EXPECT_THAT(game.platform.device.openedUrls, ElementsAre(game.settings.storeUrl));
    game.FinishLoading();
}

TEST(StartUp, ComparesVersionsPartByPart) {
    // Parts are compared as numbers: 10 is more than 9, though as text 1.10.0 would sort before
    // 1.9.5. The first part that differs decides, so 2.0 can be told from 1.5.0 despite its
    // length. When 1.5 runs out of parts against 1.5.0 with nothing decided, the answer is
    // nullopt, not false.
    EXPECT_EQ(IsUpdateRequired("1.10.0", "1.9.5"), true);
    EXPECT_EQ(IsUpdateRequired("2.0", "1.5.0"), true);
    EXPECT_EQ(IsUpdateRequired("1.4.x", "1.4.0"), false);
    EXPECT_EQ(IsUpdateRequired("1.4.2", "1.4.3"), false);
    EXPECT_EQ(IsUpdateRequired("1.5", "1.5.0"), std::nullopt);
    EXPECT_EQ(IsUpdateRequired("", "1.5.0"), std::nullopt);
}

TEST(StartUp, AReloadRunsTheChainAgainAndTheSyncGoesOn) {
    GameDriver game;
    // The load screen is put up first so that the reload starts from a busy interface and has to
    // leave it unlocked.
    Entry::UI().ShowLoadscreen();
    Entry::ReInit();
    EXPECT_TRUE(game.Shows("Splash"));
    EXPECT_FALSE(Entry::UI().IsLocked());
    game.FinishLoading();
    // The driver's own first load counts as one and the reload as the other. Attribution, by
    // contrast, starts only once for both.
    EXPECT_EQ(game.platform.console.Count("Entry OnCompleteLoading"), 2);
    EXPECT_EQ(game.platform.console.Count("OnCompleteLoadingProfile event called"), 2);
    EXPECT_EQ(game.platform.attribution.starts, 1);

    // Without this the profile requests of the two loads would be counted along with those of the
    // sync.
    game.platform.http.ClearRequests();
    Entry::Server().StartServerSync();
    game.Advance(65s);
    EXPECT_EQ(game.platform.http.Requests("/api/profile/").size(), 2u);
}

TEST(StartUp, AReloadSignsInOnlyOnceItsVersionCheckHasPassed) {
    GameDriver game;
    game.AllowError("Encounted");
    game.platform.http.Intercept("/api/version/", Reply::With(500), 1);
    // Drops the sign-in of the first load, so that one seen during the next 10 s could only come
    // from the reload.
    game.platform.http.ClearRequests();
    Entry::ReInit();
    game.Advance(10s);
    EXPECT_THAT(game.platform.http.Requests("/api/auth/"), testing::IsEmpty());
    game.TapWhenReady("Inform/confirm");
    game.FinishLoading();
    EXPECT_NE(Entry::Server().ServerData()->AccessToken, "");
}

TEST(StartUp, CountsThePromotionDown) {
    GameDriver game;
    // A reference to the profile's own field, so that the test sets the countdown and then watches
    // it change in place.
    float& left = Entry::Content().Profile.PromoDuration;
    left = 2;
    game.Advance(1s);
    EXPECT_NEAR(left, 1, 0.02);
    // Four seconds have now passed against a duration of 2, so the countdown has to stop at 0 and
    // not go on to -2.
    game.Advance(3s);
    EXPECT_NEAR(left, 0, 0.02);
}

}  // namespace
}  // namespace keeneye
