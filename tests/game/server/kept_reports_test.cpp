/*
 * Checks that a report without an answer is kept, sent again and credited once, whether it was
 * lost on the way or cut off by a quit or a kill, and that refused or damaged ones are not
 * repeated. The KeptReports fixture can launch the game again over the same stored data, held in
 * memory or in a real file. Tests typically intercept a path, win a match, restart or restore the
 * path, and then compare the backend's player and the number of requests. QuestSteps adds the
 * quest progress that a win brings, and the last two tests start from damaged lists.
 */
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/data/content.h"
#include "game/frame/localization_manager.h"
#include "game/match/gameplay_manager.h"
#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/server/server_manager.h"
#include "platform/desktop/disk_whole_file.h"
#include "platform/storage.h"
#include "support/errands.h"
#include "support/game_driver.h"
#include "support/match_player.h"
#include "support/temporary_folder.h"
#include "support/test_http.h"
#include "support/test_storage.h"

namespace keeneye {
namespace {

using platform::Reply;

constexpr const char* kPath = "/api/complete_match/";
constexpr int kAlwaysFails = platform::TestHttp::kAlways;

// The constructor launches the game, so a test body begins with a loaded one. The driver is built
// unlaunched because the fixture first has to choose where the reports are kept.
class KeptReports : public testing::Test {
protected:
    /// In a real file, the reports are read at each start by a reader of its own, as after a kill.
    explicit KeptReports(bool inAFile = false) : _inAFile(inAFile) {
        for (const char* error : {"Encounted", "Json parsing error"}) game.AllowError(error);
        Launch();
    }

    void Launch() {
        if (_inAFile) {
            // The platform was built with a reference to the file, so it goes before the file is
            // replaced. The new reader knows only what is on the disk.
            _onDisk.reset();
            _file.emplace(std::filesystem::path(_folder.path) / "kept-reports.json");
            const platform::Platform& on = game.platform.platform;
            // All but the last argument are the driver's own services, so the tests still see
            // requests and preferences through game.
            _onDisk.emplace(on.clock, on.console, on.window, on.graphics, on.audio, on.http, on.preferences,
                            on.packCache, *_file);
            game.Launch(*_onDisk);
        } else {
            game.Launch();
        }
        game.FinishLoading();
    }
    /// What is kept on the disk, or in the memory that stands for it.
    std::string Kept() const {
        // If nothing has been written yet, the result is an empty string, here as for the file.
        if (!_inAFile) return game.platform.storage->keptReports.contents.value_or("");
        const std::filesystem::path file = std::filesystem::path(_folder.path) / "kept-reports.json";
        // The newer one first: it may replace the other meanwhile.
        for (const auto& path : {platform::DiskWholeFile::NewerOne(file), file}) {
            if (std::optional<std::string> kept = platform::ReadFile(path)) return *kept;
        }
        return "";
    }

    // Returns once the result is on the screen, which may be before the report is sent. Callers
    // that need the win credited have to wait for that as well.
    void Win() {
        MatchPlayer player{game};
        player.StartMatch();
        player.WinMatch();
        game.WaitFor("GameResult");
    }
    int ShownLevel() const { return Entry::Content().Profile.CurrentLevel()->Id; }
    // Both conditions are needed: the level shows that the win was credited, and the empty store
    // that nothing is left to send again.
    void WaitForTheLevel(int level) {
        game.WaitUntil([&] { return ShownLevel() == level && !Entry::Server().HasKeptReports(); }, 90s,
                       "the level that the report has earned");
    }
    /// Starts the game again and sees the win that `before` had not yet been credited with: credited, and sent once.
    void RelaunchAndSeeTheWinCredited(const backend::Player& before) {
        Launch();
        WaitForTheLevel(before.level + 1);
        EXPECT_EQ(game.StoredPlayer().win_count, before.win_count + 1);
        // Counts from the last ClearRequests, so a caller must have cleared any failed attempts
        // before the relaunch.
        EXPECT_EQ(http.Requests(kPath).size(), 1u);
    }

