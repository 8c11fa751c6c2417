/*
 * Follows a player's identity from the cloud or social login to the requests that carry it. The
 * tests script the platform fakes held by a GameDriver, run the whole game or a single manager,
 * and compare what the fakes recorded: calls, bodies, headers and console lines. A fake has to be
 * set before the call that consults it. Two tests also check that tokens which arrive where they
 * are needed do not show up in the console.
 */
#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/server/auth_manager.h"
#include "game/server/firebase_manager.h"
#include "game/server/google_play_manager.h"
#include "game/server/server_manager.h"
#include "platform/credentials.h"
#include "platform/storage.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::CloudUser;
using platform::Reply;
using testing::ElementsAre;
using enum platform::CloudOutcome;

TEST(SignIn, PostsTheTokenWithTheDevicesData) {
    // Built without launching, so that the advertising id is in place before start-up puts it into
    // the sign-in body.
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    game.platform.device.advertisingId = "ad-1";
    game.Launch();
    game.FinishLoading();
    const platform::HttpRequest sent = game.platform.http.Requests("/api/auth/firebase/").at(0);
    EXPECT_EQ(sent.body, R"({"token":"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",)"
                         R"("adv_id":"ad-1","device":"Test machine","nickname":null,"platform":"Test OS 1.0",)"
                         R"("ref_link":"utm_medium=organic","client_version":"1.0.0"})");
    // ElementsAre accepts exactly one header here, so this also proves that no Authorization is
    // sent with the sign-in itself.
    EXPECT_THAT(sent.headers, ElementsAre(testing::Pair("Content-Type", "application/json")));
}

TEST(SignIn, TheReferralComesFromTheAttributionOrThePreferences) {
    GameDriver game;
    game.platform.http.Intercept("/api/auth/", Reply::With(200, R"({"status":2})"));
    const auto referral = [&](std::optional<std::map<std::string, std::string>> attribution, const char* stored) {
        Entry::AFData() = std::move(attribution);
        Entry::Preferences().SetString("referrer", stored);
        bool answered = false;
        Entry::Server().StartRoutine(Entry::Server().Connect([&](const ConnectResponse&) { answered = true; }));
        game.WaitUntil([&] { return answered; }, 5s);
        EXPECT_EQ(Entry::Server().Status, ServerManagerStatus::Connecting);
        return Entry::Server().ServerData()->RefLink;
    };
    using Data = std::map<std::string, std::string>;
    // With non-organic attribution the stored referrer is ignored. A parameter that the data has
    // no value for, here utm_source, stays in the link empty instead of being dropped.
    EXPECT_EQ(
        referral(
            Data{{"af_status", "Non-organic"}, {"campaign", "spring"}, {"af_sub1", "social"}, {"af_sub3", "banner"}},
            "abc"),
        "utm_campaign=spring&utm_medium=social&utm_source=&utm_content=banner");
    EXPECT_EQ(referral(Data{{"af_status", "Organic"}}, "abc"), "abc");
    EXPECT_EQ(referral(std::nullopt, ""), "");
}

// Auth falls through a chain: a known user goes straight to the token, an anonymous one is linked
// first, and a failed link or a missing user leads to SignIn. If that fails too, or there are no
// game services or no access code to sign in with, a missing user ends at SignInAnonymously.
TEST(SignIn, TriesEachWayInTurn) {
    struct Case {
        std::optional<CloudUser> user;
        bool gameServices;
        const char* code;
        platform::CloudOutcome link, signIn, anonymous;
        std::vector<std::string> calls;
    };
    const CloudUser anonymous{"a"}, known{"k", "Robin", false};
    const Case cases[] = {
        {known, true, "code", Failed, Failed, Failed, {"RequestIdToken"}},
        {anonymous, true, "code", Succeeded, Failed, Failed, {"Link", "RequestIdToken"}},
        {anonymous, true, "code", Failed, Succeeded, Failed, {"Link", "SignIn", "RequestIdToken"}},
        {{}, true, "code", Failed, Cancelled, Succeeded, {"SignIn", "SignInAnonymously", "RequestIdToken"}},
        {{}, true, "", Failed, Failed, Succeeded, {"SignInAnonymously", "RequestIdToken"}},
        {{}, false, "code", Failed, Failed, Failed, {"SignInAnonymously"}},
    };
    GameDriver game;
    // Rows three, four and six cause these errors, by a failed link, a cancelled sign-in and a
    // failed anonymous sign-in.
    for (const char* error : {"Linking failed", "Sign-in was cancelled", "Anonymous sign-in failed"})
        game.ExpectError(error);
    platform::FakeCloud& cloud = game.platform.cloud;
    for (const Case& test : cases) {
        cloud.calls.clear();
        cloud.user = test.user;
        std::tie(cloud.linkOutcome, cloud.signInOutcome, cloud.anonymousOutcome) =
            std::tie(test.link, test.signIn, test.anonymous);
        game.platform.gameServices.signsIn = test.gameServices;
        game.platform.gameServices.serverAccessCode = test.code;

        std::vector<std::string> tokens;
        // The only reference held here is a temporary that dies with this statement, so whatever
        // is still pending during the steps below must keep the manager alive itself.
        std::make_shared<AuthManager>(cloud, game.platform.gameServices)->Auth([&](std::string token) {
            tokens.push_back(token);
        });
        game.Step(2);
        EXPECT_EQ(cloud.calls, test.calls);
        // The callback has to run exactly once, with an empty token when every way has failed.
        EXPECT_THAT(tokens, ElementsAre(test.calls.back() == "RequestIdToken" ? cloud.idToken : ""));
    }
}

