/*
 * Checks the rules that decide a round: medals for time left, penalties for misses, pauses, the
 * thinking of bots, and who wins, drops out or is offered a way on. Tests set the balance first,
 * because the match reads it when it starts, then play for user 0 and for the bots by id. Bots can
 * be moved by hand with BotFinds or left to think while time advances, and the tests on timing
 * rely on the second. Each session keeps its own timer and its own reasons for being paused, and
 * much of what is checked here is that lifting one reason leaves the others in force.
 */
#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/match/match_fixture.h"
#include "game/match/sessions/user_logic.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/storage.h"
#include "support/fake_services.h"

namespace keeneye {
namespace {

using enum LevelType;
using testing::ElementsAre;

using ScoringRules = MatchFixture;
using MissRules = MatchFixture;
using Sessions = MatchFixture;
using Bots = MatchFixture;
using RoundDecision = MatchFixture;

TEST_F(ScoringRules, WholeSecondsLeftBecomeMedalsAndARareMatchMultipliesThem) {
    Start(Default, {3});
    // The fraction is dropped: ten seconds are gone and 50 remain, at 3 medals each.
    Advance(10.2s);
    PlayerFinds(5);
    EXPECT_EQ(User(0).TotalScore(), 3 * 50);
    EXPECT_EQ(Get<FakeRow>("row0").score, 0) << "The window shows the player's medals when they have flown in";

    // The mark is read when a picture is completed, so the bot's picture is worth 300 while the
    // player's 150 stands.
    level->IsRare = true;
    BotFinds(1, 5);
    EXPECT_EQ(Get<FakeRow>("row1").score, 3 * 50 * 2);

    PlayerFinds(3);
    // One picture of three is done, and three finds of five fill 0.6 of the next share, which is
    // 0.01 wider than a third: 0.333 + 0.343 * 0.6 = 0.539.
    EXPECT_FLOAT_EQ(Round().Progress(), 1 / 3.f + (1 / 3.f + 0.01f) * 0.6f);

    Advance(70s);
    PlayerFinds(2);
    EXPECT_EQ(User(0).TotalScore(), 3 * 50) << "The timer stops at zero";
}

TEST_F(ScoringRules, AbsurdNumbersFromTheServerDoNotOverflow) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    // Time and coefficient are both the largest int, so their product does not fit in one. Two
    // pictures make the sum of the scores large as well.
    Balance().TimesByDifficulty = {kHuge};
    Balance().TimeToMedalConvertationCoefficient = kHuge;
    Start(Default, {2});
    PlayerFinds(10);
    EXPECT_GT(User(0).TotalScore(), 0);
}

TEST_F(MissRules, EveryThirdInARowCostsAWarningUntilThePictureIsFinished) {
    Start(Default, {2});
    PlayerMisses(2);
    // The find ends the run, so the two misses before it and the two after it make no third.
    PlayerFinds(1);
    PlayerMisses(2);
    EXPECT_EQ(Window().penalties, 0);

    // Two misses and seven more make a run of nine, hence three penalties and no warnings left.
    PlayerMisses(7);
    EXPECT_EQ(Window().penalties, 3);
    EXPECT_EQ(Round().MissclickWarningsLeft(), 0);
    Window().payFine();
    PlayerMisses(3);
    EXPECT_EQ(Round().MissclickWarningsLeft(), -1);
    EXPECT_EQ(Round().PenaltyUsed(), 1);
    // Every miss has vibrated: 2 + 2 + 7 + 3 = 14.
    EXPECT_EQ(platform.device.vibrations, 14);

    // With the find made earlier this completes the picture, which restores the three warnings.
    PlayerFinds(4);
    EXPECT_EQ(Round().MissclickWarningsLeft(), 3);
    Entry::Preferences().SetInt("vibration", 0);
    PlayerMisses(1);
    EXPECT_EQ(platform.device.vibrations, 14);
}

TEST_F(Sessions, IdlingIsReportedOncePerStretchAndNotWhileAnyPauseLasts) {
    Start(Default, {1});
    // Thirty seconds without a find are one stretch and give one report, not one for every ten
    // seconds.
    Advance(30s);
    EXPECT_EQ(Window().lags, 1);

    PlayerFinds(1);
    AbstractUserSession& session = User(0).Session();
    session.Pause(PauseReason::Offer);
    // Pausing twice for the same reason does not nest: a single Continue lifts it below, and only
    // the cover still holds the session.
    session.Pause(PauseReason::Offer);
    session.Pause(PauseReason::Cover);
    Advance(10s);
    session.Continue(PauseReason::Offer);
    Advance(10s);
    EXPECT_TRUE(session.IsPaused());
    EXPECT_EQ(session.TimerValue(), 30);
    session.Continue(PauseReason::Cover);
    // Idle time starts again from the find and stands still during the pauses, so the next report
    // is due ten seconds of play later.
    Advance(9s);
    EXPECT_EQ(Window().lags, 1);
    Advance(1s);
    EXPECT_EQ(Window().lags, 2);
    EXPECT_EQ(session.TimerValue(), 20);
}

TEST_F(Sessions, WhileTheGuideHoldsThePlayNoClockRunsAndNoBotThinks) {
    Balance().BotDifficultyTime = {1, 1};
    Start(Default, {2});
    AbstractUserSession& player = User(0).Session();
    const float timer = player.TimerValue();
    Object guide;
    Entry::Tutorial().Hold(guide);
    Advance(5s);
    // A pause that comes and goes under the hold must not set the clock running when it ends.
    player.Pause(PauseReason::Cover);
    player.Continue(PauseReason::Cover);
    Advance(25s);
    EXPECT_EQ(player.TimerValue(), timer);
    EXPECT_EQ(Bot(1).TimerValue(), timer);
    EXPECT_THAT(Get<FakeRow>("row1").finds, testing::IsEmpty());
    EXPECT_EQ(Window().lags, 0);

    Entry::Tutorial().Release(guide);
    Advance(3s);
    EXPECT_EQ(player.TimerValue(), timer - 3);
    EXPECT_THAT(Get<FakeRow>("row1").finds, testing::Not(testing::IsEmpty()));
}

TEST_F(Sessions, AnObserverThatThrowsDoesNotKeepTheEventFromTheNext) {
    struct Thrower final : Object, ISessionListner {
        int calls = 0;
        void ReceiveDifferenceFounded(const ISessionData&) override {
            throw std::runtime_error(Format("boom {0}", ++calls));
        }
    } first, second;
    Start(Default, {1});
    // The repeated observer is registered once. Twice would make its calls 2 and log "boom 2".
    User(0).Session().AddObserver({first, second, first});
    PlayerFinds(1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(platform.console.Count("about picture finish: boom 1"), 2);
    platform.console.Clear();
}

TEST_F(Sessions, WithoutNetworkTheRoundStandsStillAndTheMessageComesBack) {
    Start(Default, {1});
    platform.device.reachable = false;
    TapWhenReady("Inform/confirm");
    // Lifting another reason must not start the play, since the network still holds it.
    User(0).Session().Continue(PauseReason::Cover);
    Advance(5s);
    EXPECT_TRUE(Bot(1).IsPaused());
    EXPECT_EQ(User(0).Session().TimerValue(), 60);

    platform.device.reachable = true;
    Tap("Inform/confirm");
    Advance(1s);
    EXPECT_FALSE(Shows("Inform"));
    EXPECT_FALSE(Bot(1).IsPaused());
    EXPECT_FALSE(User(0).Session().IsPaused());
}

TEST_F(Bots, TryOnlyPastTheLeastThinkTimeAndSurelyFarPastTheMost) {
    Balance().BotDifficultyTime = {4, 10, 20, 30, 40, 50};
    Start(Default, {1});
    const FakeUserSession::UserLogic logic(Bot(1));
    const auto triesIn200 = [&](float thinkTime) {
        int tries = 0;
        for (int i = 0; i < 200; ++i) tries += logic.CanTryFind(thinkTime);
        return tries;
    };
    EXPECT_EQ(triesIn200(4), 0);
    // About half of the 200 tries succeed here. Chance alone moves such a count by about 7, so a
    // margin of 25 rarely fails.
    EXPECT_NEAR(triesIn200(7.5f), 100, 25);
    EXPECT_EQ(triesIn200(15.5f), 200);
    EXPECT_EQ(logic.GetFoundedDifferenceType(15), DifferenceType::NONE);
    EXPECT_EQ(logic.GetFoundedDifferenceType(76), DifferenceType::HARD);
}

TEST_F(Bots, HurryWhenBehindAndDawdleWhenAhead) {
    Start(Default, {2});
    const FakeUserSession::UserLogic logic(Bot(1));
    PlayerFinds(4);
    // The player stands at 4 while the bot goes from 0 to 8. Three or more behind gives 1.5, two
    // behind 4/3, one behind or level 1, then each find ahead takes off 1/6 down to 0.5.
    for (const float pace : {1.5f, 1.5f, 4 / 3.f, 1.f, 1.f, 5 / 6.f, 2 / 3.f, 0.5f, 0.5f}) {
        EXPECT_FLOAT_EQ(logic.CheckForUserProgress(), pace);
        BotFinds(1, 1);
    }
}

TEST_F(Bots, ThinkAtTheirPaceAndTakeHardThenEasyThenMedium) {
    Balance().BotDifficultyTime = {4, 1};  // Every find takes 4.5 s of thought.
    Start(Default, {2});
    const std::vector<DifferenceType>& finds = Get<FakeRow>("row1").finds;
    const auto timeToNextFind = [&] {
        const Seconds start = Time::Now();
        WaitUntil([&, before = finds.size()] { return finds.size() > before; }, 60s);
        return (Time::Now() - start).count();
    };
    EXPECT_NEAR(timeToNextFind(), 4.5, 0.15);
    EXPECT_NEAR(timeToNextFind(), 4.5 / (5 / 6.), 0.2);
    Bot(1).Timescale = 0.25f;
    // Two finds ahead, the bot works at 2/3 of its pace, so 4.5 s of thought become 6.75, or nine
    // ticks of 0.75. The first has already begun; the other eight last 3 s each at a quarter of
    // the speed.
    EXPECT_NEAR(timeToNextFind(), 0.75 + 8 * 3, 0.2) << "The tick under way keeps its length";

    BotFinds(1, 2);
    using enum DifferenceType;
    EXPECT_THAT(finds, ElementsAre(HARD, HARD, EASY, MEDIUM, MEDIUM));
}

struct LastDifference : MatchFixture {
    /// The last picture of each round has a single, hard difference.
    void StartWithOneHardDifferencePerRound(int winstreak, const std::vector<int>& picturesPerRound = {1, 1}) {
        // Streak, think time and pictures are all set before StartGame. The three seconds at the
        // end let the quick bots reach the held difference.
        Profile().WinstreakCount = winstreak;
        Balance().BotDifficultyTime = {1, 1};
        for (RoundStaticData& round : SetLevel(Tournament, picturesPerRound).Rounds)
            round.Pictures.back().Differences.resize(1);
        Entry::Game().StartGame();
        WaitForRound(1);
        Advance(3s);
    }
};

TEST_F(LastDifference, IsHeldBackForFiveMinutes) {
    StartWithOneHardDifferencePerRound(9);
    // With the three seconds of the start this is 301 s into the round. The hold begins only when
    // the bot meets the difference, so it ends a little after 300.
    Advance(298s);
    EXPECT_FALSE(Round().Completed());
    Advance(2s);
    EXPECT_EQ(Round().WinnerID(), 1);
}

TEST_F(LastDifference, IsTakenAtOnceFromAPlayerOnAStreakOfTen) {
    StartWithOneHardDifferencePerRound(10);
    EXPECT_EQ(Round().WinnerID(), 1);
}

TEST_F(LastDifference, HoldLastsFiveMinutesOfTheMatchRatherThanOfEachRound) {
    StartWithOneHardDifferencePerRound(0);
    Advance(100s);
    PlayerFinds(1);
    WaitForRound(2);
    Advance(10s);
    EXPECT_FALSE(Round().Completed()) << "What is left of the hold holds the next round's last difference";
    // Only 250 s of this round have passed, too few for a hold of its own, but the hold begun in
    // the first round has run out.
    Advance(240s);
    EXPECT_EQ(Round().WinnerID(), 1);
}

TEST_F(LastDifference, TheEndOfAHoldWakesNoBotThatWaitsForTheBeatenPlayer) {
    StartWithOneHardDifferencePerRound(0, {1, 2});
    PlayerFinds(1);
    WaitForRound(2);
    WaitUntil([&] { return Shows("Beaten"); }, 60s);
    // Long enough for the hold to end while the offer is still open.
    Advance(300s);
    EXPECT_TRUE(Bot(1).IsPaused());
    EXPECT_TRUE(Shows("Beaten"));
    EXPECT_FALSE(Round().Completed());
}

TEST_F(LastDifference, TheEndOfAHoldWakesNoBotWhileTheNetworkIsDown) {
    StartWithOneHardDifferencePerRound(0);
    Advance(200s);
    platform.device.reachable = false;
    WaitFor("Inform");
    // The hold runs out during this wait, at about 300 s, while the session is paused for the
    // network.
    Advance(110s);
    EXPECT_TRUE(Bot(1).IsPaused());
    EXPECT_FALSE(Round().Completed()) << "The bot won under the warning";

    platform.device.reachable = true;
    Tap("Inform/confirm");
    Advance(3s);
    EXPECT_EQ(Round().WinnerID(), 1) << "The hold is over once the network is back";
}

TEST_F(RoundDecision, PayingWhenBeatenLeavesThePlayerAloneForThatRoundOnly) {
    Start(Tournament, {3, 1});
    // Puts the player on the second picture, so the bot's first five finds complete one that the
    // player has left and its next five beat the player to the second.
    PlayerFinds(5);
    BotFinds(1, 5);
    EXPECT_FALSE(Shows("Beaten")) << "The player had left that picture";
    BotFinds(1, 5);
    EXPECT_TRUE(User(0).Session().IsPaused());

    Popup("Beaten").OnConfirm();
    EXPECT_FALSE(User(0).Session().IsPaused());
    EXPECT_FALSE(Bot(1).IsActive());
    EXPECT_FALSE(Shows("row1"));

    PlayerFinds(10);
    WaitForRound(2);
    EXPECT_TRUE(Bot(1).IsActive());
    EXPECT_TRUE(Shows("row1"));
}

TEST_F(RoundDecision, APlayerWhoHasJustMadeTheLastFindIsNotBeaten) {
    Start(Default, {2});
    PlayerFinds(4);
    Picture().Find(5);
    BotFinds(1, 5);
    EXPECT_FALSE(Shows("Beaten"));
}

TEST_F(RoundDecision, ABotsLastPictureDecidesTheRoundOnceAndWithoutAnOffer) {
    Start(Default, {1});
    PlayerFinds(4);
    BotFinds(1, 5);
    EXPECT_FALSE(Shows("Beaten"));

    // The round is already decided, so this find is not counted and the hint is not requested.
    Picture().Find(5);
    Entry::Game().OpenHint();
    WaitFor("GameResult");
    EXPECT_EQ(Match().WinnerID(), 1);
    EXPECT_EQ(Match().DifferencesFound(), 4);
    EXPECT_TRUE(Sent("finish_round").empty());
    EXPECT_TRUE(Sent("open_hint").empty());
}

TEST_F(RoundDecision, AnOpenOfferIsWithdrawnWhenTheRoundIsDecided) {
    Start(Dropout, {2, 1, 1});
    BotFinds(1, 5);
    ASSERT_TRUE(Shows("Beaten"));
    // Ten finds complete both pictures, so the second bot wins the round while the offer made
    // because of the first is still open.
    BotFinds(2, 10);
    EXPECT_FALSE(Shows("Beaten"));
    EXPECT_EQ(Round().WinnerID(), 2);
}

TEST_F(RoundDecision, TheWinnerAndThenTheMostFindsStayAndTiesGoToTheLowerId) {
    Start(Dropout, {2, 2, 1});
    PlayerFinds(3);
    BotFinds(1, 3);
    BotFinds(2, 5);
    Popup("Beaten").OnCancel();
    EXPECT_EQ(Round().WinnerID(), 2);
    // The player and the first bot both have three finds. The lower id, 0, stays, and 1 drops out.
    EXPECT_THAT(Ids(Round().Losers()), ElementsAre(1));

    WaitForRound(2);
    EXPECT_THAT(Ids(Round().Users()), ElementsAre(2, 0));
    EXPECT_FALSE(Shows("row1"));
    EXPECT_FALSE(User(0).Session().IsPausedFor(PauseReason::Offer)) << "The pause of the lost round is over";

    // The users now stand in the order 2, 0, so finds, medals and the view have to follow the id
    // and not the place in the list.
    PlayerFinds(5);
    EXPECT_EQ(User(0).DifferencesFoundedTotalForCurrentRound(), 5);
    EXPECT_GT(User(0).TotalScore(), 0);
    EXPECT_EQ(User(2).TotalScore(), 0);
    EXPECT_EQ(User(0).Session().UserView(), User(0).View());
}

}  // namespace
}  // namespace keeneye