    // Has to be declared before http, which is initialised from it and refers into it.
    GameDriver game{PlayerAtLevel(2).WithRules(kSlowBots).NotLaunched()};
    platform::TestHttp& http = game.platform.http;

private:
    const bool _inAFile;
    // These three depend on each other in this order and are destroyed in reverse: the platform,
    // then the file it refers to, then the folder that holds the file.
    TemporaryFolder _folder;
    std::optional<platform::DiskWholeFile> _file;
    std::optional<platform::Platform> _onDisk;
};

// The test framework builds a fixture without arguments, so choosing a real file takes a class of
// its own.
class KeptReportsInAFile : public KeptReports {
protected:
    KeptReportsInAFile() : KeptReports(true) {}
};

// Two lost attempts and a third that gets through make the three requests. In the last case the
// backend has acted before its answer is replaced, so the repeats must not add a second win.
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
    // Without a count the interception lasts until Restore, so each attempt before the quit fails.
    http.Intercept(kPath, Reply::NoNetwork());
    Win();
    game.Advance(10s);
    game.Quit();
    http.Restore(kPath);
    // Cleared after the quit, so that only what the new start sends is counted.
    http.ClearRequests();
    RelaunchAndSeeTheWinCredited(before);
}

TEST_F(KeptReports, TheNextMatchWaitsForTheLastAndThePlayerHearsThatItIsStillOnItsWay) {
    const int level = ShownLevel();
    // The server answers everything but the report.
    http.Intercept(kPath, Reply::With(502, "<h1>Bad Gateway</h1>"));
    Win();
    errands::ComeHome(game);
    // A stalled attempt keeps the report under way, so the overlay is still up a second after the
    // tap.
    http.Intercept(kPath, Reply::Stall(), 1);
    game.Tap("Main/play");
    game.Advance(1s);
    EXPECT_EQ(game.TextOf("loading_overlay"), Entry::Locale().Get("sending_last_match"));
    EXPECT_FALSE(game.CanTap("Main/play"));
    game.Screenshot("sending_last_match");
    game.WaitFor("Inform", 120s);
    EXPECT_EQ(game.TextOf("Inform/message"), Entry::Locale().Get("last_match_on_its_way"));
    game.Advance(1s);
    game.Screenshot("last_match_on_its_way");
    EXPECT_FALSE(game.Shows("loading_overlay"));
    EXPECT_EQ(http.Requests("/api/start_match/").size(), 1u) << "only the match that was won";

    // The report goes again by itself, and once it has arrived, so does the message.
    http.Restore(kPath);
    game.WaitUntil([] { return !Entry::Server().HasKeptMatchReport(); }, 60s, "the report");
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("Inform"));
    MatchPlayer{game}.StartMatch();
    EXPECT_EQ(Entry::Game().LevelData()->Data().Id, level + 1);
}

// A status in a JSON body is the server's own decision, with HTTP 200 and 400 alike, unlike the
// proxy's 502, which is tried again. The 90 s leave time for a repeat to show up in the count.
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

// Ends the game at two moments before the report is sent, by a quit and by a kill. All four cases
// expect the same: the report is in the file already, and the next start sends it.
TEST_F(KeptReportsInAFile, AWinOutlivesAQuitOrAKillFromTheMomentItIsDecided) {
    constexpr int kLevelsGoal = 50;
    const struct {
        const char* moment;
        bool showsTheResult;
    } moments[] = {
        {"3 s after the last difference, as its marks play", false},
        {"in the pause before its report", true},
    };
    for (const auto& [moment, showsTheResult] : moments) {
        for (const bool isKilled : {false, true}) {
            SCOPED_TRACE(std::string(isKilled ? "a kill " : "a quit ") + moment);
            // A duel each time, whose result shows within the pause.
            game.EditPlayer([](backend::Player& player) {
                player.level = 2;
                player.quest.progress.clear();
            });
            const backend::Player before = game.StoredPlayer();
            http.ClearRequests();
            MatchPlayer player{game};
            player.StartMatch();
            // The condition is checked after a round is finished, so the last round is played too
            // before the loop ends.
            do {
                player.FinishRound();
            } while (!PublishedRound().IsLast());
            if (showsTheResult) {
                game.WaitFor("GameResult");
            } else {
                game.Advance(3s);
                ASSERT_TRUE(Entry::Game().IsActive()) << "the result is shown already";
            }
            ASSERT_TRUE(http.Requests(kPath).empty()) << "the pause before the report is over already";
            EXPECT_THAT(Kept(), testing::HasSubstr(kPath)) << "on the disk from the moment the match is decided";
            isKilled ? game.Kill() : game.Quit();
            RelaunchAndSeeTheWinCredited(before);
            EXPECT_EQ(game.StoredPlayer().quest.progress[kLevelsGoal], 1) << "the level's quest step, once";
            errands::ComeHome(game);
        }
    }
}

// Stages the older layout by moving the kept text into the preferences and emptying the file. The
// next start must take it from there, remove the key, save that removal and send the report once.
TEST_F(KeptReports, ThoseAnOlderGameKeptWithThePreferencesMoveToTheirOwnFile) {
    const int level = ShownLevel();
    http.Intercept(kPath, Reply::NoNetwork());
    Win();
    game.Kill();
    platform::TestStorage& storage = *game.platform.storage;
    // If nothing was kept, value() throws, so the test cannot go on without a report to move.
    storage.preferences.SetString("KeptReports", storage.keptReports.contents.value());
    storage.preferences.Save();
    storage.keptReports.contents.reset();

    http.Restore(kPath);
    http.ClearRequests();
    Launch();
    EXPECT_FALSE(storage.preferences.HasKey("KeptReports"));
    EXPECT_FALSE(storage.preferences.HasUnsavedChanges());
    WaitForTheLevel(level + 1);
    EXPECT_EQ(http.Requests(kPath).size(), 1u);
    EXPECT_EQ(storage.keptReports.contents, "[]\n");
}

