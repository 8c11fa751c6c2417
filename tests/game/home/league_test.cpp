/*
 * Checks the league screen and the popup that closes a season, from ranking and countdown to
 * rewards and texts. The helpers put a player into a league, invent rivals and let a season run
 * out, after which a restart brings up the popup. Some tests change the stored player and so go
 * through the server, while others write straight into the loaded profile to get exact scores.
 * Since a new profile can replace such values, they are set shortly before the screen that reads
 * them is opened.
 */
#include <gmock/gmock.h>

#include "engine/widgets/label.h"
#include "game/data/content.h"
#include "game/home/main/home_news.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// The lambda copies id and medals, as both parameters are gone once this function has returned the
// setup that holds it.
GameSetup InLeague(int id, int medals) {
    return PlayerAtLevel(8).With([=](backend::Player& player) {
        player.season.league_id = id;
        player.medals = medals;
    });
}

std::vector<LeagueBot> Rivals(const std::vector<int>& scores) {
    std::vector<LeagueBot> rivals;
    for (const int score : scores) {
        rivals.emplace_back().Score = score;
        // The size is taken after the new rival was added, so numbering starts at R1: scores {10,
        // 30} give R1 with 10 and R2 with 30.
        rivals.back().Nickname = Format("R{0}", std::ssize(rivals));
    }
    return rivals;
}

std::vector<std::string> Texts(const GameDriver& game, std::string_view path) {
    std::vector<std::string> texts;
    // The label is used unchecked, so path must match nodes that carry a Label themselves, not
    // ones that merely contain it.
    for (const Node* node : game.FindAll(path)) texts.push_back(node->Get<Label>()->Text);
    return texts;
}

// An end of 1 lies far in the past. The restart is needed for the game to load the stored player
// again and find the season over.
void EndSeason(GameDriver& game) {
    game.EditPlayer([](backend::Player& player) { player.season.ends_at = 1; });
    game.Restart();
}

TEST(LeagueScreen, RanksThePlayerBelowEqualRivalsAndCountsTheSeasonDown) {
    GameDriver game{InLeague(1, 30)};
    CurrentLeague& season = *Entry::Content().Profile.League.Current;
    // With 30 medals the player ties with R2 and R4. Sorted by score this gives R3 (50), R2, R4,
    // the player, R1 (10): tied rivals keep their order and the player comes after them, in place
    // 4.
    season.Rivals = Rivals({10, 30, 50, 30});
    // 61 seconds show as one minute. After 2.1 seconds less than a minute is left, and the timer
    // rounds down to zero.
    season.SeconsToEnd = 61;
    // Without a nickname the player's own row reads "You".
    Entry::Content().Profile.Nickname.clear();
    game.TapWhenReady("Main/league");
    EXPECT_EQ(game.TextOf("League/league_title"), "League 1");
    EXPECT_THAT(Texts(game, "League/table/nickname"), ElementsAre("R3", "R2", "R4", "You", "R1"));
    EXPECT_THAT(Texts(game, "League/table/bonus/value"), ElementsAre("+ 2", "+ 1", "+ 1", "+ 0", "+ 0"));
    EXPECT_EQ(game.TextOf("League/own_row/place"), "4");
    EXPECT_EQ(game.TextOf("League/timer"), "00h01m");
    game.Advance(2.1s);
    EXPECT_EQ(game.TextOf("League/timer"), "00h00m");

    game.Tap("League/help");
    // The help lies over the screen and blocks its close button until a tap elsewhere dismisses
    // it.
    EXPECT_FALSE(game.CanTap("League/close"));
    game.TapAt({0, 0});
    game.Tap("League/close");
    game.WaitUntil([&] { return game.CanTap("Main/play"); });
}

TEST(LeagueScreen, ShowsTheLadderAndBringsThePlayersRowIntoView) {
    GameDriver game{InLeague(3, 0)};
    // With no item left that opens in league 5, that league has nothing to announce, while league
    // 4 still shows what it opens.
    std::erase_if(Entry::Content().Vanity, [](const VanityData& item) { return item.LeagueToOpen == 5; });
    game.TapWhenReady("Main/league");
    for (const char* shown :
         {"league_2/past", "league_3/current", "league_4/locked", "league_4/lock", "league_4/opens"}) {
        EXPECT_TRUE(game.Shows(shown)) << shown;
    }
    for (const char* hidden : {"league_3/lock", "league_5/opens", "League/table/bonus"}) {
        EXPECT_FALSE(game.Shows(hidden)) << hidden;
    }
    // Zero medals put the player in place 15, far down the table, yet the row can be tapped
    // without scrolling first.
    EXPECT_EQ(game.TextOf("League/own_row/place"), "15");
    EXPECT_TRUE(game.CanTap("League/own_row"));
}

