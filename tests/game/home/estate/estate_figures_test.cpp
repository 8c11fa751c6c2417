/*
 * Plays the estate's animated figures in a running game: the golden tree that gives coins, the
 * pets, and the character that calls for a story. What a figure shows is read from its Skeleton,
 * as a skin name or as the list of completed animations that Record gathers; the tree's skin is
 * also set beside the coins on screen. Raised time scales let long runs of animations finish
 * quickly.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/skeleton/skeleton.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/home/estate/comics_character.h"
#include "game/home/estate/golden_tree.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::Reply;

/// Adds the name of every animation that the figure completes to `names`.
void Record(Skeleton& figure, std::vector<std::string>& names) {
    // `names` is captured by reference and has to outlive the subscription, so the tests declare
    // it before the game.
    figure.OnComplete.Subscribe(figure, [&names](const TrackEntry& entry) { names.push_back(entry.Animation->Name); });
}

TEST(GoldenTree, GivesItsCoinsOneByOneAndNoMore) {
    GameDriver game{PlayerAtLevel(2).With([](auto& player) { player.tree_gold = 2; })};
    game.TapWhenReady("Main/estate");
    auto& tree = game.Get<GoldenTree>("Estate/golden_tree");
    auto& figure = game.Get<Skeleton>("Estate/golden_tree");
    const int coins = Entry::Content().Profile.Coins;
    int taps = 0;
    tree.OnClickEventHandler.Subscribe(tree, [&] { ++taps; });

    game.AllowError("get_tree_gold");
    game.platform.http.Intercept("get_tree_gold", Reply::NoNetwork());
    game.Tap("Estate/golden_tree");
    game.TapWhenReady("Inform/confirm");
    EXPECT_EQ(figure.SkinName(), "2") << "the coin hangs there again";
    game.platform.http.Restore("get_tree_gold");
    // Forgets the failed attempt, so that the count of requests at the end covers later taps only.
    game.platform.http.ClearRequests();

    game.platform.http.Intercept("get_tree_gold", Reply::Held(), 1);
    // Three taps fall while the first answer is held. One coin leaves the tree at once, 2 to 1;
    // after the release the second goes with a request of its own, and the third tap finds none
    // left. Hence two requests and coins + 2.
    for (int i = 0; i < 3; ++i) game.Tap("Estate/golden_tree");
    EXPECT_EQ(figure.SkinName(), "1");
    EXPECT_EQ(Entry::DynamicData().GoldOnTree, 1);
    game.WaitUntil([&] { return !game.platform.http.Requests("get_tree_gold").empty(); });
    game.platform.http.Release();
    game.WaitForServer();
    EXPECT_EQ(figure.SkinName(), "0");
    EXPECT_EQ(game.TextOf("Estate/coins"), std::to_string(coins + 2));

    game.Tap("Estate/golden_tree");
    game.WaitForServer();
    EXPECT_EQ(game.platform.http.Requests("get_tree_gold").size(), 2u);
    // One failed tap, three quick ones and one on the empty tree: the click event comes for each,
    // coin or not.
    EXPECT_EQ(taps, 5);
    // A number above the last skin stops at it: 30 shows as 27.
    tree.SetSkin(30);
    EXPECT_EQ(figure.SkinName(), "27");

    game.Restart();
    game.TapWhenReady("Main/estate");
    EXPECT_EQ(game.Get<Skeleton>("Estate/golden_tree").SkinName(), "0");
    EXPECT_EQ(game.TextOf("Estate/coins"), std::to_string(coins + 2));
}

TEST(GoldenTree, ShowsTheCoinTakenWhenTheServerGaveItAndTheAnswerWasLost) {
    GameDriver game{PlayerAtLevel(2).With([](auto& player) { player.tree_gold = 2; })};
    game.TapWhenReady("Main/estate");
    const int coins = Entry::Content().Profile.Coins;
    game.AllowError("get_tree_gold");
    // Unlike the missing network above, the server has done its part here, so the coin must stay
    // gone: 2 to 1, with one more in the purse.
    game.platform.http.Intercept("get_tree_gold", Reply::Cut(), 1);
    game.Tap("Estate/golden_tree");
    game.WaitFor("Inform");
    game.WaitForServer();
    game.Advance(1s);
    game.TapWhenReady("Inform/confirm");
    EXPECT_EQ(game.Get<Skeleton>("Estate/golden_tree").SkinName(), "1");
    EXPECT_EQ(game.TextOf("Estate/coins"), std::to_string(coins + 1));
}

TEST(GoldenTree, GlittersOnlyWithGoldOnIt) {
    GameDriver game;
    game.TapWhenReady("Main/estate");
    const auto glitters = [&](int gold) {
        Entry::Content().Profile.GoldOnTree = gold;
        auto& tree = game.Get<GoldenTree>("Estate/golden_tree");
        auto& figure = game.Get<Skeleton>("Estate/golden_tree");
        int count = 0;
        for (int i = 0; i < 1000; ++i) {
            tree.PlayRandomAnimation();
            count += figure.Current()->Animation->Name == "animation2";
        }
        return count;
    };
    EXPECT_EQ(glitters(0), 0);
    // Glittering is one draw in ten: 1000 draws give about 100, and 65 to 135 pass.
    EXPECT_NEAR(glitters(1), 100, 35);
}

TEST(Pets, EachIdlesAndDoesItsTrickOneTimeInFour) {
    std::vector<std::string> played;
    GameDriver game;
    game.TapWhenReady("Main/estate");
    const struct {
        int grade;
        std::string path, idle, action;
    } cases[] = {{0, "pet", "idle", "action"},
                 {1, "pet", "animation3", "animation4"},
                 {2, "pet", "animation", "animation6"},
                 {4, "pet", "idle", "action"},
                 {4, "barbecue", "idle", "action"}};
    for (const auto& [grade, path, idle, action] : cases) {
        game.EditPlayer([&](auto& player) { player.estate[9] = {grade, grade}; });
        auto& figure = game.Get<Skeleton>(path + "/figure");
        played.clear();
        Record(figure, played);
        figure.TimeScale = 200;
        game.WaitUntil([&] { return played.size() == 120; });
        // Without this the figure could go on adding to `played` while the next case is being
        // counted.
        figure.OnComplete.Clear();
        // A quarter of 120 is 30; a random run passes with 14 to 46 tricks.
        EXPECT_NEAR(std::ranges::count(played, action), 30, 16) << idle;
        EXPECT_THAT(played, testing::Each(testing::AnyOf(idle, action)));
    }
}

TEST(ComicsCharacter, PerformsWhileAStoryWaitsAndGoesOnceItIsWatched) {
    std::vector<std::string> played, expected;
    GameDriver game{PlayerAtLevel(6)};
    game.TapWhenReady("Main/estate");
    auto& figure = game.Get<Skeleton>("comics_character");
    figure.TimeScale = 4;
    Record(figure, played);
    game.WaitFor("comics_character/hello");
    EXPECT_EQ(played.size(), 6u);
    // A refresh in mid-performance must not start it anew; the list compared below would then not
    // match.
    game.Get<ComicsCharacter>("comics_character").Refresh();
    game.Advance(0.5s);
    game.Screenshot("estate_hello");
    game.WaitUntil([&] { return played.size() == 23; });
    EXPECT_FALSE(game.Shows("comics_character/hello"));
    // Runs of one name, 23 in all: 5 + 1 completed before the greeting, 17 from then on.
    const std::pair<const char*, int> cycle[] = {{"idle", 5}, {"idle2", 1},   {"in_jump", 1}, {"jump", 4},
                                                 {"idle", 7}, {"in_clap", 1}, {"clap", 3},    {"idle", 1}};
    for (const auto& [name, times] : cycle) expected.insert(expected.end(), times, name);
    EXPECT_EQ(played, expected);

    game.Tap("Estate/comics_character");
    // The cap of 200 taps ends the loop should the comic never close.
    for (int taps = 0; game.Shows("Comics") && taps < 200; ++taps) game.TapWhenReady("Comics/tap_zone");
    game.WaitForServer();
    EXPECT_THAT(game.StoredPlayer().comics_seen, testing::ElementsAre(1));
    EXPECT_FALSE(game.Shows("comics_character")) << "the second story waits for level 6 to be won";
    game.Restart();
    game.TapWhenReady("Main/estate");
    EXPECT_FALSE(game.Shows("comics_character"));
    // Level 7 means level 6 is won, which brings the second story.
    game.EditPlayer([](auto& player) { player.level = 7; });
    EXPECT_TRUE(game.Shows("comics_character"));
}

}  // namespace
}  // namespace keeneye
