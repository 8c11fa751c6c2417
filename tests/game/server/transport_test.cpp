/*
 * Checks what ServerManager does when the network, the server or an answer goes wrong. Most tests
 * script a reply for a path, call the server, move virtual time forward, and count the requests
 * sent and the callbacks heard. Requests share a queue, so the outcome of one decides when, or
 * whether, the next leaves. A failed post is reported once, whereas a profile request without a
 * failure callback is repeated.
 */
#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/server/server_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::Reply;
using testing::HasSubstr;
using testing::Not;

class Transport : public testing::Test {
protected:
    Transport() {
        // Allowed rather than expected, because only some of the tests cause them.
        for (const char* error : {"Encounted", "Json parsing error"}) game.AllowError(error);
        // Start-up's own requests must be over before the record is cleared, or they would count
        // in the tests.
        game.WaitForServer();
        http.ClearRequests();
    }

    std::size_t Sent(std::string_view path) const { return http.Requests(path).size(); }
    // Words are appended, so a callback that runs twice shows as "donedone" and a success after a
    // failure as "faileddone".
    Action Hears(std::string word) {
        return [this, word] { heard += word; };
    }

    GameDriver game;
    platform::TestHttp& http = game.platform.http;
    ServerManager& server = Entry::Server();
    std::string heard;
};

TEST_F(Transport, ReportsThatAReloadOvertakesStillCount) {
    const int seen = game.StoredPlayer().ads_seen;
    // One report is made just before the reload and one while the new sign-in is still unanswered;
    // both have to be stored.
    http.Intercept("/api/auth/", Reply::Held());
    server.AdView();
    Entry::ReInit();
    game.WaitUntil([&] { return Sent("/api/auth/") > 0; });
    server.AdView();
    game.Advance(5s);
    EXPECT_EQ(game.StoredPlayer().ads_seen, seen + 2);
    EXPECT_THAT(http.Requests("/api/auth/")[0].headers, Not(testing::Contains(testing::Key("Authorization"))));
}

TEST_F(Transport, ARequestHoldsUpTheNextUntilTheClockHasMovedOnByThreeSeconds) {
    // The wait is measured in whole seconds of the clock. After 2.1 seconds it has gone from 10.8
    // to 12.9, which counts as 12 - 10 = 2. At 13.1 it counts as 3, so the next request leaves
    // after only 2.3 seconds.
    game.platform.clock.SetUtcNow(platform::VirtualClock::kStart + 10.8s);
    http.Intercept("/api/ad_view/", Reply::Held());
    http.Intercept("/api/watch_comics/", Reply::Held());
    server.AdView(Hears("late"));
    server.WatchComics(1);
    server.TakeReward(1);
    game.Advance(2.1s);
    EXPECT_EQ(Sent("watch_comics"), 0u);
    http.Restore("/api/watch_comics/");
    // Stalled instead of held, so that Release answers ad_view alone and watch_comics goes on
    // blocking the queue.
    http.Intercept("/api/watch_comics/", Reply::Stall());
    game.Advance(0.2s);
    EXPECT_EQ(Sent("watch_comics"), 1u);

    http.Release();
    game.Advance(1s);
    EXPECT_EQ(heard, "late");
    EXPECT_EQ(Sent("take_reward"), 0u) << "a late answer freed the queue of a newer request";
}

TEST_F(Transport, APostThatGoesWrongFailsOnceAndIsNotRepeated) {
    game.ExpectError("Can't laod picture data for nowhere");
    const int coins = Entry::Content().Profile.Coins;
    using enum ServerFailure;
    // A 302 or 503 counts as no connection, a 500 as a lost answer, and a status of 1 inside a 200
    // answer as a refusal, just like a 404. The profile with one coin and a girl "x" checks that
    // nothing of a partly readable answer is applied.
    const std::pair<Reply, ServerFailure> cases[] = {
        {Reply::NoNetwork(), NoConnection},
        {Reply::Stall(), AnswerLost},
        {Reply::Cut(), AnswerLost},
        {Reply::With(500), AnswerLost},
        {Reply::With(400, R"({"status":1,"error_message":"The body is too large"})"), Refused},
        {Reply::With(404), Refused},
        {Reply::With(302), NoConnection},
        {Reply::With(503), NoConnection},
        {Reply::With(200), Unreadable},
        {Reply::With(200, "null"), Unreadable},
        {Reply::With(200, "[1"), Unreadable},
        {Reply::With(200, "[]"), Unreadable},
        {Reply::With(200, R"({"status":"0"})"), Unreadable},
        {Reply::With(200, R"({"profile":{"resources":{"coins":1},"girls":[{"id":"x"}]}})"), Unreadable},
        {Reply::With(200, R"({"profile":{"p_levels":{"2":{"rounds":[["nowhere"]]}}}})"), Unreadable},
        {Reply::With(200, R"({"status":1})"), Refused},
    };
    for (const auto& [reply, failure] : cases) {
        SCOPED_TRACE(reply.response.body + reply.response.error + std::to_string(reply.response.status));
        heard.clear();
        http.ClearRequests();
        http.Intercept("/api/ad_view/", reply);
        server.AdView(Hears("done"), Hears("failed"));
        game.WaitForServer();
        EXPECT_EQ(heard, "failed");
        EXPECT_EQ(server.LastFailure(), failure);
        EXPECT_EQ(Sent("ad_view"), 1u);
        EXPECT_EQ(Entry::Content().Profile.Coins, coins);
    }
}

TEST_F(Transport, AnUnavailableServerFlushesTheQueue) {
    http.Intercept("/api/ad_view/", Reply::With(503));
    server.AdView();
    // Fails without being sent, because the 503 to the request before it empties the queue.
    server.WatchComics(1, Hears("done"), Hears("failed"));
    game.Advance(4s);
    EXPECT_EQ(heard, "failed");
    EXPECT_EQ(Sent("watch_comics"), 0u);
}

