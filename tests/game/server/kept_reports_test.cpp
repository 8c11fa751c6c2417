#include <regex>

#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/match/gameplay_manager.h"
#include "game/match/state/level_state.h"
#include "game/server/server_manager.h"
#include "platform/storage.h"
#include "support/errands.h"
#include "support/game_driver.h"
#include "support/match_player.h"
#include "support/test_http.h"
#include "support/test_storage.h"

namespace keeneye {
namespace {

using platform::Reply;

constexpr const char* kPath = "/api/complete_match/";

class KeptReports : public testing::Test {
protected:
    KeptReports() {
        for (const char* error : {"Encounted", "Json parsing error"}) game.AllowError(error);
    }

    void Win() {
        MatchPlayer player{game};
        player.StartMatch();
        player.WinMatch();
        game.WaitFor("GameResult");
    }
    int ShownLevel() const { return Entry::Content().Profile.CurrentLevel()->Id; }
    void WaitForTheLevel(int level) {
        game.WaitUntil([&] { return ShownLevel() == level && !Entry::Server().HasKeptReports(); }, 90s,
                       "the level that the report has earned");
    }

    GameDriver game{PlayerAtLevel(2).WithRules(kSlowBots)};
    platform::TestHttp& http = game.platform.http;
};

TEST_F(KeptReports, AWonMatchWhoseReportIsLostIsCreditedOnceLater) {
    const struct {
        const char* loss;
        Reply reply;
    } losses[] = {
        {"a proxy's 502", Reply::With(502, "<h1>Bad Gateway</h1>")},
        {"a dropped connection", Reply::NoNetwork()},
        {"an answer lost after the server acted", Reply::Edited([](platform::HttpResponse& answer) {
             answer = {.status = 0, .error = "Connection reset by peer"};
         })},
    };
    for (const auto& [loss, reply] : losses) {
        SCOPED_TRACE(loss);
        const backend::Player before = game.StoredPlayer();
        http.ClearRequests();
        http.Intercept(kPath, reply, 2);
        Win();
        WaitForTheLevel(before.level + 1);

        const backend::Player after = game.StoredPlayer();
        EXPECT_EQ(after.level, before.level + 1);
        EXPECT_EQ(after.win_count, before.win_count + 1);
        EXPECT_EQ(after.games_played, before.games_played + 1);
        EXPECT_GT(after.medals, before.medals);
        EXPECT_EQ(http.Requests(kPath).size(), 3u);
        errands::ComeHome(game);
    }
}

TEST_F(KeptReports, AReportThatFoundNoServerIsSentAfterARestart) {
    const backend::Player before = game.StoredPlayer();
    http.Intercept(kPath, Reply::NoNetwork());
    Win();
    game.Advance(10s);
    game.Quit();
    http.Restore(kPath);
    http.ClearRequests();
    game.Launch();
    game.FinishLoading();
    WaitForTheLevel(before.level + 1);
    EXPECT_EQ(game.StoredPlayer().win_count, before.win_count + 1);
    EXPECT_EQ(http.Requests(kPath).size(), 1u);
}

TEST_F(KeptReports, TheNextMatchWaitsForThemAndThePlayerHearsWhenTheyCannotGo) {
    const int level = ShownLevel();
    http.Intercept(kPath, Reply::NoNetwork());
    Win();
    errands::ComeHome(game);
    game.Tap("Main/play");
    game.TapWhenReady("Inform/confirm");
    EXPECT_EQ(http.Requests("/api/start_match/").size(), 1u) << "only the match that was won";

    http.Restore(kPath);
    MatchPlayer{game}.StartMatch();
    EXPECT_EQ(Entry::Game().LevelData()->Data().Id, level + 1);
}

TEST_F(KeptReports, AReportTheServerRefusesIsNotSentAgain) {
    for (const Reply& refusal : {Reply::With(200, R"({"status":1})"), Reply::With(400, R"({"status":1})")}) {
        SCOPED_TRACE(refusal.response.status);
        http.ClearRequests();
        http.Intercept(kPath, refusal, 1);
        std::string heard;
        Entry::Server().CompleteMatch({.girlId = 1}, [&] { heard += "done"; }, [&] { heard += "refused"; });
        game.Advance(90s);
        EXPECT_EQ(heard, "refused");
        EXPECT_EQ(http.Requests(kPath).size(), 1u);
        EXPECT_FALSE(Entry::Server().HasKeptReports());
    }
}

TEST(KeptReportsOnDisk, ADamagedOneIsSetAsideAndNeverSent) {
    const std::string whole = R"({"path":"/api/complete_match/","body":{"match_id":"m","medals_count":2,"is_win":true,)"
                              R"("result":0,"total_differences":4,"total_wrong_clicks":8,"total_hints":5,)"
                              R"("total_spent_coins_hints":7,"total_spent_coins_fines":6,"is_special":false,)"
                              R"("stars_count":9,"girl_id":1}})";
    const std::string damaged[] = {
        whole.substr(0, 90),
        "[" + whole.substr(0, 90) + "]",
        "[" + std::string(R"({"path":"/api/reset_progress/","body":{}})") + "]",
        "[" + std::regex_replace(whole, std::regex(R"("girl_id":1)"), R"("girl_id":"1")") + "]",
        "[" + std::regex_replace(whole, std::regex(R"(,"stars_count":9)"), "") + "]",
        "[" + std::regex_replace(whole, std::regex(R"("match_id":"m")"), R"("match_id":"")") + "]",
    };
    for (const std::string& stored : damaged) {
        SCOPED_TRACE(stored);
        GameDriver game{PlayerAtLevel(2).NotLaunched()};
        game.platform.storage->preferences.SetString("KeptReports", stored);
        game.Launch();
        game.FinishLoading();
        game.Advance(5s);
        EXPECT_TRUE(game.platform.http.Requests("/api/complete_match/").empty());
        EXPECT_TRUE(game.platform.http.Requests("/api/reset_progress/").empty());
        EXPECT_EQ(game.platform.console.Count("A kept report is damaged"), 1);
        EXPECT_THAT(Entry::Preferences().GetString("SetAsideReports"), testing::Not(testing::IsEmpty()));
        EXPECT_FALSE(Entry::Preferences().HasKey("KeptReports"));
    }
}

}  // namespace
}  // namespace keeneye
