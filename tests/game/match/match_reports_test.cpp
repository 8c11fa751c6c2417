/*
 * Plays whole matches through the shared match fixture and compares what the client sends to the
 * server with what happened on screen. Each test starts a match, makes finds, misses, hints and
 * bot moves by hand, then reads the recorded request bodies back by endpoint name with Sent.
 * Requests go out some time after the play that causes them, so time has to be advanced before
 * they are read. Interceptions on the fake HTTP layer supply failures and refusals where a test
 * needs them. The last test drives a quest manager directly, without a match.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/home/quests/quest_manager.h"
#include "game/match/match_fixture.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using enum LevelType;
using platform::Reply;

using MatchReporter = MatchFixture;
using HintPurchase = MatchFixture;
using QuestProgress = MatchFixture;

/// The body has at least these members, with these values.
void ExpectMembers(const Json& body, std::string_view members) {
    // Only the listed keys are compared, so a body may carry more. A key missing from the body
    // reads as a default Json and fails under its own name.
    const Json expected = json::Parse(members);
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(body.value(key, Json()), value) << key;
}

// Returns the same shared object that the profile holds, so a test can watch CurrentProgress
// change after play.
QuestGoalPtr AddGoal(int id, QuestGoalType type, int max, bool active = true) {
    const QuestGoalData goal{.Id = id, .Type = type, .MaxProgress = max, .Active = active};
    return Entry::Content().Profile.Quest.Goals.emplace_back(std::make_shared<QuestGoalData>(goal));
}

TEST_F(MatchReporter, AWonDuelIsReportedFindByFindAndAsAWhole) {
    Profile().Girls = {{.Id = 1, .Progress = 5}, {.Id = 2, .Progress = 3}};
    Balance().TimesByDifficulty.clear();
    Start(Default, {1});
    BotFinds(1, 3);
    Entry::Game().OpenHint();
    // Gives the hint's answer time to arrive before the finds. A hint answered after a find would
    // be owed instead of shown.
    Advance(0.5s);
    // Nine misses in a row make three penalties, which is when a fine falls due. The reports below
    // show it as 20 coins.
    PlayerMisses(9);
    Window().payFine();
    PlayerFinds(5);
    WaitFor("GameResult");
    // The match report leaves after the result has come up, so it is still absent here and present
    // a second later.
    EXPECT_TRUE(Sent("complete_match").empty());
    Advance(1s);

    const std::vector<Json> finds = Sent("send_event");
    ASSERT_EQ(finds.size(), 5u);
    // The optional backslash lets the pattern match whether the event's details are plain JSON or
    // JSON inside a string. Only the first of the five finds was helped by the hint.
    EXPECT_THAT(finds[0].dump(), testing::ContainsRegex(R"(for_help\\?":1.*is_opened_difference\\?":\[1,1,0,1,0\])"));
    EXPECT_THAT(finds[1].dump(), testing::ContainsRegex(R"(for_help\\?":0)"));
    ExpectMembers(Sent("start_round").at(0), R"({"round_id": 1})");
    ExpectMembers(Sent("finish_picture").at(0), R"({
        "spent_coins_fines": 20, "wrong_clicks": 9, "spent_coins_hints": 10, "hints": 1,
        "differences_id": [1, 1, 1, 1, 1], "is_shown_difference": [1, 0, 0, 0, 0], "bot_1_found_differences": 3,
        "bot_1_is_opened_difference": [1, 1, 0, 1, 0], "bot_2_is_opened_difference": []})");
    // Places count upwards from the loser: the winner of a duel has 2, the beaten bot 1, and the
    // bot that did not play 0.
    ExpectMembers(Sent("finish_round").at(0), R"({
        "g_stars": 1, "place": 2, "bot_1_place": 1, "bot_2_place": 0, "bot_1_total_differences": 3,
        "total_wrong_clicks": 9, "total_spent_coins_fines": 20, "total_differences": 5,
        "total_spent_coins_hints": 10, "total_hints": 1, "rounds": 1})");
    ExpectMembers(Sent("complete_match").at(0), R"({
        "is_win": true, "result": 1, "total_differences": 5, "total_wrong_clicks": 9, "total_hints": 1,
        "total_spent_coins_hints": 10, "total_spent_coins_fines": 20, "stars_count": 1, "girl_id": 2})");
}

TEST_F(MatchReporter, LeavingReportsEveryPictureAndRoundThatWasNotFinished) {
    // Seven finds complete the first picture of five and leave two in the second, so the third
    // picture and the whole second round stay unplayed.
    Start(Tournament, {3, 1});
    PlayerFinds(7);
    const int medals = User(0).TotalScore();
    Entry::Game().ForceGameComplete(kNobody);
    // The second call must add nothing: the counts below stay at four pictures, two rounds and one
    // match.
    Entry::Game().ForceGameComplete(kNobody);
    WaitForHome();

    const std::vector<Json> pictures = Sent("finish_picture"), rounds = Sent("finish_round");
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0]["g_medals"], medals);
    ExpectMembers(pictures[1], R"({"g_medals": 0, "differences_id": [1, 1, 0, 0, 0]})");
    ExpectMembers(pictures[3], R"({"differences_id": [], "bot_1_is_opened_difference": []})");
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0]["total_g_medals"], medals);
    // The second round never began, so its number is the only member that is not 0.
    for (const auto& [key, value] : rounds[1].items()) EXPECT_EQ(value, key == "rounds" ? 2 : 0) << key;
    ASSERT_EQ(Sent("complete_match").size(), 1u);
    ExpectMembers(Sent("complete_match")[0], R"({"is_win": false, "result": 2, "stars_count": 1})");
}

TEST_F(MatchReporter, TheLocalServerAcceptsEveryReportOfEveryModeAndMovesThePlayerOn) {
    platform.http.Restore("/api/");
    platform.http.Restore("/api/start_match/");
    std::vector<std::string> refused;
    platform.http.Intercept("/api/", [&](const platform::HttpRequest& request) {
        // Only notes the URL of an answer whose status is not 0. The inner lambda is returned from
        // the call that receives the request, so it keeps its own copy of the URL.
        return Reply::Edited([&, url = request.url](platform::HttpResponse& answer) {
            if (json::Parse(answer.body).at("status") != 0) refused.push_back(url);
        });
    });

    // Plays level after level until three different modes have been seen, however many levels that
    // takes.
    for (std::set<LevelType> played; played.size() < 3;) {
        const LevelPtr next = Profile().CurrentLevel();
        played.insert(next->Type);
        Entry::Game().StartGame();
        for (const RoundStaticData& round : next->Rounds) {
            WaitForRound(round.Order);
            Entry::Game().OpenHint();
            // The hint must be answered before every difference is found, or it would come too
            // late to be used in this round.
            WaitForServer();
            PlayerFinds(Round().DifferencesQuantity());
        }
        WaitFor("GameResult");
        Popup("GameResult").OnCancel();
        WaitForHome();
        WaitForServer();
        ASSERT_EQ(Profile().CurrentLevel()->Id, next->Id + 1);
        // Refills the purse on the server's side, so that the hints of the next level can be paid
        // for.
        EditPlayer([](backend::Player& player) { player.coins = 1000; });
    }
    EXPECT_THAT(refused, testing::IsEmpty());
}

TEST_F(HintPurchase, OneRequestAtATimeAndAFailedOneDoesNotBlockTheNext) {
    Start(Default, {1});
    ExpectError("open_hint");
    // Only one request fails; the purchase made after the wait gets the usual answer.
    platform.http.Intercept("/api/open_hint/", Reply::NoNetwork(), 1);
    Entry::Game().OpenHint();
    Entry::Game().OpenHint();
    Advance(3s);  // The queue waits that long behind a request that failed.
    EXPECT_EQ(Sent("open_hint").size(), 1u);
    EXPECT_EQ(Round().HintsUsedTotal(), 0);

    Entry::Game().OpenHint();
    EXPECT_EQ(Sent("open_hint").size(), 2u);
    EXPECT_EQ(Round().HintsUsedTotal(), 1);
}

TEST_F(HintPurchase, OneThatComesTooLateIsOwedToThePlayer) {
    Start(Default, {2});
    // In the first pass one find is made while the hint is on its way. In the second, four more
    // complete the picture of five. Both times the paid hint goes unused, and the next press uses
    // it without another request, so requests and hints are level again before paid rises.
    for (int paid = 1; const int findsMeanwhile : {1, 4}) {
        Entry::Game().OpenHint();
        PlayerFinds(findsMeanwhile);
        EXPECT_EQ(std::ssize(Sent("open_hint")), paid);
        EXPECT_EQ(Round().HintsUsedTotal(), paid - 1);

        Entry::Game().OpenHint();
        EXPECT_EQ(std::ssize(Sent("open_hint")), paid);
        EXPECT_EQ(Round().HintsUsedTotal(), paid++);
    }
}

TEST_F(HintPurchase, TooFewCoinsOpenTheShopAndARefusalAlsoSlowsTheBots) {
    Start(Default, {1});
    // One coin short of the price, so the shop opens without asking the server. With 10 the
    // request is sent and the server's status 1 opens it.
    Profile().Coins = 9;
    Entry::Game().OpenHint();
    Popup("Shop").OnCancel();
    EXPECT_TRUE(Sent("open_hint").empty());

    Profile().Coins = 10;
    platform.http.Intercept("/api/open_hint/", Reply::With(200, R"({"status": 1})"));
    Entry::Game().OpenHint();
    WaitFor("Shop");
    EXPECT_EQ(Bot(1).Timescale, 0.25f);
    Popup("Shop").OnCancel();
    EXPECT_EQ(Bot(1).Timescale, 1);
}

TEST_F(QuestProgress, FollowsThePlayersPlayAndAWinFromTheMomentItIsDecided) {
    using enum QuestGoalType;
    // The maxima are far above what one match can add, so no cap hides a wrong count.
    const auto finds = AddGoal(1, FindDifferences, 99), pictures = AddGoal(2, CompletePictures, 99);
    const auto medals = AddGoal(3, CollectMedals, 999), stars = AddGoal(4, CollectStars, 99);
    const auto levels = AddGoal(5, CompleteLevels, 99), hints = AddGoal(6, UseHints, 99);
    Start(Default, {2});
    BotFinds(1, 2);
    Entry::Game().OpenHint();
    Advance(0.5s);
    PlayerFinds(10);
    WaitFor("GameResult");
    // The bot's two finds are not among the ten.
    EXPECT_EQ(finds->CurrentProgress, 10);
    EXPECT_EQ(pictures->CurrentProgress, 2);
    EXPECT_EQ(hints->CurrentProgress, 1);
    EXPECT_EQ(medals->CurrentProgress, User(0).TotalScore());
    EXPECT_EQ(stars->CurrentProgress, 2);
    EXPECT_EQ(levels->CurrentProgress, 1);
}

TEST_F(QuestProgress, StopsAtTheMaximumWhileTheServerGetsTheWholeStep) {
    constexpr QuestGoalType kType = QuestGoalType::CollectCoins;
    const auto small = AddGoal(1, kType, 3), large = AddGoal(2, kType, 10), inactive = AddGoal(3, kType, 10, false);
    QuestManager quests;
    quests.IncrementGoal(kType, 5);
    // Before Init the manager ignores progress, and the steps listed at the end show that nothing
    // was sent for it either.
    EXPECT_EQ(large->CurrentProgress, 0);

    quests.Init();
    Entry::Content().QuestGoals = {inactive};
    EXPECT_FALSE(quests.CanTakeReward());
    Entry::Content().QuestGoals = Profile().Quest.Goals;
    quests.IncrementGoal(kType, 5);
    EXPECT_EQ(small->CurrentProgress, 3);
    EXPECT_FALSE(quests.CanTakeReward());
    // The large goal goes from 5 to its maximum of 10, not to 12. The reward is then open although
    // the inactive goal stands at 0.
    quests.IncrementGoal(kType, 7);
    EXPECT_TRUE(quests.CanTakeReward());

    Advance(1s);
    std::vector<std::pair<int, int>> steps;
    std::set<std::string> ids;
    for (const Json& body : Sent("update_quest_goal")) {
        steps.emplace_back(body.at("goal_id"), body.at("goal_progress"));
        ids.insert(body.at("step_id"));
    }
    // The small goal counts 3 but reports the whole step of 5. Being full, it sends nothing for
    // the step of 7, and the inactive goal never sends.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {2, 7}}));
    EXPECT_EQ(ids.size(), steps.size());
}

}  // namespace
}  // namespace keeneye