/// Today's goals: 25 differences, 2 levels and 5 stars.
class QuestSteps : public KeptReports {
protected:
    // These are the ids of the goals, used as keys in the player's quest progress, not amounts.
    static constexpr int kDifferences = 10, kLevels = 50, kStars = 40;

    /// The progress that the won match has earned, as the match counted it.
    std::map<int, int> WinAndCount() {
        // The counts are read while the match is still loaded, before the tests go home. Progress
        // stops at the goal's maximum: 30 differences count as 25, and 6 finished pictures as 5
        // stars.
        Win();
        const ILevelDataReadonly& match = *Entry::Game().LevelData();
        return {{kDifferences, std::min(match.DifferencesFound(), 25)},
                {kLevels, 1},
                {kStars, std::min(match.PicturesFinished(), 5)}};
    }
    std::map<int, int> OnServer() { return game.StoredPlayer().quest.progress; }
    /// What a match earns however it ends.
    static std::map<int, int> WhatFindsEarn(std::map<int, int> earned) {
        // Works on its own copy of the map. Levels and stars need the win to be credited, while
        // found differences count even when the report is refused.
        std::erase_if(earned, [](const auto& goal) { return goal.first != kDifferences; });
        return earned;
    }
    // Does not wait for a new level, since a refused report brings none.
    void WaitForTheQuests() {
        game.WaitUntil([] { return !Entry::Server().HasKeptReports(); }, 90s, "the quests' steps");
    }
};

// Loses the report or the quest steps at different points and compares the server's whole progress
// with what the match counted, so a lost step fails and so does one counted twice.
TEST_F(QuestSteps, AWinAdvancesTheQuestsOnceWhicheverWayItIsCredited) {
    const auto lostAfterActing = Reply::Edited(
        [](platform::HttpResponse& answer) { answer = {.status = 0, .error = "Connection reset by peer"}; });
    const struct {
        const char* way;
        const char* path;
        Reply reply;
        int times;
        bool restarts;
        // Stated only by the last row, where the report is refused and just the found differences
        // are expected.
        bool isCredited = true;
    } ways[] = {
        {"the report's first answer lost", kPath, lostAfterActing, 1, false},
        {"the report sent again after a restart", kPath, Reply::NoNetwork(), kAlwaysFails, true},
        {"steps that find no server", "/update_quest_goal/", Reply::NoNetwork(), 3, false},
        {"steps whose answers are lost", "/update_quest_goal/", lostAfterActing, 3, false},
        {"steps under way at a quit", "/update_quest_goal/", Reply::Held(), kAlwaysFails, true},
        {"a report that the server refuses", kPath, Reply::With(200, R"({"status":1})"), 1, false, false},
    };
    for (const auto& [way, path, reply, times, restarts, isCredited] : ways) {
        SCOPED_TRACE(way);
        game.EditPlayer([](backend::Player& player) { player.quest.progress.clear(); });
        http.Intercept(path, reply, times);
        const std::vector<std::string>& writes = game.platform.storage->keptReports.writes;
        // An index and not an iterator: the match adds to writes, and a vector that grows may
        // invalidate iterators taken earlier.
        const auto earlier = static_cast<std::ptrdiff_t>(writes.size());
        const std::map<int, int> earned = WinAndCount();
        // A kill may come between two writes.
        const auto withReport = std::find_if(writes.begin() + earlier, writes.end(), [](const std::string& written) {
            return written.find(kPath) != std::string::npos;
        });
        ASSERT_NE(withReport, writes.end());
        // The first write that holds the report must hold the step of the levels goal too. Were
        // they written one after the other, a kill in between would keep the win and lose its
        // step.
        EXPECT_THAT(*withReport, testing::HasSubstr(R"("goal_id":)" + std::to_string(kLevels)));
        if (restarts) {
            game.Advance(1.5s);
            game.Quit();
            http.Restore(path);
            // Held requests are let go only after the quit, so no answer reaches the game that
            // sent them, and the new start has only the kept steps to go by.
            http.Release();
            Launch();
        }
        WaitForTheQuests();
        EXPECT_EQ(OnServer(), isCredited ? earned : WhatFindsEarn(earned));
        http.Restore(path);
        errands::ComeHome(game);
    }
}