TEST(SocialNetwork, KeepsTheTokenOfALogInProtectedAndForgetsItWhenCancelled) {
    GameDriver game;
    platform::FakeSocialNetwork& network = game.platform.social;
    network.grantedAtLogIn = {"social-secret", "42", {"email"}};
    network.graphAnswer = {R"({"first_name":"Robin"})"};
    std::vector<std::string> answers;
    const auto logIn = [&] {
        Entry::FB().Login(
            [&](bool loggedIn, const std::string& token) { answers.push_back(Format("{0} {1}", loggedIn, token)); });
    };

    logIn();
    // Answered from the token already granted: two answers arrive, but the network records a
    // single login.
    logIn();
    EXPECT_THAT(network.logIns, ElementsAre(ElementsAre("public_profile", "email")));
    EXPECT_EQ(Entry::Services().credentials.Get("FBAccessToken"), "social-secret");
    EXPECT_EQ(game.platform.http.Requests().back().url, "https://graph.social.example/42/picture?type=large");
    EXPECT_EQ(game.platform.console.Count("social-secret"), 0);

    // Both must go: with accessToken left in place, the next call would be answered from it like
    // the second one and never reach the refused login.
    network.accessToken = network.grantedAtLogIn = std::nullopt;
    logIn();
    EXPECT_THAT(answers, ElementsAre("True social-secret", "True social-secret", "False "));
    EXPECT_EQ(Entry::Services().credentials.Get("FBAccessToken"), "");
}

TEST(SocialNetwork, ActivatesOnceForEachReturnToTheForeground) {
    GameDriver game;
    // Counted from here, because launching may already have activated the network.
    const int before = game.platform.social.activations;
    game.SetFocus(false);
    game.SetFocus(true);
    EXPECT_EQ(game.platform.social.activations, before + 1);
}

TEST(SocialNetwork, ReadsTheCampaignFromADeferredLink) {
    GameDriver game;
    const auto referrer = [&](platform::AppLink link) {
        game.platform.social.deferredLink = std::move(link);
        std::string result = "no answer";
        // The callback has to run before this call returns, and "no answer" tells a callback that
        // never ran from an empty referrer.
        Entry::GP().GetFacebookReferrer([&](const std::string& text) { result = text; });
        return result;
    };
    // Segments are read from the end: the last is bnid, the one before it utm_content, then
    // utm_campaign. A missing segment drops its parameter, while an empty one, as after "B/",
    // keeps it without a value.
    EXPECT_EQ(referrer({"app://x/A/B/C"}), "utm_campaign=A&utm_content=B&bnid=C");
    EXPECT_EQ(referrer({.targetUrl = "C"}), "bnid=C");
    EXPECT_EQ(referrer({"B/"}), "utm_content=B&bnid=");
    EXPECT_EQ(referrer({}), "");
}

TEST(DirectCloudSignIn, CarriesItsTokensThroughTheTestRequestsWithoutLoggingThem) {
    GameDriver game;
    auto& manager = Engine::Current().Root().Add<FirebaseManager>("cloud");
    game.platform.http.Intercept("trial/auth", Reply::With(200, R"({"access_token":"trial-secret"})"));
    game.platform.http.Intercept("trial/match", Reply::With(200, "{}"));
    // Subscribed before Init so that the connection is not missed. The routines start back to
    // back, but the match request carries the token from the auth answer, so it can only go out
    // after that.
    manager.OnConnected.Subscribe(manager, [&](const std::string&) {
        manager.StartRoutine(manager.TestAuth("http://trial/auth"));
        manager.StartRoutine(manager.TestStartMatch("http://trial/match", "{}"));
    });
    manager.InitFirebase([&] { manager.Init(); });
    game.Advance(5.5s);

    EXPECT_THAT(game.platform.http.Requests("trial/auth").at(0).body, testing::HasSubstr(game.platform.cloud.idToken));
    EXPECT_EQ(game.platform.http.Requests("trial/match").at(0).headers.back().second, "Bearer trial-secret");
    EXPECT_EQ(game.platform.console.Count("trial-secret") + game.platform.console.Count(game.platform.cloud.idToken),
              0);
}

}  // namespace
}  // namespace keeneye
