/*
 * Runs a launched game against a test HTTP layer and checks what ServerManager sends, how it takes
 * the answers and what it then changes in the profile or the level. The first test walks a table
 * in which a row names a path, the JSON expected there, what is heard on a refusal and the call
 * itself; each row runs once accepted and once refused. The other tests follow one flow each. Game
 * state is reached through Entry, so a GameDriver is built first, and an answer is intercepted
 * before the call that asks for it.
 */
#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/data/content.h"
#include "game/server/server_manager.h"
#include "platform/storage.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::Reply;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;

/// The callbacks of one call, and a record of which of them ran.
struct Outcome {
    // Callbacks append to this, so one that runs twice, or two that both run, leaves a text such
    // as donefailed and fails the comparison.
    std::string heard;
    // The lambdas hold this object's address, so an Outcome has to stay where it was made until
    // the call is answered; a copy's callbacks would still write to the first one.
    Action done = [this] { heard += "done"; };
    Action failed = [this] { heard += "failed"; };
    ServerManager::FlagCallback flag = [this](bool success) { heard += success ? "done" : "false"; };
};

struct Endpoint {
    // Without the /api/ in front and the slash behind, which the test adds: girl/present becomes
    // /api/girl/present/.
    const char* path;
    // Compared as text after the sent body is parsed and written again, so spacing is ignored but
    // the order of keys counts, and so does 3.0 against 3.
    const char* body;
    // What is heard when the answer's status is not 0: done for calls that let the game go on
    // regardless, such as start_round, failed for those that report it, false for those with a
    // flag callback.
    const char* whenRefused;
    std::function<void(ServerManager& s, Outcome& o)> call;
};

// The lambda captures nothing. The server and the outcome come in with each run, so the table can
// be built before any game exists.
#define CALL(...) [](ServerManager& s, Outcome& o) { s.__VA_ARGS__; }

