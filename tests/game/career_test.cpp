// Two days in the life of one player, from the first start to the second room, on the shipped rules. Nothing but taps
// and the clock moves it on. The diary that it prints shows the pace of the game.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/storage/player_record.h"
#include "engine/skeleton/skeleton.h"
#include "game/match/gameplay_manager.h"
#include "support/errands.h"
#include "support/pupil.h"

namespace keeneye {
namespace {

using backend::Player;
using testing::ElementsAre;

/// A fair player, who beats the rivals without outclassing them.
constexpr Seconds kSearchTime = 6s;
constexpr Seconds kReadingTime = 3s;

// One long playthrough cut into chapters. Each starts from the account, the level and the screen
// that the one before left behind, so they cannot be reordered or run alone.
class Career : public testing::Test {
protected:
    // Ten frames to a second of game time keep the number of steps down over so long a run.
    Career() { game.frameTime = 0.1s; }

    /// Comes home, where the screen has to agree with the server, and answers the coins gained since the last entry.
    int Note(std::string_view event) {
        // Must come first, as the labels compared below belong to the home screen.
        errands::ComeHome(game);
        // Swaps in the stored player and keeps the old coins. The gain therefore covers everything
        // since the last Note: 100 then and 140 now give 40, whatever the label says.
        const int coinsBefore = std::exchange(account, game.StoredPlayer()).coins;
        EXPECT_EQ(game.TextOf("Main/coins"), std::to_string(account.coins)) << event;
        EXPECT_EQ(game.TextOf("Main/stars"), std::to_string(account.stars)) << event;
        fmt::print("{:5.1f} min  level {:2}  {:3} coins ({:+4})  {:2} stars  {:4} medals  box {:3}  tree {:2}  {}\n",
                   game.platform.clock.SinceStartup() / 1min, account.level, account.coins, account.coins - coinsBefore,
                   account.stars, account.medals, account.box_coins, account.tree_gold, event);
        return account.coins - coinsBefore;
    }

    /// `opening` is the popup that the level's mode begins with.
    void Win(std::string_view opening) {
        game.Tap("Main/play");
        game.WaitFor(opening);
        player.WinMatch();
        game.WaitFor("GameResult");
        // The title is read only after this pause, and the close button is tapped once it can be.
        game.Advance(kReadingTime);
        EXPECT_EQ(game.TextOf("GameResult/title"), "You won!");
        game.TapWhenReady("GameResult/close");
    }

    void LearnTheGame() {
        Pupil{game, kSearchTime}.Finish();
        Note("the tutorial");
        EXPECT_THAT(account.tutorial_steps, ElementsAre(100, 105, 115, 180));
        EXPECT_EQ(account.level, 2);

        errands::WatchStory(game);
        Note("a story");
        EXPECT_THAT(account.comics_seen, ElementsAre(1));
    }

    void FinishTheFirstQuest() {
        Win("Duel");
        // Books the duel's coins, so that the 40 below are those of the dropout and the quest
        // alone.
        Note("a duel");
        Win("Dropout");
        game.WaitFor("Quests/balance");
        EXPECT_EQ(Note("a dropout, and the day's quest"), 40);
        EXPECT_TRUE(account.quest.finished);
    }

    void LoseAndWait() {
        player.StartMatch();
        player.LetRivalsWin();
        game.TapWhenReady("GameResult/retry");
        Note("a lost duel");
        // The tutorial led to level 2, and the two wins to 4. A defeat takes nothing away.
        EXPECT_EQ(account.level, 4);

        // After a defeat, play leads to a wait instead of a match. Sitting it out costs no coins,
        // and the win that follows makes level 5, where the leagues open.
        game.Tap("Main/play");
        game.WaitFor("Wait");
        game.WaitUntilGone("Wait");
        EXPECT_EQ(Note("the wait"), 0);
        EXPECT_FALSE(game.Shows("Main/league"));
        Win("Duel");
        Note("a duel, which opens the leagues");
        EXPECT_TRUE(game.CanTap("Main/league"));
    }

