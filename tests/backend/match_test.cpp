/*
 * Plays matches over HTTP against a server owned by the fixture and compares its JSON answers with
 * exact levels, prices and rewards. The ServerTest constructor has already written the content,
 * started the server and signed in `game`. A match runs from StartMatch, through requests such as
 * open_hint or pay_miss_penalty, to complete_match with a body from Report; Play does the start
 * and the end in one step. Tests move the clock `now` by hand, so waits pass without sleeping.
 * Levels, coins and the wait after a loss carry over within a test, so the order of calls matters.
 */
#include <map>
#include <set>

#include "backend/server_fixture.h"

namespace keeneye::backend {
namespace {

using Matches = ServerTest;

// Level keys are the decimal text of the number, so current_level 1 finds "1". The result refers
// into the caller's profile, which must outlive it, and a missing key is inserted as null instead
// of throwing.
json& CurrentLevel(json& profile) {
    return profile["p_levels"][profile["current_level"].dump()];
}

// Joins the rounds in order, so rounds of one, two and two pictures put the second round at
// indices 1 and 2 and the third at 3 and 4.
std::vector<std::string> PicturesOf(const json& level) {
    std::vector<std::string> ids;
    for (const json& round : level["rounds"]) ids.insert(ids.end(), round.begin(), round.end());
    return ids;
}

/// The faces that the fixture's nicknames suit.
bool Suits(const std::string& nickname, const std::string& face) {
    // A nickname missing from this table makes at() throw below, so the table must list the names
    // that the fixture writes, except Hal.
    const std::map<std::string, std::set<std::string>> faces{
        {"Ann", {"icon_element_1", "icon_element_3"}}, {"Di", {"icon_element_1", "icon_element_3"}},
        {"Flo", {"icon_element_1", "icon_element_3"}}, {"Bo", {"icon_element_2", "icon_element_4"}},
        {"Cy", {"icon_element_2", "icon_element_4"}},  {"Ed", {"icon_element_2", "icon_element_4"}},
        {"Gus", {"icon_element_2", "icon_element_4"}}};
    // Hal's only face is no avatar, so any avatar will do.
    return nickname == "Hal" ? face.starts_with("icon_element_") && face != "icon_element_99"
                             : faces.at(nickname).contains(face);
}

TEST_F(Matches, TheFirstLevelsShowEveryModeWithItsRivals) {
    // One row for each match in turn. The win at the end of the loop body moves the player to the
    // next level and so to the next row.
    const struct {
        int type;
        std::size_t rounds, rivals;
    } levels[] = {{0, 1, 0}, {0, 1, 1}, {1, 2, 2}, {0, 1, 1}, {2, 3, 7}};
    EXPECT_EQ(game.Profile()["p_levels"]["1"]["rounds"][0].size(), 2u);
    for (const auto& [type, rounds, rivals] : levels) {
        json answer = StartMatch();
        EXPECT_EQ(answer["profile"]["p_levels"].size(), 3u);
        EXPECT_EQ(CurrentLevel(answer["profile"])["type"], type);
        EXPECT_EQ(CurrentLevel(answer["profile"])["rounds"].size(), rounds);
        std::set<std::string> names;
        for (const json& rival : answer["rivals"]) {
            names.insert(rival.at("nickname"));
            EXPECT_TRUE(Suits(rival.at("nickname"), rival.at("icon"))) << rival.dump();
            EXPECT_LE(rival.at("win_count"), rival.at("game_count"));
            EXPECT_EQ(rival.at("latest_matches").size(), 5u);
        }
        // The set drops repeated nicknames, so this count also fails when two rivals of a match
        // share a name.
        EXPECT_EQ(names.size(), rivals);
        game.Do("complete_match", Report(Won));
    }
}

TEST_F(Matches, NoPictureReturnsBeforeAllWerePlayedNoSceneTwiceInAMatchAndTheyGetHarder) {
    constexpr int kCatalogue = 24 * 6;
    std::vector<std::string> played;
    // The profile that Play returns already shows the next level, so a level's pictures are
    // recorded before it is played. The last level may run past 288 ids; the checks below read
    // only the first 288.
    for (json profile = game.Profile(); played.size() < 2 * kCatalogue; profile = Play(Won)) {
        std::set<std::string> scenes;
        for (const std::string& id : PicturesOf(CurrentLevel(profile))) {
            // The text before the underscore is the scene: scene3_1 and scene3_4 both give scene3,
            // and the second insert would report false.
            EXPECT_TRUE(scenes.insert(id.substr(0, id.find('_'))).second) << id;
            played.push_back(id);
        }
    }
    for (const auto pass : {played.begin(), played.begin() + kCatalogue}) {
        // 144 distinct ids among 144 mean that nothing repeats within the pass. The parentheses
        // matter: braces would build a set of two iterators.
        EXPECT_EQ(std::ssize(std::set(pass, pass + kCatalogue)), kCatalogue);
    }
    const auto difficultyFrom = [&](int first) {
        int sum = 0;
        // The last digit is the variant, and WriteCatalogue sets the difficulty to variant % 3, so
        // scene7_5 counts 2. Twenty pictures can sum to anything from 0 to 40, and an even mix
        // gives about 20.
        for (int i = first; i < first + 20; ++i) sum += (played[i].back() - '0') % 3;
        return sum;
    };
    EXPECT_LT(difficultyFrom(0), 5);
    EXPECT_GT(difficultyFrom(60), 20);
}

TEST_F(Matches, ASecondTrySwapsOnlyThePicturesThatWereSeen) {
    server->EditPlayer([](Player& player) { player.level = 10; });  // Rounds of one, two and two pictures.
    const auto before = PicturesOf(StartMatch()["profile"]["p_levels"]["10"]);
    // Round 1 counts as seen from the start of the match. This request adds round 2, that is
    // indices 1 and 2, and round 3 is never started.
    game.Do("start_round", R"({"match_id":"m","round_id":2})");
    game.Do("finish_picture", R"({"match_id":"m","picture_id":")" + before[1] + R"(","differences_id":[1,1,1,1,1]})");
    // A report without differences, for a picture of the round that was not started, does not mark
    // it as seen, so before[3] stays.
    game.Do("finish_picture", R"({"match_id":"m","picture_id":")" + before[3] + R"(","differences_id":[]})");
    game.Do("finish_round", R"({"match_id":"m","g_medals":0,"place":1,"rounds":3})");
    const auto after = PicturesOf(game.Do("complete_match", Report(Left))["p_levels"]["10"]);
    const auto isNew = testing::Not(testing::AnyOfArray(before));
    EXPECT_THAT(after, testing::ElementsAre(isNew, isNew, isNew, before[3], before[4]));
}

TEST_F(Matches, LevelsFollowACatalogueThatHasShrunkToOnePicture) {
    WriteCatalogue(1, 1);
    // The player signed in while the catalogue held 144 pictures. After the restart the single
    // picture fills both rounds of level 3, since there is no other to choose.
    Restart();
    EXPECT_EQ(Play(Lost)["p_levels"], R"({"1":{"number":1,"type":0,"rounds":[["scene0_0"]]},
                                          "2":{"number":2,"type":0,"rounds":[["scene0_0"]]},
                                          "3":{"number":3,"type":1,"rounds":[["scene0_0"],["scene0_0"]]}})"_json);
}

TEST_F(Matches, WhatEachResultBrings) {
    // The cases build on one player, so the figures are running totals. Play reports 100 medals
    // and 2 stars each time: the loss still adds them, taking the medals from 100 to 200, while
    // leaving adds neither.
    const std::pair<Result, const char*> cases[] = {
        {Won, R"({"current_level":2,"resources":{"stars":2,"coins":60,"medals":100},"box_coins":25,"gold_on_tree":6,
                  "win_count":1,"winstreak_count":1,"latest_matches":[true],"games_to_unlock_leagues":4,
                  "girls":[{"id":1,"progress":1,"presents":[]}],"last_match_time":0})"},
        {Lost, R"({"current_level":2,"resources":{"stars":4,"coins":60,"medals":200},"box_coins":35,"gold_on_tree":6,
                   "win_count":1,"winstreak_count":0,"latest_matches":[true,false],"games_to_unlock_leagues":3,
                   "girls":[{"id":1,"progress":2,"presents":[]}],"last_match_time":1728043260})"},
        {Left, R"({"current_level":2,"resources":{"stars":4,"coins":60,"medals":200},"box_coins":35,
                   "latest_matches":[true,false,false],"games_to_unlock_leagues":3,
                   "girls":[{"id":1,"progress":2,"presents":[]}],"last_match_time":1728043320})"},
    };
    for (const auto& [result, text] : cases) {
        json profile = Play(result);
        const json expected = json::parse(text);
        // Fields left out of a case are not compared. The clock moves 60 seconds after each case,
        // so last_match_time is 60 seconds past the start for the loss and 120 for leaving.
        for (const auto& field : expected.items()) EXPECT_EQ(profile[field.key()], field.value()) << field.key();
        now += 60;
    }
}