// clang-format off
const Endpoint kEndpoints[] = {
    {"start_round", R"({"match_id":"m","round_id":2})", "done", CALL(StartRound(2, o.done, o.failed))},
    {"finish_picture",
     R"({"match_id":"m","picture_id":"p","spent_coins_fines":3,"wrong_clicks":5,"spent_coins_hints":4,"g_medals":1,)"
     R"("hints":2,"differences_id":[1,0],"is_shown_difference":[0,1],"bot_1_g_medals":6,"bot_2_g_medals":7,)"
     R"("bot_1_found_differences":8,"bot_2_found_differences":9,"bot_1_is_opened_difference":[1,1],)"
     R"("bot_2_is_opened_difference":[]})",
     "failed", CALL(FinishPicture({{}, "p", 1, 2, 3, 4, 5, {1, 0}, {0, 1}, 6, 7, 8, 9, {1, 1}}, o.done, o.failed))},
    {"finish_round",
     R"({"match_id":"m","g_medals":1,"g_stars":2,"total_g_medals":3,"place":4,"bot_1_total_differences":5,)"
     R"("bot_2_total_differences":6,"bot_1_total_medals":7,"bot_2_total_medals":8,"bot_1_place":9,"bot_2_place":10,)"
     R"("total_wrong_clicks":11,"total_spent_coins_fines":12,"total_differences":13,"total_spent_coins_hints":14,)"
     R"("total_g_stars":15,"total_hints":16,"rounds":17})",
     "done", CALL(FinishRound({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, o.done, o.failed))},
    {"complete_match",
     R"({"match_id":"m","medals_count":2,"is_win":true,"result":3,"total_differences":4,"total_wrong_clicks":8,)"
     R"("total_hints":5,"total_spent_coins_hints":7,"total_spent_coins_fines":6,"is_special":false,"stars_count":9,)"
     R"("girl_id":1})",
     "failed", CALL(CompleteMatch({true, 2, 3, 4, 5, 6, 7, 8, false, 9, 1}, o.done, o.failed))},
    {"open_hint", R"({"match_id":"m","picture_id":"p","difference_id":3})", "false", CALL(OpenHint("p", 3, o.flag, o.failed))},
    {"pay_miss_penalty", R"({"match_id":"m","lock_id":4,"round_id":2})", "false",
     CALL(PayMissPenalty(4, 2, o.flag, o.failed))},
    {"reset_lose_timer", "{}", "failed", CALL(ResetLoseTimer(o.done, o.failed))},
    {"upgrade_vanity_item", R"({"id":9})", "done", CALL(UpgradeVanity(VanityType::Pet, o.done, o.failed))},
    {"select_vanity_item", R"({"id":15,"grade_index":2})", "done", CALL(SelectVanity(VanityType::Mailbox, 2, o.done, o.failed))},
    {"get_tree_gold", "{}", "failed", CALL(GetTreeGold(o.done, o.failed))},
    {"get_box_coin", "{}", "failed", CALL(GetMoneyboxGold(o.done, o.failed))},
    {"girl/present", R"({"girl_id":1,"present_id":2})", "false", CALL(BuyPresent(1, 2, o.flag, o.failed))},
    {"girl", R"({"girl_id":2})", "false", CALL(OpenGirl(2, o.flag, o.failed))},
    {"inc_server_time", R"({"seconds":60})", "failed", CALL(IncrementServerTime(60, o.done, o.failed))},
    {"take_video_reward", R"({"reward_type":1})", "failed", CALL(TakeVideoReward(VideoRewardType::Coins, o.done, o.failed))},
    {"take_video_reward", "{}", "failed", CALL(TakeVideoReward(o.done, o.failed))},
    {"ad_view", "{}", "failed", CALL(AdView(o.done, o.failed))},
    {"profile_update", R"({"icon":null,"nickname":"Zoë"})", "failed", CALL(ChangeProfileData({}, "Zoë", o.done, o.failed))},
    {"reset_progress", "{}", "failed", CALL(ResetProgress(o.done, o.failed))},
    {"complete_tutorial", R"({"tutorial_step_id":105})", "failed", CALL(CompleteTutorialStep(105, o.done, o.failed))},
    {"show_change_league_popup", "{}", "failed", CALL(ShowChangeLeaguePopup(o.done, o.failed))},
    {"change_show_rate_us", R"({"disabled":true})", "failed", CALL(ChangeShowRateUs(true, o.done, o.failed))},
    {"send_email", R"({"subject":"Hi","body":"a\n\"b\""})", "failed", CALL(SendEmail("Hi", "a\n\"b\"", o.done, o.failed))},
    {"update_quest_goal", R"({"goal_id":12,"goal_progress":3.0})", "failed", CALL(UpdateQuestGoal(12, 3, o.done, o.failed))},
    {"take_quest_reward", R"({"quest_id":4})", "failed", CALL(TakeQuestReward(4, o.done, o.failed))},
    {"take_reward", R"({"reward_id":5})", "failed", CALL(TakeReward(5, o.done, o.failed))},
    {"watch_comics", R"({"comics_id":6})", "failed", CALL(WatchComics(6, o.done, o.failed))},
    {"send_event", R"({"type":"loading_complete","ep":null})", "done",
     CALL(SendEvent(AnalyticEventType::loading_complete, {}, o.done, o.failed))},
    {"send_event", R"({"type":"interstitial_ad_start","ep":{"placement":"Shop","match_id":null}})", "done",
     CALL(SendEvent(AnalyticEventType::interstitial_ad_start, AnalyticAdStartEvent{"Shop"}, o.done, o.failed))},
    {"send_event", R"({"type":"ad_finish","ep":{"placement":"Shop","match_id":"","g_coins":15}})", "done",
     CALL(SendEvent(AnalyticEventType::ad_finish, AnalyticAdFinishEvent{"Shop", "", 15}, o.done, o.failed))},
    {"send_event",
     R"({"type":"found_difference","ep":{"type":0,"picture_id":"p","difference_id":1,"match_id":"m","level_id":2,)"
     R"("league_id":3,"for_help":4,"round_id":5,"bot_1_found_differences":6,"bot_2_found_differences":7,)"
     R"("bot_1_is_opened_difference":[0,1],"bot_2_is_opened_difference":[]}})",
     "done", CALL(SendEvent(AnalyticEventType::found_difference,
                            AnalyticFoundDifferenceEvent{0, "p", 1, "m", 2, 3, 4, 5, 6, 7, {0, 1}}, o.done, o.failed))},
};
// clang-format on