TEST(LeagueChange, APromotionIsShownOnceWithItsRewards) {
    GameDriver game{InLeague(2, 9000)};
    EndSeason(game);
    EXPECT_EQ(game.TextOf("LeagueChange/description"), "You finished in place 1 and move up to league 3!");
    EXPECT_EQ(game.TextOf("LeagueChange/own_row/score"), "9000");
    // The first confirm replaces the table with the rewards, the second closes the popup.
    game.TapWhenReady("LeagueChange/confirm");
    EXPECT_FALSE(game.Shows("LeagueChange/table"));
    EXPECT_EQ(game.TextOf("vanity_reward/name"), "Garage");
    EXPECT_EQ(game.TextOf("stars_reward/count"), "3");
    game.Tap("LeagueChange/confirm");
    EXPECT_FALSE(game.Shows("LeagueChange"));

    // The notices sent on closing must reach the server before the restart, or the profile loaded
    // next could still offer the same popup.
    game.WaitForServer();
    game.Restart();
    EXPECT_FALSE(game.Shows("LeagueChange"));
}

TEST(LeagueChange, IsShownAndPaidOnceWhileTheAnswersAreSlow) {
    GameDriver game{InLeague(2, 9000)};
    const std::string_view notices[] = {"/api/take_reward/", "/api/show_change_league_popup/"};
    // Holding both answers keeps the profile in its old state, so the client itself has to
    // remember what it has already shown and claimed.
    for (const std::string_view notice : notices)
        game.platform.http.Intercept(std::string(notice), platform::Reply::Held());
    EndSeason(game);
    game.TapWhenReady("LeagueChange/confirm");
    game.Tap("LeagueChange/confirm");
    // Back on the main screen, whose profile still offers the reward and the season.
    game.TapWhenReady("Main/league");
    game.TapWhenReady("League/close");
    game.Advance(1s);
    EXPECT_FALSE(game.Shows("LeagueChange"));

    // Interception ends before the held answers are let go, so that requests made from then on are
    // answered normally.
    for (const std::string_view notice : notices) game.platform.http.Restore(notice);
    game.platform.http.Release();
    game.WaitForServer();
    EXPECT_EQ(game.platform.http.Requests("/api/take_reward/").size(), 1);
    EXPECT_EQ(game.platform.http.Requests("/api/show_change_league_popup/").size(), 1);
    EXPECT_TRUE(game.StoredPlayer().rewards.empty());
}

TEST(LeagueChange, TheWinnerOfTheHighestLeagueHasFallenShortOfNothing) {
    GameDriver game{InLeague(10, 900000)};
    EndSeason(game);
    EXPECT_EQ(game.TextOf("LeagueChange/description"), "You finished in place 1 of the highest league!");
}

TEST(LeagueChange, AFailedSeasonTellsTheGapToTheFourthRivalOrToTheLastThereIs) {
    GameDriver game{InLeague(2, 15)};
    EndSeason(game);
    game.WaitUntil([&] { return game.CanTap("LeagueChange/own_row"); });
    game.Tap("LeagueChange/confirm");
    EXPECT_FALSE(game.Shows("LeagueChange"));

    // The gap is measured from 15 to the fourth best rival: the first list sorts to 50, 40, 30,
    // 20, 10, and 20 - 15 = 5. With two rivals the last one counts, 40 - 15 = 25, and with none no
    // number follows the colon.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{10, 50, 20, 40, 30}, ": 5"}, {{40, 50}, ": 25"}, {{}, ": "}};
    for (const auto& [scores, ending] : cases) {
        // Lets the requests of the previous round finish before the profile is overwritten for
        // this one.
        game.WaitForServer();
        Entry::Content().Profile.League.Previous = PreviousLeague{.Score = 15, .Place = 5, .Rivals = Rivals(scores)};
        ShowChangeLeaguePopup();
        EXPECT_THAT(game.TextOf("LeagueChange/description"), EndsWith(ending));
        game.TapWhenReady("LeagueChange/confirm");
    }
}

}  // namespace
}  // namespace keeneye