TEST_F(Matches, AMatchPaysOnceAndNoMoreThanItsLevelYields) {
    EXPECT_TRUE(game.Refused("complete_match", Report(Won)));
    StartMatch();
    EXPECT_EQ(game.Do("complete_match", Report(Won, 2'000'000'000, 99))["resources"],
              R"({"stars":2,"coins":60,"medals":540})"_json);
    // Sent again, as after an answer that was lost: answered as the first time, and credited no more.
    const json credited = game.Profile();
    EXPECT_EQ(game.Do("complete_match", Report(Won)), credited);
    EXPECT_EQ(game.Profile(), credited);
    json other = json::parse(Report(Won));
    other["match_id"] = "never started";
    EXPECT_TRUE(game.Refused("complete_match", other.dump()));
    StartMatch(true);
    // A negative star count takes nothing away, so the total stays at 2. The medals rise by 1080,
    // from 540 to 1620.
    EXPECT_EQ(game.Do("complete_match", Report(Won, 2'000'000'000, -5))["resources"],
              R"({"stars":2,"coins":60,"medals":1620})"_json);
}

TEST_F(Matches, HintsCostTheirBasePriceAndFinesTheirRisingPriceWhileCoinsLast) {
    const std::string picture = StartMatch()["profile"]["p_levels"]["1"]["rounds"][0][0];
    const auto hint = [&](int difference) {
        return R"({"match_id":"m","picture_id":")" + picture + R"(","difference_id":)" + std::to_string(difference) +
               "}";
    };
    EXPECT_TRUE(game.Refused("open_hint", R"({"match_id":"m","picture_id":"elsewhere","difference_id":1})"));
    // The fixture gives each picture five differences, numbered from 1, so 0 and 6 lie just
    // outside.
    for (const int absent : {0, 6}) EXPECT_TRUE(game.Refused("open_hint", hint(absent))) << absent;
    EXPECT_TRUE(game.Refused("pay_miss_penalty", R"({"match_id":"another"})"));
    // Level 1 has a single round, so round 2 can be neither started nor fined.
    EXPECT_TRUE(game.Refused("start_round", R"({"match_id":"m","round_id":2})"));

    EXPECT_TRUE(game.Refused("pay_miss_penalty", R"({"match_id":"m","round_id":2})"));

    // From 60 coins the first fine takes 20 and the first hint 10. The 30 left are too few for a
    // second fine but pay for exactly three more hints.
    EXPECT_EQ(game.Do("pay_miss_penalty", R"({"match_id":"m"})")["resources"]["coins"], 40);
    EXPECT_EQ(game.Do("open_hint", hint(1))["resources"]["coins"], 30);
    EXPECT_TRUE(game.Refused("pay_miss_penalty", R"({"match_id":"m"})")) << "the second fine costs 40";
    EXPECT_EQ(game.Do("open_hint", hint(2))["resources"]["coins"], 20);
    EXPECT_EQ(game.Do("open_hint", hint(3))["resources"]["coins"], 10);
    EXPECT_EQ(game.Do("open_hint", hint(4))["resources"]["coins"], 0);
    EXPECT_TRUE(game.Refused("open_hint", hint(5)));
}

TEST_F(Matches, EachFineOfARoundCostsTheBasePriceOnceMoreThanTheOneBefore) {
    Play(Won);
    Play(Won);
    json started = StartMatch();
    // Level 3 is the first with two rounds, and the two wins on the way left the coins at 60.
    ASSERT_EQ(CurrentLevel(started["profile"])["rounds"].size(), 2u);
    ASSERT_EQ(started["profile"]["resources"]["coins"], 60);
    const auto fine = [](int lock, int round) {
        return R"({"match_id":"m","lock_id":)" + std::to_string(lock) + R"(,"round_id":)" + std::to_string(round) + "}";
    };
    EXPECT_TRUE(game.Refused("pay_miss_penalty", fine(1, 3)));
    EXPECT_EQ(game.Do("pay_miss_penalty", fine(1, 2))["resources"]["coins"], 40);
    EXPECT_EQ(game.Do("pay_miss_penalty", fine(2, 1))["resources"]["coins"], 20) << "another round's first fine";
    EXPECT_EQ(game.Do("pay_miss_penalty", fine(2, 1))["resources"]["coins"], 20) << "the same lock again";
    Restart();
    // The 20 coins left equal the price of a first fine, so a server that forgot its counts on
    // restart would accept these requests and fail the test.
    EXPECT_TRUE(game.Refused("pay_miss_penalty", fine(3, 1))) << "the second fine of round 1 costs 40";
    EXPECT_TRUE(game.Refused("pay_miss_penalty", fine(3, 2))) << "and so does that of round 2";
}

TEST_F(Matches, AHintOrAFineAskedAgainIsNotPaidAgainAndTheProfileTellsWhatWasPaid) {
    const auto hintIn = [](const json& started) {
        const std::string picture = started["profile"]["p_levels"]["1"]["rounds"][0][0];
        return R"({"match_id":"m","picture_id":")" + picture + R"(","difference_id":3})";
    };
    const json started = StartMatch();
    const std::string hint = hintIn(started);
    const char* fine = R"({"match_id":"m","lock_id":7})";
    // The second turn sends the same request again and must leave the coins alone: 60 - 10 = 50
    // after the hint, then 50 - 20 = 30 after the fine.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(game.Do("open_hint", hint)["resources"]["coins"], 50) << i;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(game.Do("pay_miss_penalty", fine)["resources"]["coins"], 30) << i;
    EXPECT_TRUE(game.Refused("pay_miss_penalty", R"({"match_id":"m","lock_id":8})")) << "the second fine costs 40";
    const json paid = game.Profile();
    const json picture = started["profile"]["p_levels"]["1"]["rounds"][0][0];
    EXPECT_EQ(paid["current_match"],
              json({{"match_id", "m"}, {"hints", {{{"picture_id", picture}, {"difference_id", 3}}}}, {"fines", {7}}}));

    Restart();
    EXPECT_EQ(game.Do("open_hint", hint)["resources"]["coins"], 30) << "kept with the player";
    EXPECT_FALSE(game.Do("complete_match", Report(Left)).contains("current_match"));
    // Leaving a match starts the same wait as a loss, so the clock must move on before the next
    // start.
    now += kHour;
    const std::string next = hintIn(StartMatch());
    EXPECT_EQ(game.Do("open_hint", next)["resources"]["coins"], 20) << "a new match";
}

TEST_F(Matches, TheWaitAfterALossRunsOutOrIsSkippedTheFirstTimeForFree) {
    Play(Lost);
    // The wait lasts 30 seconds: a start is refused after 29, and one second later the wait is
    // over.
    now += 29;
    EXPECT_TRUE(game.Refused("start_match", R"({"match_id":"m","is_special":false})"));
    now += 1;
    // With the wait already over, a reset does not use up the free one.
    EXPECT_EQ(game.Do("reset_lose_timer")["has_free_timer_reset"], true);

    // The first pass uses the free reset and keeps 60 coins; the second pays 5. The reset sets
    // last_match_time to 0, which lets the next match start at once.
    for (const int coins : {60, 55}) {
        Play(Left);
        json profile = game.Do("reset_lose_timer");
        EXPECT_EQ(profile["resources"]["coins"], coins);
        EXPECT_EQ(profile["has_free_timer_reset"], false);
        EXPECT_EQ(profile["last_match_time"], 0);
    }
    Play(Lost);
    // The clock now stands an hour before the loss. The match must still start, or a clock set
    // back would lock the player out; StartMatch itself checks the status.
    now -= kHour;
    StartMatch();
}

}  // namespace
}  // namespace keeneye::backend