TEST(Endpoints, EachSendsItsBodyAndKeepsItsAnswerRule) {
    GameDriver game;
    const std::string bearer = "Bearer " + Entry::Server().ServerData()->AccessToken;
    for (const Endpoint& endpoint : kEndpoints) {
        // Both answers come with HTTP 200, and only the status in the body tells them apart: 0 is
        // accepted, 3 is refused.
        for (const int status : {0, 3}) {
            const std::string path = Format("/api/{0}/", endpoint.path);
            SCOPED_TRACE(Format("{0} with status {1}", path, status));
            // The match_id m in the expected bodies comes from this preference. It is set for each
            // run because completing a match clears the current id, and rows after complete_match,
            // such as open_hint, need it again.
            Entry::Preferences().SetString("CurrentMatchId", "m");
            Entry::Content().Profile.Stars = 0;
            game.platform.http.ClearRequests();
            // Format turns doubled braces into single ones, so status 3 gives
            // {"status":3,"profile":{"resources":{"stars":7}}}.
            game.platform.http.Intercept(
                path, Reply::With(200, Format(R"({{"status":{0},"profile":{{"resources":{{"stars":7}}}}}})", status)),
                1);

            Outcome outcome;
            endpoint.call(Entry::Server(), outcome);
            game.WaitUntil([&] { return !outcome.heard.empty(); });
            // The refused answer carries a profile too, yet must leave the stars at 0, even where
            // the caller hears done.
            EXPECT_EQ(Entry::Content().Profile.Stars, status == 0 ? 7 : 0);
            // Gives a second, unwanted callback time to run before the exact text is compared.
            game.WaitForServer();
            EXPECT_EQ(outcome.heard, status == 0 ? "done" : endpoint.whenRefused);

            const platform::HttpRequest sent = game.platform.http.Requests(path).at(0);
            EXPECT_EQ(sent.method, platform::HttpRequest::Method::Post);
            EXPECT_EQ(sent.url, game.settings.configUrl + path);
            // A quest goal's step has an id of its own.
            Json body = json::Parse(sent.body);
            // Only its form is checked, sixteen lowercase hex digits. It is then removed so that
            // the table can give the rest of the body as fixed text.
            if (const Json* id = json::Find(body, "step_id")) {
                EXPECT_THAT(id->get<std::string>(), MatchesRegex("[0-9a-f]{16}"));
                body.erase("step_id");
            }
            EXPECT_EQ(json::Write(body), endpoint.body);
            // ElementsAre accepts exactly these two in this order, so an extra header fails as
            // well.
            EXPECT_THAT(sent.headers,
                        ElementsAre(Pair("Content-Type", "application/json"), Pair("Authorization", bearer)));
        }
    }
}

TEST(Endpoints, AMatchHasOneIdFromItsStartToItsReport) {
    GameDriver game;
    ServerManager& server = Entry::Server();
    // The escapes are read as JSON: U+202E turns the text after it right to left, and U+200D has
    // no width. The second rival has no fields at all and must still become an opponent.
    game.platform.http.Intercept("/api/start_match/", Reply::With(200, R"({"rivals":[
        {"icon":"icon_element_3","nickname":"Anna Smith","league_id":2,"game_count":9,"win_count":4,"latest_matches":[true]},
        {}, {"nickname":"\u202Eevil"}, {"nickname":"   "}, {"nickname":" Bob Smith"}, {"nickname":"\u200D"}]})"),
                                 1);
    const LevelPtr level = Entry::Content().Profile.CurrentLevel();
    level->IsRare = true;
    server.StartMatch(level, [&](std::vector<UserData> rivals) { level->Opponents = rivals; });
    // Read before the answer is waited for: the id is made by the call itself, not by the server.
    const std::string id = server.CurrentMatchId();
    game.WaitForServer();

    // The form of a version 4 UUID: the third group starts with 4, the fourth with 8, 9, a or b.
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(game.platform.http.Requests("start_match").at(0).body,
              R"({"match_id":")" + id + R"(","is_special":true})");
    ASSERT_EQ(level->Opponents.size(), 6u);
    EXPECT_EQ(level->Opponents[0].Nickname, "Anna");
    EXPECT_EQ(level->Opponents[0].WinCount, 4);
    EXPECT_TRUE(level->Opponents[0].IconSprite());
    // A name turns nothing around, and one that would show nothing is shown as the name of a player who chose none.
    const std::vector<std::string> names{"Anna", "Nickname", "evil", "Nickname", "Bob", "Nickname"};
    EXPECT_EQ(names.size(), level->Opponents.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(level->Opponents[i].Nickname, names[i]) << i;

    // With no network, no answer can help: the calls themselves have to clear the old id and make
    // the next one.
    game.platform.device.reachable = false;
    server.CompleteMatch({});
    EXPECT_EQ(server.CurrentMatchId(), "");
    server.StartMatch(level, nullptr);
    EXPECT_THAT(server.CurrentMatchId(), testing::AllOf(testing::Ne(id), testing::SizeIs(36)));
}