// The step is taken from the player first, so finding it at the end shows that the kept request
// arrived after the kill. It is kept although the call passes no callbacks.
TEST_F(KeptReports, AnEndedTutorialReachesTheServerAfterAKill) {
    game.EditPlayer([](backend::Player& player) { player.tutorial_steps.erase(180); });
    http.Intercept("/complete_tutorial/", Reply::NoNetwork());
    Entry::Server().CompleteTutorialStep(180);
    game.Advance(2s);
    game.Kill();
    http.Restore("/complete_tutorial/");
    Launch();
    game.WaitUntil([] { return !Entry::Server().HasKeptReports(); }, 90s, "the tutorial's end");
    EXPECT_TRUE(game.StoredPlayer().tutorial_steps.contains(180));
}

// One sound entry as it is stored: a path and the body to post there. The damaged entries are cut
// or edited from this text, so a change here must still match their patterns.
const std::string kWhole = R"({"path":"/api/complete_match/","body":{"match_id":"m","medals_count":2,"is_win":true,)"
                           R"("result":0,"total_differences":4,"total_wrong_clicks":8,"total_hints":5,)"
                           R"("total_spent_coins_hints":7,"total_spent_coins_fines":6,"is_special":false,)"
                           R"("stars_count":9,"girl_id":1}})";

/// Lists of reports, each with one damaged entry or none whole at all.
std::vector<std::string> DamagedLists() {
    // In turn: an entry cut off after 90 characters, a path that must not be sent from a kept
    // list, a number given as a string, a missing field and an empty match id. All but the first
    // are valid JSON, so parsing alone does not find them.
    const std::string damaged[] = {
        kWhole.substr(0, 90),
        R"({"path":"/api/reset_progress/","body":{}})",
        std::regex_replace(kWhole, std::regex(R"("girl_id":1)"), R"("girl_id":"1")"),
        std::regex_replace(kWhole, std::regex(R"(,"stars_count":9)"), ""),
        std::regex_replace(kWhole, std::regex(R"("match_id":"m")"), R"("match_id":"")"),
    };
    std::vector<std::string> lists{"", "[" + kWhole, kWhole};
    for (const std::string& entry : damaged) lists.push_back("[" + entry + "]");
    // Neither a report whose steps are damaged, nor a damaged report's steps, go.
    const std::string step = R"({"path":"/api/update_quest_goal/","body":{"goal_id":50,"goal_progress":1,)"
                             R"("step_id":"s"}})";
    // Dropping the last brace makes room for one more field. Here a sound report gets a then that
    // is an object and not a list; the next line gives a report with a damaged girl_id a sound
    // step, which must not go either.
    lists.push_back("[" + kWhole.substr(0, kWhole.size() - 1) + R"(,"then":{}})" + "]");
    lists.push_back("[" + damaged[2].substr(0, damaged[2].size() - 1) + R"(,"then":[)" + step + "]}]");
    return lists;
}

TEST(KeptReportsOnDisk, ADamagedFileIsSetAsideAndNoneOfItsDamagedReportsIsSent) {
    for (const std::string& stored : DamagedLists()) {
        SCOPED_TRACE(stored);
        GameDriver game{PlayerAtLevel(2).NotLaunched()};
        game.AllowError("Encounted");  // The server knows no match "m".
        // A stored [X] becomes a list of the whole report and X. Text without both brackets is
        // stored as it is.
        platform::MemoryWholeFile& file = game.platform.storage->keptReports;
        // A whole report beside the damaged one still goes.
        file.contents =
            stored.starts_with("[") && stored.ends_with("]") ? "[" + kWhole + "," + stored.substr(1) : stored;
        game.Launch();
        game.FinishLoading();
        game.Advance(5s);
        ASSERT_EQ(file.setAside.size(), 1u);
        // Both checks are needed: the unclosed list begins with the whole report but does not
        // parse, and the bare report parses but has no bracket in front. Nothing is sent from
        // either.
        const bool hasWhole = Json::accept(file.setAside[0]) && file.setAside[0].starts_with("[" + kWhole);
        EXPECT_EQ(game.platform.http.Requests("/api/complete_match/").size(), hasWhole ? 1u : 0u);
        EXPECT_TRUE(game.platform.http.Requests("/api/reset_progress/").empty());
        EXPECT_TRUE(game.platform.http.Requests("/api/update_quest_goal/").empty());
        EXPECT_EQ(game.platform.console.Count("The kept reports were damaged, and are now in "), 1);
        // An empty list takes the place of the damaged text, so the next start has nothing to set
        // aside.
        EXPECT_EQ(file.contents, "[]\n");
    }
}

// The lists go in as they are, with no whole report added, and no match report may be sent from
// them. The damaged text ends up under another key of the preferences, and the old key is removed
// so that it is not read again.
TEST(KeptReportsOnDisk, ADamagedOneThatAnOlderGameKeptIsSetAsideAndNeverSent) {
    for (const std::string& stored : DamagedLists()) {
        if (stored.empty()) continue;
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
