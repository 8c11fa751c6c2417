/*
 * Plays matches in every mode from the start to the way home, and then the ways in which one ends
 * early or does not start. A start leads from the server's answer over an intro to the first
 * round, and each round leads over a result or bracket to the next one or to the final result; the
 * tests step in at these points through the fixture. Again and again they check that neither a
 * lock nor the loading overlay is left on the screen, since either would keep the player from
 * acting.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/match/match_fixture.h"
#include "game/match/way_home.h"
#include "game/ui/ui_loading_screen.h"
#include "game/ui/ui_manager.h"
#include "support/fake_services.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using enum LevelType;
using platform::Reply;
using testing::ElementsAre;

using DuelRules = MatchFixture;
using DropoutRules = MatchFixture;
using ChampionshipRules = MatchFixture;
using MatchEnd = MatchFixture;

// Both have to be gone: the lock stops input, and the overlay covers the screen.
bool IsScreenFree() {
    return !Entry::UI().IsLocked() && !Entry::UI().Loadscreen().IsShown();
}

TEST_F(DuelRules, RunsFromItsIntroToTheResultAndHome) {
    Profile().Girls = {{.Id = Entry::Content().Girls.at(1).Id, .Progress = 2}};
    SetLevel(Default, {2});
    ShowOverlay(sorting::kLoadingOverlay);  // As after a won championship.
    Entry::Game().StartGame();
    // A second start while the first is under way, and a third during the round, must change
    // nothing: a single request is sent in total.
    Entry::Game().StartGame();
    WaitFor("Duel");
    EXPECT_EQ(Popup("Duel").Data<UIDuelPopupData>().Opponent.Nickname, "Rival1");
    // The intro has to lie above the overlay, which is still up at this moment.
    EXPECT_LT(Entry::UI().Loadscreen().Root().SortingOrder, At("Duel").SortingOrder);

    WaitForRound(1);
    Entry::Game().StartGame();
    EXPECT_EQ(Sent("start_match").size(), 1u);
    EXPECT_EQ(User(1).Nickname, "Rival1");
    EXPECT_TRUE(IsScreenFree());
    // No sleep timeout is set during a match; coming home brings back 120 seconds.
    EXPECT_EQ(platform.device.sleepTimeouts.back(), std::nullopt);

    // Two pictures of five differences make ten finds, so one is left. The tenth completes the
    // round, but its result waits for as long as the window reports running animations.
    PlayerFinds(9);
    Window().animating = true;
    PlayerFinds(1);
    Advance(3s);
    EXPECT_FALSE(Shows("RoundResult"));
    Window().animating = false;
    WaitFor("RoundResult");
    const auto conditions = Popup("RoundResult").Data<RoundResultPopupData>();
    EXPECT_EQ(conditions.Title + " " + conditions.RoundProgress, "duel_label 1/1");
    EXPECT_EQ(conditions.Differences, 10);

    // Raised during the match to show that the result compares with the progress noted at the
    // start, which was 2.
    Profile().Girls[0].Progress = 3;
    WaitFor("GameResult");
    const auto result = Popup("GameResult").Data<UIGameResultPopupData>();
    EXPECT_TRUE(result.IsWin);
    EXPECT_EQ(result.GirlData.Id, Profile().Girls[0].Id);
    EXPECT_EQ(result.GirlProgressAtStart, 2);
    EXPECT_TRUE(IsScreenFree());
    EXPECT_FALSE(Entry::Game().IsActive());

    Popup("GameResult").OnCancel();
    WaitForHome();
    EXPECT_EQ(platform.device.sleepTimeouts.back(), 120s);
}

TEST_F(DuelRules, TheFirstLevelIsPlayedAloneAndItsLaterRoundsAreUncovered) {
    SetLevel(Default, {1, 1}, 1);
    // The second round in the list now has order 0 and the first has 1. Rounds are played by order
    // and not by place in the list, so round 0 comes first and is not the last.
    level->Rounds[1].Order = 0;
    Entry::Game().StartGame();
    WaitForRound(0);
    EXPECT_THAT(Ids(Match().Users()), ElementsAre(0));
    EXPECT_FALSE(Round().IsLast());

    PlayerFinds(5);
    WaitForRound(1);
    // With no opponent there is nothing to compare, so the next round follows without a result.
    EXPECT_FALSE(Shows("RoundResult"));
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(DropoutRules, ShedsAnOpponentEachRoundAndAnnouncesTheNextRoundsOwnConditions) {
    SetLevel(Dropout, {1, 2, 1});
    Entry::Game().StartGame();
    // The running match has to keep to the level it began with, even though the profile now holds
    // another copy.
    Profile().Levels = {std::make_shared<LevelStaticData>(*level)};  // As any answer with a profile does.
    WaitForRound(1);
    EXPECT_EQ(User(2).Nickname, "Rival2");
    // One find puts bot 2 ahead of bot 1, who has none and drops out. Three users become two and
    // then one, so the player is alone in round 3.
    BotFinds(2, 1);
    PlayerFinds(5);

    WaitUntil([&] { return Round().Order() == 2; });
    EXPECT_EQ(Get<FakeRoundResult>("RoundResult").nextRound.RoundProgress, "2/3");
    // These are the conditions of round 2, with its two pictures, not those of the round just
    // played.
    EXPECT_EQ(Get<FakeRoundResult>("RoundResult").nextRound.PicturesCount, 2);
    WaitForRound(2);
    EXPECT_THAT(Ids(Round().Users()), ElementsAre(0, 2));
    EXPECT_TRUE(IsScreenFree()) << "No clock runs behind the overlay";
    PlayerFinds(10);

    WaitForRound(3);
    EXPECT_THAT(Ids(Round().Users()), ElementsAre(0));
    PlayerFinds(5);
    WaitFor("GameResult");
    EXPECT_EQ(Match().WinnerID(), 0);
    EXPECT_EQ(Match().PicturesFinished(), 4);
}

TEST_F(DropoutRules, EndsForThePlayerWhoDropsOut) {
    Start(Dropout, {1, 1, 1});
    BotFinds(1, 1);
    Entry::Game().OpenHint();
    // The first hint costs 10 of the 100 coins; with none left, the second opens the shop. The
    // round then has to end although the shop is open.
    Profile().Coins = 0;
    Advance(0.5s);
    Entry::Game().OpenHint();
    ASSERT_TRUE(Shows("Shop"));
    BotFinds(2, 5);

    WaitFor("RoundResult", 1s);
    WaitFor("GameResult");
    // The player has no finds and is the one to drop out, so no further round is played and the
    // leading bot 2 wins.
    EXPECT_EQ(Round().Order(), 1);
    EXPECT_EQ(Match().WinnerID(), 2);
}

TEST_F(ChampionshipRules, MeetsEachRoundsOpponentAndShowsTheChampionsBracket) {
    // Round 3 of an earlier championship must be gone when a new one starts.
    Entry::DynamicData().PastWinners[3][0].Nickname = "Left over";
    SetRivals(2);
    Start(Tournament, {1, 1, 1});
    EXPECT_FALSE(Entry::DynamicData().PastWinners.contains(3));
    std::set<std::string> names;
    for (const auto& [slot, entrant] : Entry::DynamicData().PastWinners[0]) names.insert(entrant.Nickname);
    // The server names only two rivals. As a set drops repeats, this size proves that all names
    // differ, the made-up ones included.
    EXPECT_EQ(std::ssize(names), kBracketPlaces) << "Missing rivals are made up";
    EXPECT_FALSE(names.contains(""));

    for (const int round : {1, 2, 3}) {
        WaitForRound(round);
        EXPECT_TRUE(IsScreenFree()) << "No clock runs behind the overlay";
        // The opponent keeps the id 1 in every round, but takes the name of that round's entry,
        // counted from 0.
        EXPECT_EQ(User(1).Nickname, level->Opponents[round - 1].Nickname);
        PlayerFinds(5);
        WaitFor("Bracket");
        // The bracket already announces the next round: 2 after the first, and 4 after the third
        // and last.
        EXPECT_EQ(Popup("Bracket").Data<UIChampionshipPopupData>().Round, round + 1);
    }
    WaitFor("GameResult");
    EXPECT_TRUE(Entry::DynamicData().PastWinners.empty());
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(ChampionshipRules, ALostRoundGoesStraightToTheResult) {
    Start(Tournament, {1, 1, 1});
    BotFinds(1, 5);
    WaitFor("RoundResult");
    // The end of the round takes one second. A bracket would add another and exceed 1.5, so this
    // limit shows that none comes between.
    WaitFor("GameResult", 1.5s);
    EXPECT_FALSE(Popup("GameResult").Data<UIGameResultPopupData>().IsWin);
}

TEST_F(MatchEnd, LeavingOrAbortingStopsEverySessionAndTimer) {
    const Action endings[] = {[] { Entry::Game().ForceGameComplete(kNobody); }, [] { Entry::Game().Abort(); }};
    // Gives the bots a pace, so that any session still running would make finds during the 20
    // seconds below, and its timer would fall below 60.
    Balance().BotDifficultyTime = {1, 1};
    for (const Action& end : endings) {
        Start(Dropout, {2, 1, 1});
        end();
        EXPECT_FALSE(Entry::Game().IsActive());
        Advance(20s);
        EXPECT_TRUE(Match().Completed());
        for (const GameUser* user : Match().Users()) {
            EXPECT_EQ(user->Session().TimerValue(), 60);
            EXPECT_EQ(user->DifferencesFoundedTotalForCurrentRound(), 0);
        }
        // The count adds up over both endings: leaving sends one report, and aborting must not add
        // a second.
        EXPECT_EQ(Sent("complete_match").size(), 1u) << "Only the match that was left is reported";
    }
}

TEST_F(MatchEnd, TheNextMatchWaitsForTheAnswerThatNamesItsLevel) {
    Start(Default, {1});
    platform.http.Intercept(
        "/api/complete_match/",
        {.kind = Reply::Kind::Canned, .response = {.status = 200, .body = R"({"status": 0})"}, .held = true});
    Entry::Game().ForceGameComplete(kNobody);
    WaitForHome();
    // The player asks for a match while the last report is still unanswered. The start has to
    // wait, or it would play level 5 again.
    Entry::Game().StartGame();
    Advance(12s);
    // Changes the level just before the answer is let through, in place of an answer that names
    // the next one.
    SetLevel(Default, {1}, 6);
    platform.http.Release();
    WaitForRound(1);
    EXPECT_EQ(Match().Data().Id, 6);
}

TEST_F(MatchEnd, FiveMinutesAwayAbortsTheMatchAndReloads) {
    Start(Default, {1});
    // Moves the clock without running frames, as time passes for a game in the background.
    const auto stayAway = [&](Seconds span) {
        SetFocus(false);
        platform.clock.Advance(span);
        SetFocus(true);
    };
    // One second short of the limit, so the match goes on.
    stayAway(299s);
    // Focus returns again without having been lost, so these 400 seconds must not count as time
    // away.
    platform.clock.Advance(400s);
    SetFocus(true);
    EXPECT_TRUE(Entry::Game().IsActive()) << "No loss of focus came before that";

    // Reloading needs a full profile, which the canned answer does not have.
    platform.http.Restore("/api/");
    stayAway(300s);
    EXPECT_FALSE(Entry::Game().IsActive());
    EXPECT_FALSE(Entry::IsGameLoaded());
    WaitUntil(Entry::IsGameLoaded);
    EXPECT_FALSE(Entry::Game().IsBusy());
    EXPECT_TRUE(Sent("complete_match").empty());
}

/// Starts as an instant next match does: under the overlay.
struct MatchStart : MatchFixture {
    MatchStart() {
        SetLevel(Default, {1});
        Entry::Game().OnStartCancelled.Subscribe(_listener, [this] { ++_cancellations; });
    }

    // Sets the counter back, so each start in a test is checked for exactly one cancellation.
    void Begin() {
        _cancellations = 0;
        ShowOverlay(sorting::kLoadingOverlay);
        Entry::Game().StartGame();
    }

    void BeginDuringWait() {
        Balance().TimeBetweenMatches = 600;
        // The last match ended just now, so the whole wait of 600 seconds lies ahead. Cutting the
        // time to whole seconds can shift it by up to one.
        Profile().LastMatchTime = static_cast<std::int64_t>(Profile().UtcNow().time_since_epoch() / 1s);
        Begin();
        EXPECT_TRUE(IsScreenFree());
        EXPECT_NEAR(Popup("Wait").Data<UIWaitPopupData>().WaitTime, 600, 1);
    }

    // A cancelled start has to end completely: the game is no longer busy, listeners are told
    // once, and the screen is free with no intro on it.
    void ExpectCancelled() {
        WaitUntil([] { return !Entry::Game().IsBusy(); }, 1s);
        EXPECT_EQ(_cancellations, 1);
        EXPECT_TRUE(IsScreenFree());
        EXPECT_FALSE(Shows("Duel"));
    }

private:
    Object _listener;
    int _cancellations = 0;
};

TEST_F(MatchStart, IsCancelledByADeclinedUnaffordableOrFailedResetOfTheWait) {
    BeginDuringWait();
    Popup("Wait").OnCancel();
    ExpectCancelled();

    // One coin less than the 30 that a reset costs, so confirming leads to the shop.
    Profile().Coins = 29;
    Profile().HasFreeTimerReset = false;
    BeginDuringWait();
    Popup("Wait").OnConfirm();
    ExpectCancelled();
    Popup("Shop").OnCancel();

    Profile().HasFreeTimerReset = true;
    // The server turns down the first reset only; the next one is accepted.
    platform.http.Intercept("/api/reset_lose_timer/", Reply::With(200, R"({"status": 1})"), 1);
    BeginDuringWait();
    Popup("Wait").OnConfirm();
    ExpectCancelled();
    TapWhenReady("Inform/confirm");
    EXPECT_TRUE(Sent("start_match").empty());

    // A refused reset must not use up the free one: the player still has 29 coins and could not
    // pay for this attempt.
    BeginDuringWait();
    Popup("Wait").OnConfirm();
    WaitForRound(1);
}

TEST_F(MatchStart, IsCancelledWithAMessageWhenTheServerCannotBeReached) {
    platform.device.reachable = false;
    Begin();
    ExpectCancelled();
    TapWhenReady("Inform/confirm");
}

TEST_F(MatchStart, IsRefusedForALevelThatCannotBePlayed) {
    // Each entry pairs a part of the expected error with the change that causes it. The repeated
    // picture is why the level below has two.
    const std::pair<const char*, Action> faults[] = {
        {"it has no rounds", [&] { level->Rounds.clear(); }},
        {"round 1 has no pictures", [&] { level->Rounds[0].Pictures.clear(); }},
        {"round 1 repeats", [&] { level->Rounds[0].Pictures[1] = level->Rounds[0].Pictures[0]; }},
        {"This mode wasn't registered yet!", [&] { level->Type = static_cast<LevelType>(3); }},
        {"no level to play", [&] { Profile().Levels.clear(); }},
    };
    for (const auto& [reason, spoil] : faults) {
        // A fresh level for each fault, so that none carries over into the next.
        SetLevel(Default, {2});
        spoil();
        ExpectError(reason);
        Begin();
        ExpectCancelled();
    }
    EXPECT_TRUE(Sent("start_match").empty());
}

TEST_F(MatchStart, LeadsHomeWhenAPictureCannotBeBuilt) {
    SetLevel(Tournament, {1});
    Begin();
    WaitFor("Match");
    // The flag belongs to the window, so it can be set only once that exists. The intro still has
    // to pass before the pictures are built, which leaves time for it.
    Window().picturesAreBroken = true;
    ExpectError("The picture is broken");
    WaitForHome();
    EXPECT_TRUE(Match().Completed());
}

TEST_F(MatchStart, GivesUpOnPacksAfterAMinute) {
    level->Rounds[0].Pictures[0].ResourceID = "never_comes";
    for (const char* error : {"never_comes", "Can't load level with ID 5", "Gave up"}) ExpectError(error);
    Begin();
    Advance(15s);
    // Packs may take a while, so the first 15 seconds pass without an error about the level. After
    // 60 seconds the start is still trying, and by 62 it has given up with a message.
    EXPECT_EQ(platform.console.Count("Can't load level"), 0);
    Advance(45s);
    EXPECT_TRUE(Entry::Game().IsBusy());
    Advance(2s);
    EXPECT_FALSE(Entry::Game().IsBusy());
    TapWhenReady("Inform/confirm");
}

}  // namespace
}  // namespace keeneye
