
/*
 * Checks what a player gains outside a single match: girls, rooms, presents, the estate, daily
 * bonuses, quests, leagues and the small facts of a profile. Tests send requests through `game`
 * and read the profile that comes back. Where playing up to a state would take too long,
 * EditPlayer writes it straight into the server's player. Much of the progress depends on the day,
 * so tests move `now` and then ask for the profile, and that request is what applies a new day or
 * closes a season.
 */
#include "backend/server_fixture.h"

namespace keeneye::backend {
namespace {

using Progress = ServerTest;

TEST_F(Progress, GirlsAndRoomsOpenInTheirOrder) {
    EXPECT_TRUE(game.Refused("girl", R"({"girl_id":2})"));
    server->EditPlayer([](Player& player) { player.girls[0].progress = 4; });
    // This win adds the fifth point to girl 1, after which girl 2 can be opened.
    Play(Won);
    EXPECT_TRUE(game.Refused("room", R"({"room_id":2})"));
    game.Do("girl", R"({"girl_id":2})");

    // Indices count from 0, so this is girl 2. Finishing her allows room 2, but girl 3 must wait
    // until that room is open.
    server->EditPlayer([](Player& player) { player.girls[1].progress = 5; });
    EXPECT_TRUE(game.Refused("girl", R"({"girl_id":3})"));
    EXPECT_TRUE(game.Refused("room", R"({"room_id":3})"));
    EXPECT_EQ(game.Do("room", R"({"room_id":2})")["current_room"], 2);
    game.Do("girl", R"({"girl_id":3})");
    // Opening a girl who is already open is accepted and adds no second entry.
    EXPECT_EQ(game.Do("girl", R"({"girl_id":3})")["girls"].size(), 3u);
}

TEST_F(Progress, ALostRequestToOpenARoomIsMadeUpForByTheNextMatch) {
    // Both girls are finished, but room 2 was never asked for. Completing a match opens the room
    // and girl 3, and girl 1 stays at 5 although the match was played for her.
    server->EditPlayer([](Player& player) { player.girls = {{1, 5}, {2, 5}}; });
    json profile = Play(Won);
    EXPECT_EQ(profile["rooms"], R"([1,2])"_json);
    EXPECT_EQ(profile["girls"], R"([{"id":1,"progress":5,"presents":[]},{"id":2,"progress":5,"presents":[]},
                                    {"id":3,"progress":0,"presents":[]}])"_json);
}

TEST_F(Progress, APresentIsBoughtOnceForItsOwnGirl) {
    json profile = game.Do("girl/present", R"({"girl_id":1,"present_id":1})");
    EXPECT_EQ(profile["resources"]["coins"], 40);
    EXPECT_EQ(profile["girls"][0]["presents"], R"([1])"_json);
    // The first body repeats the purchase and the last names a girl who is not open yet. Refused
    // compares the profile before and after, so a rejected purchase that still took coins would
    // fail here.
    for (const char* body : {R"({"girl_id":1,"present_id":1})", R"({"girl_id":1,"present_id":3})",
                             R"({"girl_id":1,"present_id":4})", R"({"girl_id":2,"present_id":4})"}) {
        EXPECT_TRUE(game.Refused("girl/present", body)) << body;
    }
}

TEST_F(Progress, EstateGradesNeedStarsAndTheirOtherCondition) {
    EXPECT_TRUE(game.Refused("upgrade_vanity_item", R"({"id":1})"));
    server->EditPlayer([](Player& player) { player.stars = 100; });
    EXPECT_TRUE(game.Refused("upgrade_vanity_item", R"({"id":9})"));
    game.Do("upgrade_vanity_item", R"({"id":1})");
    EXPECT_TRUE(game.Refused("upgrade_vanity_item", R"({"id":1})"));  // The walkway comes first.
    game.Do("upgrade_vanity_item", R"({"id":3})");
    json profile = game.Do("upgrade_vanity_item", R"({"id":1})");
    // The three grades cost 21 stars together, so 79 are left. Grade indices start at 0, so two
    // upgrades take item 1 to index 2.
    EXPECT_EQ(profile["resources"]["stars"], 100 - 4 - 3 - 14);
    EXPECT_EQ(profile["p_vanity_items"][0], R"({"id":1,"current_grade_index":2,"max_open_grade":2})"_json);

    // Going back to grade 0 keeps max_open_grade at 2. The indices just outside that range, 3 and
    // -1, are refused below.
    EXPECT_EQ(game.Do("select_vanity_item", R"({"id":1,"grade_index":0})")["p_vanity_items"][0],
              R"({"id":1,"current_grade_index":0,"max_open_grade":2})"_json);
    EXPECT_TRUE(game.Refused("select_vanity_item", R"({"id":1,"grade_index":3})"));
    EXPECT_TRUE(game.Refused("select_vanity_item", R"({"id":1,"grade_index":-1})"));
}

TEST_F(Progress, TheWholeEstateCanBeBuiltInTheLastLeague) {
    server->EditPlayer([](Player& player) {
        player.stars = 10'000;
        player.season.league_id = 10;
    });
    for (int pass = 0; pass < 5; ++pass) {
        // A grade may wait for another item, so a request refused in one pass can succeed in a
        // later one. Post is used because Do would report each refusal as a failure.
        for (int id = 1; id <= 15; ++id) game.Post("/api/upgrade_vanity_item/", json{{"id", id}}.dump());
    }
    json items = json::parse(game.Get("/api/content/").body)["content"]["vanity_items"];
    json owned = game.Profile()["p_vanity_items"];
    // The comparison goes by index, so both lists must hold the items in the same order. The last
    // grade's index is the number of grades less one.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(owned[i]["max_open_grade"], items[i]["grades"].size() - 1) << owned[i];
}

TEST_F(Progress, TreeMoneyboxAndVideosPayOnlyWhatTheyHold) {
    server->EditPlayer([](Player& player) {
        player.coins = 0;
        player.tree_gold = player.videos_left = 1;
        player.box_coins = 99;
    });
    EXPECT_EQ(game.Do("get_tree_gold")["resources"]["coins"], 1);
    EXPECT_EQ(game.Do("take_video_reward")["resources"]["coins"], 16);
    // The tree and the videos are now used up, and the box holds 99, one coin short of the 100 at
    // which it pays.
    for (const char* name : {"get_tree_gold", "take_video_reward", "get_box_coin"}) EXPECT_TRUE(game.Refused(name));
    EXPECT_EQ(Play(Won)["box_coins"], 100);
    // Emptying the full box brings 16 + 100 = 116 coins.
    json profile = game.Do("get_box_coin");
    EXPECT_EQ(profile["resources"]["coins"], 116);
    EXPECT_EQ(profile["box_coins"], 0);
}

TEST_F(Progress, TheDailyBonusComesOnceADayWhateverTheClockDoes) {
    // hoursOn is the step from the visit before, starting at noon. After 11 hours it is 23:00 on
    // the same day, and one more hour reaches midnight and bonus 2. Going back 24 hours and
    // forward again pays nothing. Ten days away lead on to bonus 3, not back to 1. Bonus 7 is
    // followed by 1, which pays 10.
    const struct {
        int hoursOn, bonusDay, coins;
    } visits[] = {{11, 1, 60},  {1, 2, 80},   {-24, 2, 80}, {24, 2, 80},  {240, 3, 110},
                  {24, 4, 150}, {24, 5, 200}, {24, 6, 270}, {24, 7, 390}, {24, 1, 400}};
    for (const auto& [hoursOn, bonusDay, coins] : visits) {
        now += hoursOn * kHour;
        json profile = game.Profile();
        EXPECT_EQ(profile["last_daily_bonus"], bonusDay);
        EXPECT_EQ(profile["resources"]["coins"], coins);
    }
    EXPECT_EQ(game.Profile()["gold_on_tree"], 27);
}

TEST_F(Progress, PromosTakeTurnsByDay) {
    // It is now 13:00 on the next day, and both promos run until midnight: 11 hours are 39,600
    // seconds.
    now += kDay + kHour;
    EXPECT_EQ(game.Profile()["active_promo"],
              R"([{"id":"everyday","duration":39600},{"id":"bundle_17","duration":39600}])"_json);
}

TEST_F(Progress, AQuestDayPaysOnceAndMovesOnOnlyWhenFinished) {
    EXPECT_EQ(game.Do("update_quest_goal", R"({"goal_id":10,"goal_progress":3.0})")["quests"]["goals"][0]["progress"],
              3);
    EXPECT_TRUE(game.Refused("update_quest_goal", R"({"goal_id":10,"goal_progress":-1.0})"));
    EXPECT_TRUE(game.Refused("update_quest_goal", R"({"goal_id":20,"goal_progress":1.0})"));
    now += kDay;
    // An unfinished day does not move on: quest day 1 starts afresh with its progress at 0.
    EXPECT_EQ(game.Profile()["quests"]["current_day"], 1);
    EXPECT_EQ(game.Profile()["quests"]["goals"][0]["progress"], 0);

    // Progress of 1e30 is far beyond the range of an integer and is cut to the goal's target, 25
    // for goal 10. Do expects each request to succeed, the second 40 included, and still one
    // reward appears.
    for (const int goal : {10, 50, 40, 40})
        game.Do("update_quest_goal", json{{"goal_id", goal}, {"goal_progress", 1e30}}.dump());
    json profile = game.Profile();
    EXPECT_EQ(profile["quests"]["finished"], true);
    EXPECT_EQ(profile["quests"]["goals"][0]["progress"], 25);
    EXPECT_EQ(profile["p_rewards"], R"([{"id":1,"type":2,"positions":[{"type":1,"value":40,"parameters":""}]}])"_json);
    // The second daily bonus had already raised the coins from 60 to 80. The reward adds 40 and is
    // then gone, whether asked for by its quest or by its reward id.
    EXPECT_EQ(game.Do("take_quest_reward", R"({"quest_id":1})")["resources"]["coins"], 80 + 40);
    EXPECT_TRUE(game.Refused("take_quest_reward", R"({"quest_id":1})"));
    EXPECT_TRUE(game.Refused("take_reward", R"({"reward_id":1})"));

    now += kDay;
    EXPECT_EQ(game.Profile()["quests"]["current_day"], 2);
    // Day 30 is the last one, so finishing it leads back to day 1.
    server->EditPlayer([](Player& player) { player.quest = {.day = 30, .finished = true}; });
    now += kDay;
    EXPECT_EQ(game.Profile()["quests"]["current_day"], 1);
}

TEST_F(Progress, AQuestStepCountsOnceHoweverOftenItArrives) {
    const auto step = [&](const char* id) {
        return game.Do("update_quest_goal", json{{"goal_id", 10}, {"goal_progress", 2.0}, {"step_id", id}}.dump());
    };
    EXPECT_EQ(step("match-1")["quests"]["goals"][0]["progress"], 2);
    EXPECT_EQ(step("match-1")["quests"]["goals"][0]["progress"], 2);
    // The ids of counted steps must outlive the server, or a step sent again after a restart would
    // count twice.
    Restart();
    EXPECT_EQ(step("match-1")["quests"]["goals"][0]["progress"], 2);
    EXPECT_EQ(step("match-2")["quests"]["goals"][0]["progress"], 4);
    // A request without a step id is counted as it comes, so this adds 1 to the 4.
    EXPECT_EQ(game.Do("update_quest_goal", R"({"goal_id":10,"goal_progress":1.0})")["quests"]["goals"][0]["progress"],
              5);
    EXPECT_TRUE(game.Refused("update_quest_goal", R"({"goal_id":10,"goal_progress":1.0,"step_id":""})"));
    // A refused request must not use up its step id. If match-3 were recorded here, the last step
    // below would be ignored and the progress would stay at 5 instead of reaching 7.
    EXPECT_TRUE(game.Refused("update_quest_goal", R"({"goal_id":20,"goal_progress":1.0,"step_id":"match-3"})"));
    EXPECT_EQ(step("match-3")["quests"]["goals"][0]["progress"], 7);
}

TEST_F(Progress, LeaguesOpenAfterFiveGamesAndAGoodSeasonPromotes) {
    for (int games = 0; games < 4; ++games) EXPECT_EQ(Play(Won)["league"], json::object());
    // The fifth match opens the league even though it is lost.
    json opened = Play(Lost)["league"]["current"];
    EXPECT_EQ(opened["league_id"], 1);
    EXPECT_EQ(opened["remain_seconds"], kDay);
    EXPECT_EQ(opened["rivals"].size(), 14u);

    // The hour gives the rivals time to score and also outlasts the 30-second wait that the loss
    // began.
    now += kHour;
    // The win below adds 100 to these 9000, which makes the 9100 recorded for the season.
    server->EditPlayer([](Player& player) { player.medals = 9000; });
    json profile = Play(Won);
    EXPECT_GT(profile["league"]["current"]["rivals"][0]["score"], opened["rivals"][0]["score"]);
    EXPECT_EQ(profile["league"]["current"]["place"], 1);
    EXPECT_EQ(profile["resources"]["stars"], 6 * 2 + 2);

    // The season had less than a day left, yet after 30 days away the player has moved up by one
    // league only, from 1 to 2.
    now += 30 * kDay;
    profile = game.Profile();
    profile["league"]["previous"].erase("rivals");
    EXPECT_EQ(profile["league"]["previous"], R"({"score":9100,"place":1,"league_changed":true,"seen":false})"_json);
    EXPECT_EQ(profile["league"]["current"]["league_id"], 2);
    EXPECT_EQ(profile["resources"]["medals"], 0);
    EXPECT_EQ(profile["p_vanity_items"].size(), 5u + 2);
    EXPECT_EQ(profile["p_rewards"][0]["type"], 3);
    // The 80 coins are the starting 60 and the 20 of the second daily bonus, which came with this
    // visit. The reward adds 60.
    EXPECT_EQ(game.Do("take_reward", R"({"reward_id":1})")["resources"]["coins"], 80 + 60);
    EXPECT_EQ(game.Do("show_change_league_popup")["league"]["previous"]["seen"], true);
}

TEST_F(Progress, OnlyTheFirstFourArePromotedAndATieGoesToTheRival) {
    // The rivals score 50, 40, 30, 20 and 10. With 21 medals three of them are ahead, so the
    // player is fourth and moves up. With 20 the tied rival goes first, so the player is fifth and
    // stays. In league 10 even first place leads no higher.
    const struct {
        int league, medals, place, nextLeague;
    } cases[] = {{1, 21, 4, 2}, {1, 20, 5, 1}, {10, 99, 1, 10}};
    for (const auto& each : cases) {
        server->EditPlayer([&](Player& player) {
            player.medals = each.medals;
            // A season that ends exactly now is already over, and the Profile call below closes
            // it. Assigning the whole season also drops the rivals of the case before.
            player.season = {.league_id = each.league, .ends_at = now};
            for (const int score : {50, 40, 30, 20, 10}) player.season.rivals.push_back({.final_score = score});
        });
        json league = game.Profile()["league"];
        EXPECT_EQ(league["previous"]["place"], each.place);
        EXPECT_EQ(league["previous"]["league_changed"], each.nextLeague != each.league);
        EXPECT_EQ(league["current"]["league_id"], each.nextLeague);
    }
}

TEST_F(Progress, SmallFactsAreKeptAndAResetKeepsOnlyWhoThePlayerIs) {
    // A null field means no change: the icon set here outlasts the later updates that send null
    // for it.
    game.Do("profile_update", R"({"icon":"icon_element_21","nickname":null})");
    // Controls of direction would turn the name, or the text around it, wherever it is shown.
    EXPECT_EQ(game.Do("profile_update", R"({"nickname":"\u202Eevil \u2067x\u2069\u202A"})")["nickname"], "evil x");
    game.Do("profile_update", R"({"icon":null,"nickname":"Зоя'); --"})");
    // Neither the new icon nor the new name may remain after a refusal.
    EXPECT_TRUE(game.Refused("profile_update", R"({"icon":"icon_element_22","nickname":"Zoe"})"));
    EXPECT_TRUE(game.Refused("profile_update", R"({"icon":null,"nickname":"two\nlines"})"));
    EXPECT_TRUE(game.Refused("complete_tutorial", R"({"tutorial_step_id":7})"));
    EXPECT_TRUE(game.Refused("watch_comics", R"({"comics_id":4})"));
    EXPECT_EQ(game.Do("change_show_rate_us", R"({"disabled":false})")["games_to_show_rate_us"], 16);
    game.Do("change_show_rate_us", R"({"disabled":true})");
    // Once the player has turned this off, sending false does not bring it back, and the reset
    // below keeps that choice.
    EXPECT_EQ(game.Do("change_show_rate_us", R"({"disabled":false})")["allow_show_rate_us"], false);
    EXPECT_EQ(game.Do("complete_tutorial", R"({"tutorial_step_id":100})")["tutor_steps"], R"([100])"_json);
    EXPECT_EQ(game.Do("watch_comics", R"({"comics_id":2})")["comics_cache"], R"([2])"_json);
    EXPECT_EQ(game.Do("ad_view")["show_ad_count"], 1);
    game.Do("send_event", R"({"type":"ad_finish","ep":{"placement":"shopPlacement","match_id":"","g_coins":15}})");
    Play(Won);

    json profile = game.Do("reset_progress");
    EXPECT_EQ(profile["current_level"], 1);
    EXPECT_EQ(profile["resources"], R"({"stars":0,"coins":60,"medals":0})"_json);
    EXPECT_EQ(profile["tutor_steps"], json::array());
    EXPECT_EQ(profile["icon"], "icon_element_21");
    EXPECT_EQ(profile["nickname"], "Зоя'); --");
    EXPECT_EQ(profile["allow_show_rate_us"], false);
}

TEST_F(Progress, OnlyATestAccountMovesItsClockAndOnlyItsOwn) {
    EXPECT_TRUE(game.Refused("inc_server_time", R"({"seconds":86400})"));
    // The callback marks accounts as they are created, so the player who signed in earlier stays
    // an ordinary one. The restart is needed because a server gets its options when it is built.
    options.on_new_player = [](Player& player) { player.is_test_user = true; };
    Restart();
    // Made after the restart, which writes the new server's address into game.url.
    Caller tester{game.url};
    tester.SignIn("tester");
    json profile = tester.Do("inc_server_time", R"({"seconds":86400})");
    EXPECT_EQ(profile["server_time"], kNoon + kDay);
    // The account's own day has turned too, so it receives its second bonus.
    EXPECT_EQ(profile["last_daily_bonus"], 2);
    EXPECT_TRUE(tester.Refused("inc_server_time", R"({"seconds":2147483647})"));
    EXPECT_EQ(game.Profile()["server_time"], kNoon);
}

}  // namespace
}  // namespace keeneye::backend