// The profile gets a new level object while the caller still plays the old one. The counts must go
// to the level passed to StartMatch, not to the one the profile holds by then.
TEST(Endpoints, ADropoutsOpponentCountsGoToTheLevelBeingPlayed) {
    GameDriver game{PlayerAtLevel(3)};
    const LevelPtr played = Entry::Content().Profile.CurrentLevel();
    // The position in the list differs from Order, so counts given by position would fail: Order 1
    // has 2 opponents, Order 2 has 1 and Order 3 has 0.
    played->Rounds = {{.Order = 3}, {.Order = 1}, {.Order = 2}};
    game.EditPlayer([](auto&) {});
    ASSERT_NE(played, Entry::Content().Profile.CurrentLevel());

    Entry::Server().StartMatch(played, nullptr);
    game.WaitForServer();
    EXPECT_EQ(played->Rounds[0].OpponentsCount, 0);
    EXPECT_EQ(played->Rounds[1].OpponentsCount, 2);
    EXPECT_EQ(played->Rounds[2].OpponentsCount, 1);
}

// Each case reports a match for girl 1 and varies the profile in the answer. A progress of 5
// counts as the last outfit, and what opens next is seen in the girl and room requests that the
// game sends by itself.
TEST(Endpoints, AGirlsLastOutfitOpensWhatFollows) {
    GameDriver game;
    game.AllowError("Girl 1 is missing");
    game.platform.http.Intercept("/api/girl/", Reply::With(200, "{}"));
    game.platform.http.Intercept("/api/room/", Reply::With(200, "{}"));
    const auto requestsAfter = [&](const std::string& profile) {
        game.platform.http.Intercept("/api/complete_match/", Reply::With(200, R"({"profile":)" + profile + "}"), 1);
        game.platform.http.ClearRequests();
        Outcome outcome;
        Entry::Server().CompleteMatch({.girlId = 1}, outcome.done, outcome.failed);
        game.WaitForServer();
        EXPECT_EQ(outcome.heard, "done");
        std::vector<std::string> requests;
        for (const auto& sent : game.platform.http.Requests("/api/")) {
            // Both endings are six characters long, so substr keeps just /girl/ or /room/, in the
            // order sent, with the body behind it.
            if (sent.url.ends_with("/girl/") || sent.url.ends_with("/room/"))
                requests.push_back(sent.url.substr(sent.url.size() - 6) + sent.body);
        }
        return requests;
    };
    // Has no closing brace for the profile; the calls below add it.
    const std::string bothDone = R"({"girls":[{"id":1,"progress":5},{"id":2,"progress":5}])";

    EXPECT_THAT(requestsAfter(R"({"girls":[{"id":1,"progress":4}]})"), IsEmpty());
    EXPECT_THAT(requestsAfter(R"({"girls":[{"id":1,"progress":5}]})"), ElementsAre(R"(/girl/{"girl_id":2})"));
    // Girl 2 is in the profile already, so she is not opened a second time.
    EXPECT_THAT(requestsAfter(R"({"girls":[{"id":1,"progress":5},{"id":2,"progress":4}]})"), IsEmpty());
    EXPECT_THAT(requestsAfter(bothDone + "}"), ElementsAre(R"(/room/{"room_id":2})", R"(/girl/{"girl_id":3})"));
    EXPECT_THAT(requestsAfter(R"({"girls":[{"id":2}]})"), IsEmpty());
    // With a single room in the content there is no second one to open, and girl 3 is not asked
    // for either, though the profile is the same as two cases before... the one that opened both.
    Entry::Content().Rooms.resize(1);
    EXPECT_THAT(requestsAfter(bothDone + "}"), IsEmpty());
}

// The answer empties the box, so the 40 coins must be taken from the profile before the answer
// overwrites them.
TEST(Endpoints, TheMoneyboxCountsTowardsTheQuestsWithWhatItHeldBefore) {
    GameDriver game;
    ProfileData& profile = Entry::Content().Profile;
    profile.BoxCoins = 40;
    const QuestGoalPtr goal = profile.Quest.Goals.at(0);
    *goal = {.Id = 77, .Type = QuestGoalType::CollectCoins, .MaxProgress = 100, .Active = true};
    game.platform.http.Intercept("/api/get_box_coin/", Reply::With(200, R"({"profile":{"box_coins":0}})"));

    int progress = -1;
    // The goal is read inside the callback, so it must have advanced before the caller is told. A
    // callback that never runs leaves -1.
    Entry::Server().GetMoneyboxGold([&] { progress = goal->CurrentProgress; });
    game.WaitForServer();
    EXPECT_EQ(progress, 40);
}

}  // namespace
}  // namespace keeneye