    void SpendTheWinnings() {
        errands::BreakMoneybox(game);
        EXPECT_EQ(Note("the moneybox"), 100);
        errands::BuyPresent(game);
        // Negative, since the present is paid for: 20 coins less than at the last entry.
        EXPECT_EQ(Note("a present"), -20);
        errands::UpgradeHouse(game);
        Note("a better house");
        EXPECT_EQ(account.estate.at(1).best_grade, 1);
        errands::WatchVideo(game);
        EXPECT_EQ(Note("a video"), 15);
    }

    void ReachTheSecondRoom() {
        Win("FindOpponents");
        Note("a championship");
        // Starting from level 6, these four wins lead to 10. The first room is checked before each
        // of them, so the second can open only with the last.
        for (const char* opening : {"Duel", "Dropout", "Duel", "Duel"}) {
            EXPECT_TRUE(game.Shows("room_1"));
            Win(opening);
            // Wrapped in a string because two char pointers would be compared by address.
            Note(opening == std::string("Duel") ? "a duel" : "a dropout");
        }
        EXPECT_TRUE(game.Shows("room_2/girl_3"));
    }

    void RestartWithEverythingKept() {
        // Taken before the next Note replaces the account. Comparing the encoded records covers
        // all that the encoding holds, without naming fields.
        const std::string record = backend::EncodePlayer(account);
        game.Restart();
        Note("a restart");
        EXPECT_EQ(backend::EncodePlayer(account), record);
        EXPECT_EQ(game.TextOf("Main/level"), "10");
        EXPECT_TRUE(game.Shows("room_2/girl_3"));
        // The present and the girl's looks in the first room must have survived the restart as
        // well.
        game.Tap("Main/previous_room");
        EXPECT_TRUE(game.Shows("room_1/present_1"));
        EXPECT_EQ(game.Get<Skeleton>("room_1/girl_2").SkinName(), "S_6");
    }

    void ComeBackTheNextDay() {
        // Quits before the clock moves, so the day passes while the game is closed and the new day
        // has to be noticed at launch.
        game.Quit();
        game.platform.clock.SetUtcNow(game.platform.clock.UtcNow() + 24h);
        game.Launch();
        game.WaitFor("LeagueChange");
        EXPECT_THAT(game.TextOf("LeagueChange/description"), testing::HasSubstr("move up to league 2"));
        const int coins = Note("a new day, and the season's end");
        EXPECT_GT(coins, 20) << "the second daily bonus, and the league's prize";
        EXPECT_EQ(account.medals, 0);
        game.Tap("Main/quests");
        EXPECT_TRUE(game.Shows("day_1/completed") && game.Shows("day_2/current"));
        game.Tap("Quests/close");
    }

    void WalkAwayFromAMatch() {
        player.StartMatch();
        player.Find(2);
        // Focus is lost in the middle of a match. Coming back after 300 s goes through the splash
        // screen, and the match is dropped without a reward.
        game.SetFocus(false);
        game.platform.clock.Advance(300s);
        game.SetFocus(true);
        EXPECT_TRUE(game.Shows("Splash"));
        game.FinishLoading();
        EXPECT_FALSE(Entry::Game().IsBusy());
        EXPECT_EQ(Note("five minutes away from a match"), 0);

        // The abandoned match left the level at 10, so the same championship opens again; winning
        // it makes 11.
        Win("FindOpponents");
        Note("that championship again");
        EXPECT_EQ(account.level, 11);
    }

    GameDriver game{NewPlayer()};
    // Holds on to the driver, so it is declared after it.
    MatchPlayer player{game, kSearchTime};
    /// As of the last entry in the diary.
    Player account;
};

// The order of the calls is the order of the story.
TEST_F(Career, LeadsFromTheFirstStartToTheSecondRoom) {
    LearnTheGame();
    FinishTheFirstQuest();
    LoseAndWait();
    SpendTheWinnings();
    ReachTheSecondRoom();
    RestartWithEverythingKept();
    ComeBackTheNextDay();
    WalkAwayFromAMatch();
}

}  // namespace
}  // namespace keeneye