TEST_F(Transport, WithoutANetworkOnlyEventsGoOutAndTheScreenIsReleased) {
    game.platform.device.reachable = false;
    server.SendEvent(AnalyticEventType::ad_start, {});
    server.AdView(Hears("done"), kConnectionFailure);
    // Locked after the request is made, so the popup can only be tapped if the failure lifts the
    // lock.
    Entry::UI().Lock();
    game.TapWhenReady("Inform/confirm");
    game.WaitForServer();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Sent("ad_view"), 0u);
    EXPECT_EQ(Sent("send_event"), 1u);
}

/// With the server gone or in maintenance, the profile that the sync asks for is asked again and again, with pauses.
TEST_F(Transport, AGetWithNobodyToTellIsRepeatedWithGrowingPausesUntilItIsAnswered) {
    for (const Reply& failure : {Reply::NoNetwork(), Reply::With(503)}) {
        SCOPED_TRACE(failure.response.status);
        http.ClearRequests();
        heard.clear();
        http.Intercept("/api/profile/", failure);
        server.GetProfile(Hears("done"));
        std::vector<double> sentAt;
        // This covers 100 seconds in quarter steps, fine enough to round each pause to its second.
        // The pauses double up to a limit of 30; the seven add up to 91, and an eighth would end
        // at 121, beyond the loop.
        for (int step = 0; step < 400; ++step) {
            if (Sent("/api/profile/") > sentAt.size()) sentAt.push_back(Time::Real().count());
            game.Advance(0.25s);
        }
        std::vector<double> pauses;
        for (std::size_t i = 1; i < sentAt.size(); ++i) pauses.push_back(std::round(sentAt[i] - sentAt[i - 1]));
        EXPECT_THAT(pauses, testing::ElementsAre(1, 2, 4, 8, 16, 30, 30));

        http.Restore("/api/profile/");
        // One second more than the longest pause, so that the next attempt falls within it.
        game.Advance(31s);
        EXPECT_EQ(heard, "done");
    }
}

TEST_F(Transport, AFailureThatGoesOnIsReportedOnceAMinuteAndLoggedEachTime) {
    http.Intercept("/api/profile/", Reply::NoNetwork());
    http.Intercept("/api/ad_view/", Reply::With(502));
    server.GetProfile();
    for (int view = 0; view < 3; ++view) server.AdView();
    game.Advance(59s);
    const auto& console = game.platform.console;
    // With pauses of 1, 2, 4, 8 and 16 the profile is asked for at 0, 1, 3, 7, 15 and 31 seconds:
    // six log lines, but one error. The attempt at 61 seconds comes more than a minute after the
    // first and is reported again.
    EXPECT_EQ(console.Count("Encounted Network error"), 6);
    EXPECT_EQ(console.Count("Encounted HTTP error"), 3);
    const auto reported = [&](std::string_view kind) {
        return std::ranges::count_if(console.Errors(),
                                     [&](const std::string& line) { return line.find(kind) != std::string::npos; });
    };
    EXPECT_EQ(reported("Encounted Network error"), 1);
    EXPECT_EQ(reported("Encounted HTTP error"), 1);
    game.Advance(5s);
    EXPECT_EQ(reported("Encounted Network error"), 2);
}

TEST_F(Transport, TheSyncWaitsForAProfileRequestThatIsOutstanding) {
    // Only the first request is held; the one after the release is answered as usual.
    http.Intercept("/api/profile/", Reply::Held(), 1);
    game.Advance(65s);
    EXPECT_EQ(Sent("/api/profile/"), 1u);
    http.Release();
    game.Advance(30s);
    EXPECT_EQ(Sent("/api/profile/"), 2u);
}

TEST(Secrets, NoTokenReachesALogOrABreadcrumb) {
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    platform::TestHttp& http = game.platform.http;
    game.ExpectError("Json parsing error /api/auth/firebase/");
    game.ExpectError("Encounted HTTP error");
    http.Intercept("main_config", Reply::Edited([](platform::HttpResponse& answer) {
                       answer.body.insert(answer.body.rfind('}'), R"(,"LoggingType":63)");
                   }));
    // Three failures, one for each tap below: a sign-in answer that holds a token but cannot be
    // read, a refusal that echoes the sign-in body, and a refusal that echoes the Authorization
    // header. Each reply is used once, so the next attempt can get further.
    http.Intercept("/api/auth/", Reply::With(200, R"({"access_token":"first-secret","user_id":"x"})"), 1);
    http.Intercept("/api/auth/", [](const platform::HttpRequest& sent) { return Reply::With(400, sent.body); }, 1);
    http.Intercept(
        "/api/content/", [](const platform::HttpRequest& sent) { return Reply::With(400, sent.headers.back().second); },
        1);
    game.Launch();
    for (int failure = 0; failure < 3; ++failure) game.TapWhenReady("Inform/confirm");
    game.FinishLoading();

    std::string written = testing::PrintToString(game.platform.crashReports.breadcrumbs);
    for (const auto& line : game.platform.console.Lines()) written += line.text;
    // sizeof counts the terminating zero, so its 7 skips "Bearer" and the space after it.
    const std::string echoed = http.Requests("/api/content/").front().headers.back().second.substr(sizeof "Bearer");
    for (const std::string& secret : {std::string("first-secret"), echoed, game.platform.cloud.idToken,
                                      Entry::Server().ServerData()->AccessToken}) {
        // An empty secret would be found in any text, so this also fails if one of the tokens was
        // never set.
        EXPECT_THAT(written, Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace keeneye
