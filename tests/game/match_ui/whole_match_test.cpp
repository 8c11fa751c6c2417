// Matches from the play button back to the main screen, with every real screen and popup and the real server.

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/localization_manager.h"
#include "game/match/gameplay_manager.h"
#include "game/match/sessions/abstract_user_session.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_loading_screen.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/match_player.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::Reply;

// The numbers are part of the check: ExpectReport compares the report's `result` field with these
// values directly, so kLost must stay 0, kWon 1 and kLeft 2.
enum Result { kLost, kWon, kLeft };

// One kind of match, picked by the level that the stored player stands at. The constants below
// depend on each other, because a win raises the level by one: kDuel at level 2 names "Dropout" as
// its next opening, and kDropout sits at level 3.
struct Mode {
    const char* Name;
    int Level;
    const char* Opening;  ///< The popup that a match begins with.
    // The popup that the match at `Level + 1` begins with, seen when a win leads straight on.
    const char* NextOpening;
};

constexpr Mode kDuel{"Duel", 2, "Duel", "Dropout"};
constexpr Mode kDropout{"Dropout", 3, "Dropout", "Duel"};
constexpr Mode kChampionship{"Championship", 5, "FindOpponents", "Duel"};

/// Bots that need most of a minute for a picture: time enough to get something done first.
constexpr const char* kSteadyBots = R"({"balance": {"bot_difficulty_time": [9, 10, 9, 10, 9, 10]}})";

// Sets up a duel, so there is a single rival, at users index 1. The setup is returned unstarted,
// so that a test can still chain its rules for the bots.
GameSetup WithCoins(int coins) {
    return PlayerAtLevel(kDuel.Level).With([coins](auto& player) { player.coins = coins; });
}

/// Where the two buttons of an offer to play on come up, over the pictures.
constexpr Vec2 kPlayOnSpot{180, -250}, kGiveUpSpot{-306, -250};

/// Taps as a player searching the pictures does, by turns where an offer's two buttons come up: a press every 70 ms,
/// from before the offer until `span` after `shown` first holds.
void TapFastThrough(GameDriver& game, const std::function<bool()>& shown, Seconds span) {
    // A press of 30 ms in every 70 ms leaves the pointer up for 40 ms between taps. The limit of
    // 1000 taps ends a run in which the offer never comes after about 70 s, with an exception
    // instead of an endless loop.
    constexpr Seconds kInterval = 0.07s, kPressLength = 0.03s;
    constexpr int kMostTaps = 1000;
    std::optional<Seconds> shownAt;
    for (int tap = 0; !shownAt || Time::Real() < *shownAt + span; ++tap) {
        if (tap == kMostTaps) throw std::runtime_error("Tapped in vain for the offer");
        // Taken before the tap, so that the press counts towards the interval. The wait below ends
        // within half a frame of this time, which keeps rounding from adding a whole frame to each
        // interval.
        const Seconds next = Time::Real() + kInterval;
        // Even taps go to the paying button's spot and odd ones to the other, so both buttons are
        // hit within 140 ms of the offer coming up.
        game.TapAt(tap % 2 == 0 ? kPlayOnSpot : kGiveUpSpot, kPressLength);
        while (Time::Real() < next - SceneDriver::kFrame / 2) game.Step();
        // Looked at once per tap, so `span` may start up to an interval late. The taps then last
        // longer after the offer, never shorter: 1.5 s means some twenty of them.
        if (!shownAt && shown()) shownAt = Time::Real();
    }
}

/// Taps one spot of the pictures about once a second, without moving, until the popup shows and for `span` after.
void TapSteadilyThrough(GameDriver& game, Vec2 spot, const std::function<bool()>& shown, Seconds span) {
    // At 0.95 s a tap this allows about 190 s, enough for slow misses or a rival to bring the
    // popup up.
    constexpr int kMostTaps = 200;
    std::optional<Seconds> shownAt;
    for (int tap = 0; !shownAt || Time::Real() < *shownAt + span; ++tap) {
        if (tap == kMostTaps) throw std::runtime_error("Tapped in vain for the popup");
        const Seconds next = Time::Real() + 0.95s;
        game.TapAt(spot, 0.1s);
        while (Time::Real() < next - SceneDriver::kFrame / 2) {
            game.Step();
            // Checked after every frame of the wait, since a popup may come up long before the
            // next tap is due.
            if (!shownAt && shown()) shownAt = Time::Real();
        }
    }
}

/// That an offer's buttons came up where the taps went.
void ExpectUnderTheTaps(GameDriver& game, std::string_view popup) {
    // Without this check the tests of stray taps would prove nothing: if the layout moved a button
    // away from its spot, the taps would miss it and the popup would stay open anyway.
    EXPECT_TRUE(game.At(std::string(popup) + "/confirm").WorldRect().Contains(kPlayOnSpot));
    EXPECT_TRUE(game.At(std::string(popup) + "/cancel").WorldRect().Contains(kGiveUpSpot));
}

/// The main screen is up with its room, nothing covers it, and no match is left behind it.
void ExpectHome(GameDriver& game) {
    // The order matters. The play button shows that the way home is over, the server is then given
    // time to answer, and three more seconds let anything late show itself before the checks that
    // nothing covers the screen.
    game.WaitUntil([&] { return game.CanTap("Main/play"); }, 10s, "the main screen");
    game.WaitForServer();
    game.Advance(3s);
    EXPECT_TRUE(game.CanTap("Main/play"));
    EXPECT_TRUE(game.Shows("Main/girl_anchor_0/figure"));
    // Compares the label with the server's own record, so a fine or reset that only one side has
    // counted fails here.
    EXPECT_EQ(game.TextOf("Main/coins"), std::to_string(game.StoredPlayer().coins));
    EXPECT_FALSE(game.Shows("Game"));
    EXPECT_FALSE(Entry::UI().IsLocked());
    EXPECT_FALSE(Entry::Game().IsBusy());
    EXPECT_THAT(Entry::Popups().CurrentPopups(), testing::IsEmpty());
}

/// The server has taken exactly one match report, with this result.
void ExpectReport(GameDriver& game, Result result) {
    const auto reports = game.platform.http.Requests("/api/complete_match/");
    // An ASSERT leaves only this helper, not the calling test, but it does keep `reports[0]` from
    // being read when no report was sent.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Json::parse(reports[0].body).at("result"), result);
    // The history must hold this one match, so the player has to start without any. A loss and a
    // leave are both stored as false; only the report's `result` tells them apart.
    EXPECT_EQ(game.StoredPlayer().latest_matches, std::vector<bool>{result == kWon});
}

// Every TEST_P of this suite runs once for each mode listed in the instantiation below, always
// with a new GameDriver.
class WholeMatch : public testing::TestWithParam<Mode> {};

// The slow bots leave the player time to win every round. The retry button of a won match then
// starts the next match without passing the main screen, so ExpectHome is not used here.
TEST_P(WholeMatch, AWinLeadsStraightIntoTheNextMatch) {
    const Mode& mode = GetParam();
    GameDriver game{PlayerAtLevel(mode.Level).WithRules(kSlowBots)};
    game.TapWhenReady("Main/play");
    game.WaitFor(mode.Opening);
    MatchPlayer player{game};
    player.WinMatch();
    game.WaitFor("GameResult");
    game.Advance(2s);
    EXPECT_EQ(game.TextOf("GameResult/title"), "You won!");
    ExpectReport(game, kWon);
    const backend::Player stored = game.StoredPlayer();
    EXPECT_EQ(stored.level, mode.Level + 1);
    EXPECT_GT(stored.stars, 0);
    EXPECT_EQ(game.TextOf("GameResult/medals"), Format("+{0}", stored.medals));
    // No bracket may be left over from the match just won, or the next one would start with its
    // entrants.
    EXPECT_THAT(Entry::DynamicData().PastWinners, testing::IsEmpty());

    game.Tap("GameResult/retry");
    game.WaitFor(mode.NextOpening);
    game.Advance(1s);
    // The next opening must lie above the loading screen, which may still be up; sorted below it,
    // the popup would count as open and yet be hidden.
    EXPECT_GT(game.At(mode.NextOpening).SortingOrder, Entry::UI().Loadscreen().Root().SortingOrder);
    player.WaitForPictures();
    // The server has started a match of the new level, for example 3 after a won duel at level 2.
    EXPECT_EQ(game.StoredPlayer().match.level, mode.Level + 1);
}

// The same retry button that leads on after a win leads home after a loss, because a lost match
// starts the wait that the last line finds running. The level stays as it was.
TEST_P(WholeMatch, ALossLeadsHome) {
    GameDriver game{PlayerAtLevel(GetParam().Level).WithRules(kFastBots)};
    MatchPlayer{game}.StartMatch();
    MatchPlayer{game}.LetRivalsWin();
    EXPECT_EQ(game.TextOf("GameResult/retry"), "Try again");
    EXPECT_FALSE(game.Shows("GameResult/medals"));
    game.TapWhenReady("GameResult/retry");
    ExpectHome(game);
    ExpectReport(game, kLost);
    EXPECT_EQ(Entry::Content().Profile.CurrentLevelID, GetParam().Level);
    EXPECT_GT(Entry::Content().Profile.MatchAwaitTime(), 0);
}

// Two differences are found first, so that a match with some progress is left. Leaving still sends
// one report, as kLeft, and shows no result on the way home.
TEST_P(WholeMatch, LeavingLeadsHomeWithoutAResult) {
    GameDriver game{PlayerAtLevel(GetParam().Level).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    player.Find(2);
    player.Leave();
    ExpectHome(game);
    ExpectReport(game, kLeft);
    EXPECT_EQ(game.StoredPlayer().level, GetParam().Level);
    EXPECT_THAT(Entry::DynamicData().PastWinners, testing::IsEmpty());
}

// The names become part of the test names, as in `Modes/WholeMatch.ALossLeadsHome/Duel`, so they
// may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Modes, WholeMatch, testing::Values(kDuel, kDropout, kChampionship),
                         [](const auto& info) { return std::string(info.param.Name); });

// The rule keeps the choice of icons very small, so that a draw which did not leave out the
// player's own would soon repeat it.
TEST(Rivals, NeverWearThePlayersAvatar) {
    GameDriver game{PlayerAtLevel(kChampionship.Level).WithRules(R"({"balance": {"icons_max_count": 2}})")};
    game.TapWhenReady("Main/play");
    game.WaitFor("FindOpponents");
    for (const auto& [slot, entrant] : Entry::DynamicData().PastWinners.at(0)) {
        // Checks both directions at once: slot 0 must be the player with the profile's icon, and
        // every other slot must differ from it.
        EXPECT_EQ(entrant.IconID() == Entry::Content().Profile.Icon, slot == 0);
    }
}

TEST(WonChampionship, GoesFromTheBracketStraightToTheResult) {
    GameDriver game{PlayerAtLevel(kChampionship.Level).WithRules(kSlowBots)};
    game.TapWhenReady("Main/play");
    game.WaitFor(kChampionship.Opening);
    MatchPlayer player{game};
    // Three rounds make up the championship, the last one being the final.
    for (int round = 1; round <= 3; ++round) player.FinishRound();
    game.WaitFor("Championship");
    // The final's result has dropped its panel by then, and lies bare behind the bracket.
    int bare = 0;
    // Steps one frame at a time for at most 600 frames. The loop also ends when the result never
    // comes, which is why GameResult is checked once more after it.
    for (int frame = 0; frame < 600 && !game.Shows("GameResult"); ++frame, game.Step()) {
        // Counts the frames in which neither popup is up. The bracket has to stay until the result
        // shows, so a single such frame fails the test.
        if (!game.Shows("Championship")) ++bare;
    }
    EXPECT_EQ(bare, 0) << "frames between the bracket and the result";
    EXPECT_TRUE(game.Shows("GameResult"));
}

TEST(LaterRounds, CanBeLostOrLeftToo) {
    // Just the two modes with several rounds are of use here. Each of the four combinations gets
    // its own GameDriver, so that ExpectReport counts the reports of one match only.
    for (const Mode& mode : {kDropout, kChampionship}) {
        for (const bool leaves : {false, true}) {
            SCOPED_TRACE(Format("{0}, leaves: {1}", mode.Name, leaves));
            // The steady bots suit both halves of the test: too slow to beat the player in round
            // one, but quick enough to win round two when they are let.
            GameDriver game{PlayerAtLevel(mode.Level).WithRules(kSteadyBots)};
            MatchPlayer player{game};
            player.StartMatch();
            player.FinishRound();
            player.WaitForPictures();
            ASSERT_EQ(Entry::Game().RoundData()->Order(), 2);
            if (leaves) {
                player.Leave();
            } else {
                player.LetRivalsWin();
                // Takes the close button, where ALossLeadsHome takes retry; both must lead to the
                // main screen.
                game.TapWhenReady("GameResult/close");
            }
            ExpectHome(game);
            ExpectReport(game, leaves ? kLeft : kLost);
        }
    }
}

// At level 1 there are no rivals, so the round's result has a single column, the player's, and
// winning that round wins the match. Closing the result instead of going on leads home, where the
// label already shows level 2.
TEST(FirstLevel, IsPlayedAloneAndItsResultCanBeClosed) {
    GameDriver game{PlayerAtLevel(1)};
    MatchPlayer player{game};
    player.StartMatch();
    player.FinishRound();
    game.WaitFor("RoundResult");
    EXPECT_EQ(game.FindAll("RoundResult/column").size(), 1u);
    game.TapWhenReady("GameResult/close");
    ExpectHome(game);
    EXPECT_EQ(game.TextOf("Main/level"), "2");
}

// The level and the bots are those of a duel. Each test gets its own fixture and so its own game,
// but within a test StartTooSoon may be called again whenever the main screen is up.
class WaitBetweenMatches : public testing::Test {
protected:
    /// Taps play with the whole wait still ahead.
    void StartTooSoon(bool hasFreeReset, int coins) {
        // Edits the server's record, not the game's copy. The wait starts now, so none of it has
        // passed when play is tapped, and the Wait popup has to come up instead of a match.
        game.EditPlayer([&](backend::Player& player) {
            player.wait_started_at = static_cast<std::int64_t>(Time::Utc().time_since_epoch().count());
            player.has_free_timer_reset = hasFreeReset;
            player.coins = coins;
        });
        game.TapWhenReady("Main/play");
        game.WaitFor("Wait");
    }

    GameDriver game{PlayerAtLevel(kDuel.Level).WithRules(kSlowBots)};
};

// Seven coins tell the two resets apart: the free one leaves 7, and the paid one takes 5 and
// leaves 2.
TEST_F(WaitBetweenMatches, TheFirstResetIsFreeAndTheNextIsPaidFor) {
    StartTooSoon(true, 7);
    EXPECT_EQ(game.TextOf("Wait/buy"), "FREE");
    EXPECT_FALSE(game.Shows("Wait/coin"));
    game.TapWhenReady("Wait/buy");
    MatchPlayer{game}.WaitForPictures();
    EXPECT_EQ(game.StoredPlayer().coins, 7);
    // Leaving starts a new wait, and the free reset is used up by now. That is why the second half
    // taps play without calling StartTooSoon, which would write both fields anew.
    MatchPlayer{game}.Leave();
    ExpectHome(game);

    game.Tap("Main/play");
    game.WaitFor("Wait");
    EXPECT_EQ(game.TextOf("Wait/buy"), "Continue for 5");
    game.TapWhenReady("Wait/buy");
    MatchPlayer{game}.WaitForPictures();
    EXPECT_EQ(game.StoredPlayer().coins, 2);
}

// Goes through four ways to end up without a match: closing the popup, lacking the coins, losing
// the network and letting the time run out. Each has to end on an untouched main screen.
TEST_F(WaitBetweenMatches, EveryRefusalLeavesTheMainScreenAsItWas) {
    StartTooSoon(false, 50);
    game.TapWhenReady("Wait/close");
    ExpectHome(game);

    // Four coins are one short of the price of 5, so the tap opens the shop instead of paying.
    StartTooSoon(false, 4);
    game.TapWhenReady("Wait/buy");
    game.TapWhenReady("Shop/close");
    ExpectHome(game);

    StartTooSoon(false, 50);
    game.ExpectError("/api/reset_lose_timer/");
    // Given no count, the interception stays for the rest of the test. The last part is not
    // touched by it, as it never taps the buy button.
    game.platform.http.Intercept("/api/reset_lose_timer/", Reply::NoNetwork());
    game.TapWhenReady("Wait/buy");
    game.TapWhenReady("Inform/confirm");
    ExpectHome(game);

    StartTooSoon(false, 50);
    // After 20.5 s of a wait of about 30 s, 9.5 s are left, which the label may show as 9 or 10
    // depending on rounding.
    game.Advance(20.5s);
    EXPECT_THAT(game.TextOf("Wait/timer"), testing::AnyOf("00:09", "00:10"));
    game.WaitUntilGone("Wait", 11s);
    ExpectHome(game);
    // Covers all four parts together: not even the popup that closed when its time was up may have
    // started a match.
    EXPECT_THAT(game.platform.http.Requests("/api/start_match/"), testing::IsEmpty());
}

/// The coins for fines that every report of the match carries.
std::vector<int> ReportedFines(GameDriver& game) {
    // Grouped by kind of report, not by time: first the pictures, then the rounds, then the match,
    // each kind in the order of its requests.
    std::vector<int> coins;
    for (const char* report : {"/api/finish_picture/", "/api/finish_round/", "/api/complete_match/"}) {
        for (const auto& request : game.platform.http.Requests(report)) {
            const Json body = Json::parse(request.body);
            // The reports use two names for the sum. One that carries neither adds -1, so it fails
            // the comparison instead of going unnoticed.
            coins.push_back(body.value("spent_coins_fines", body.value("total_spent_coins_fines", -1)));
        }
    }
    return coins;
}

// The price rises by 20 with each fine of the round: 90 coins pay 20 and leave 70, then pay 40 and
// leave 30. The third fine costs 60, more than is left, so the shop opens and the player can only
// give up.
TEST(Fine, CostsMoreEachTimeInARoundAsShownToTheCoinCheckAndTheServerAndIsGivenUpToLeave) {
    GameDriver game{WithCoins(90).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    for (const auto& [shown, left] : {std::pair("20", 70), std::pair("40", 30)}) {
        player.EarnFine();
        EXPECT_EQ(game.TextOf("Penalty/price"), shown);
        game.TapWhenReady("Penalty/confirm");
        // Finding a difference proves that play has really gone on after the payment, before the
        // stored coins are compared.
        player.FindNext();
        EXPECT_EQ(game.StoredPlayer().coins, left);
    }

    player.EarnFine();
    EXPECT_EQ(game.TextOf("Penalty/price"), "60");
    game.TapWhenReady("Penalty/confirm");
    game.TapWhenReady("Shop/close");
    // Still the two paid fines: the third tap was stopped by the game's own coin check and never
    // reached the server.
    EXPECT_THAT(game.platform.http.Requests("/api/pay_miss_penalty/"), testing::SizeIs(2));
    game.TapWhenReady("Penalty/cancel");
    ExpectHome(game);
    ExpectReport(game, kLeft);
    EXPECT_EQ(game.StoredPlayer().coins, 30);
    // The 60 is 20 + 40. Both fines fell in the first picture, so the second reports 0, while the
    // round and the match repeat the sum. Giving up sends all of these reports too.
    EXPECT_THAT(ReportedFines(game), testing::ElementsAre(60, 0, 60, 60)) << "two pictures, the round and the match";
}

// Lets the payment fail in three ways, each of which must leave the offer open for another try: 19
// coins for a price of 20, a refusal by the server and no network. The fourth try pays and leaves
// 0.
TEST(Fine, StaysOnOfferWhenItCannotBePaid) {
    GameDriver game{WithCoins(19).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    player.EarnFine();
    game.TapWhenReady("Penalty/confirm");
    game.TapWhenReady("Shop/close");
    EXPECT_THAT(game.platform.http.Requests("/api/pay_miss_penalty/"), testing::IsEmpty());

    game.EditPlayer([](auto& stored) { stored.coins = 20; });
    game.platform.http.Intercept("/api/pay_miss_penalty/", Reply::With(200, R"({"status": 1})"), 1);
    game.TapWhenReady("Penalty/confirm");
    // The refused request has to be answered before the next interception is set up, or the wrong
    // reply could meet the wrong tap.
    game.WaitForServer();
    game.ExpectError("/api/pay_miss_penalty/");
    game.platform.http.Intercept("/api/pay_miss_penalty/", Reply::NoNetwork(), 1);
    game.TapWhenReady("Penalty/confirm");
    game.TapWhenReady("Inform/confirm");

    game.TapWhenReady("Penalty/confirm");
    player.FindNext();
    EXPECT_EQ(game.StoredPlayer().coins, 0);
}

// With Reply::Cut the server acts on the request but its answer is lost, so the game cannot know
// that the fine is paid. Two requests are sent and yet only 20 of the 100 coins may go.
TEST(Fine, WhoseAnswerIsLostIsPaidOnceHoweverOftenItIsAskedAndPlayGoesOnOnceTheWarningIsRead) {
    GameDriver game{WithCoins(100).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    player.EarnFine();
    game.AllowError("/api/pay_miss_penalty/");
    // Holds back the one answer that would tell the game of the payment, which keeps the offer
    // open for the second tap.
    game.platform.http.Intercept("/api/profile/", Reply::Held());
    game.platform.http.Intercept("/api/pay_miss_penalty/", Reply::Cut(), 2);
    game.TapWhenReady("Penalty/confirm");
    game.WaitFor("Inform");
    EXPECT_THAT(game.TextOf("Inform/message"), testing::StartsWith("The server’s answer didn’t arrive"));
    game.TapWhenReady("Inform/confirm");
    // The profile that tells that the fine is paid has not come yet, so the player may well pay again.
    game.TapWhenReady("Penalty/confirm");
    // The two popups are the offer and the new warning over it. The first warning must have been
    // closed by then for the count to mean this.
    game.WaitUntil([] { return Entry::Popups().CurrentPopups().size() == 2; }, 5s, "the second warning");

    // Restores first and releases second: later profile requests are answered normally, and those
    // already held get their answers now.
    game.platform.http.Restore("/api/profile/");
    game.platform.http.Release();
    game.WaitForServer();
    game.Advance(1s);
    EXPECT_THAT(Entry::Popups().CurrentPopups(), testing::SizeIs(2)) << "play waits until the warning is read";
    EXPECT_EQ(game.StoredPlayer().coins, 80);

    game.TapWhenReady("Inform/confirm");
    game.WaitUntilGone("Penalty");
    player.FindNext();
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().coins, 80);
    EXPECT_THAT(game.platform.http.Requests("/api/pay_miss_penalty/"), testing::SizeIs(2));
}

// With 22 coins the first fine can be paid, leaving 2, but the second cannot. So the first run of
// taps would show up as a payment or a lost match, and the second as an open shop.
TEST(Fine, ARunOfTapsThatItComesUpInNeitherPaysNorGivesUp) {
    GameDriver game{WithCoins(22).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    // The next three misses in a row cost the fine.
    while (PublishedRound().MissclickWarningsLeft() > 1) player.Miss(3);
    player.WaitForPictures();

    TapFastThrough(game, [&] { return game.Shows("Penalty"); }, 1.5s);
    game.WaitForServer();
    ExpectUnderTheTaps(game, "Penalty");
    EXPECT_TRUE(game.Shows("Penalty"));
    EXPECT_TRUE(Entry::Game().IsActive());
    EXPECT_THAT(game.platform.http.Requests("/api/pay_miss_penalty/"), testing::IsEmpty());

    // Half a second without taps is enough for the offer to take the next one as meant.
    game.Advance(0.5s);
    game.Tap("Penalty/confirm");
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().coins, 2);

    // Two coins do not pay the next fine, and a tap on it would open the shop over the match.
    player.WaitForPictures();
    TapFastThrough(game, [&] { return game.Shows("Penalty"); }, 1.5s);
    EXPECT_TRUE(game.Shows("Penalty"));
    EXPECT_FALSE(game.Shows("Shop"));
    game.Advance(0.5s);
    game.Tap("Penalty/cancel");
    ExpectHome(game);
    ExpectReport(game, kLeft);
}

// The gap of almost a second is longer than the pause that suffices after fast taps, so here time
// alone must not make a tap count. About ten taps land on the button while the offer is up, and
// all are ignored.
TEST(Fine, SteadyTapsOnTheSpotOfItsGiveUpButtonGiveNothingUpUntilThePointerMovesThere) {
    GameDriver game{WithCoins(22).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    player.WaitForPictures();

    TapSteadilyThrough(game, kGiveUpSpot, [&] { return game.Shows("Penalty"); }, 10s);
    game.WaitForServer();
    EXPECT_THAT(game.platform.http.Requests("/api/complete_match/"), testing::IsEmpty());
    EXPECT_THAT(game.platform.http.Requests("/api/pay_miss_penalty/"), testing::IsEmpty());
    EXPECT_EQ(game.StoredPlayer().coins, 22);
    EXPECT_TRUE(Entry::Game().IsActive());
    ASSERT_TRUE(game.Shows("Penalty"));
    ExpectUnderTheTaps(game, "Penalty");

    // The pointer has to leave the spot first; after that the same button takes a tap at once.
    game.MoveTo(kPlayOnSpot);
    game.Tap("Penalty/cancel");
    ExpectHome(game);
    ExpectReport(game, kLeft);
}

TEST(Match, StandsStillUnderAWarningThatCameUpBeforeItsRoundBegan) {
    GameDriver game{WithCoins(20).WithRules(kSteadyBots)};
    MatchPlayer player{game};
    game.TapWhenReady("Main/play");
    game.WaitFor("Duel");
    // Raised while the duel's opening is still up, so that the round is set up underneath a popup
    // that was there before it.
    ShowWarning({});
    // The round has begun once its clock is set: the player's picture timer counts from the round's time.
    const auto begun = [] {
        // PublishedRound throws while there is no round, so the exception is taken as "not yet"
        // and the wait goes on.
        try {
            return PublishedRound().User().Session().TimerValue() > 0;
        } catch (const std::exception&) {
            return false;  // No round yet.
        }
    };
    game.WaitUntil(begun, 20s, "the round begun under the warning");
    game.Advance(2s);
    const GameUser& rival = *PublishedLevel().Users().at(1);
    const float timer = PublishedRound().User().Session().TimerValue();
    // Long enough for a running timer to have moved far and for a rival at work to have found
    // something.
    game.Advance(20s);
    EXPECT_EQ(PublishedRound().User().Session().TimerValue(), timer);
    EXPECT_EQ(rival.DifferencesFoundedTotalForCurrentRound(), 0);

    game.TapWhenReady("Inform/confirm");
    player.WaitForPictures();
    game.Advance(2s);
    // The timer counts down, so after 2 s it must be more than 1 below the value it was stopped
    // at. The spare second allows for frames lost while play resumes.
    EXPECT_LT(PublishedRound().User().Session().TimerValue(), timer - 1);
}

TEST(Match, StandsStillWhileTheMenusQuestionAFineAWarningOrTheShopCoversThePictures) {
    GameDriver game{WithCoins(20).WithRules(kSteadyBots)};
    MatchPlayer player{game};
    player.StartMatch();
    const GameUser& rival = *PublishedLevel().Users().at(1);
    // What must stand still together: the clock that the player sees, the picture timer behind it
    // and the rival's finds.
    const auto clocks = [&] {
        return std::tuple(game.TextOf("Game/counter/timer"), PublishedRound().User().Session().TimerValue(),
                          rival.DifferencesFoundedTotalForCurrentRound());
    };
    const auto expectStill = [&](const char* cover) {
        SCOPED_TRACE(cover);
        const auto before = clocks();
        game.Advance(20s);
        EXPECT_EQ(clocks(), before);
    };
    const auto expectRunning = [&](const char* uncovered) {
        SCOPED_TRACE(uncovered);
        const float before = PublishedRound().User().Session().TimerValue();
        game.Advance(2s);
        EXPECT_LT(PublishedRound().User().Session().TimerValue(), before - 1);
    };

    game.TapWhenReady("Game/settings");
    game.Advance(1s);
    game.Tap("Game/leave");
    game.WaitFor("LeaveMatch");
    expectStill("Leave match?");
    game.TapWhenReady("LeaveMatch/cancel");
    expectRunning("played on");

    player.EarnFine();
    expectStill("the fine");
    game.AllowError("/api/pay_miss_penalty/");
    // The server takes the fine although its answer is cut, so once the warning is read the offer
    // closes by itself. This also spends all 20 coins, which is why the hint below opens the shop.
    game.platform.http.Intercept("/api/pay_miss_penalty/", Reply::Cut(), 1);
    game.TapWhenReady("Penalty/confirm");
    game.WaitFor("Inform");
    expectStill("the warning of a lost answer");
    game.TapWhenReady("Inform/confirm");
    game.WaitUntilGone("Penalty");
    expectRunning("paid");

    game.TapWhenReady("Game/hint");
    game.WaitFor("Shop");
    expectStill("the shop for a hint");
    game.TapWhenReady("Shop/close");
    game.WaitUntilGone("Shop");
    expectRunning("shopped");
}

// Both offers draw on one price for the round: paying 20 to go on after being beaten makes the
// next fine 40, which uses up the 60 coins. The match report, last in the list, carries the sum of
// both.
TEST(PlayerBeaten, IsAFineOfTheRoundThatRaisesThePriceOfTheNext) {
    GameDriver game{WithCoins(60).WithRules(kFastBots)};
    MatchPlayer player{game};
    player.StartMatch();
    game.WaitFor("PlayerBeaten", 60s);
    EXPECT_EQ(game.TextOf("PlayerBeaten/price"), "20");
    game.TapWhenReady("PlayerBeaten/confirm");
    player.EarnFine();
    EXPECT_EQ(game.TextOf("Penalty/price"), "40");
    game.TapWhenReady("Penalty/confirm");
    player.FindNext();
    EXPECT_EQ(game.StoredPlayer().coins, 0);
    player.Leave();
    ExpectHome(game);
    EXPECT_EQ(ReportedFines(game).back(), 60);
}

TEST(PlayerBeaten, ARunOfTapsThatTheOfferComesUpInNeitherPaysNorGivesUpAndTheRivalsRowSaysItStops) {
    GameDriver game{WithCoins(50).WithRules(kFastBots)};
    MatchPlayer player{game};
    player.StartMatch();
    const GameUser& rival = *PublishedLevel().Users().at(1);
    const int differences = static_cast<int>(PublishedRound().Data().Pictures.front().Differences.size());
    // Waits until the rival lacks one difference, so that the run of taps is already going when
    // the offer comes up.
    game.WaitUntil([&] { return rival.DifferencesFoundedTotalForCurrentRound() == differences - 1; }, 60s);

    TapFastThrough(game, [&] { return game.Shows("PlayerBeaten"); }, 1.5s);
    game.WaitForServer();
    ExpectUnderTheTaps(game, "PlayerBeaten");
    EXPECT_TRUE(game.Shows("PlayerBeaten"));
    EXPECT_FALSE(PublishedRound().Completed());
    EXPECT_EQ(game.StoredPlayer().coins, 50);

    game.TapWhenReady("PlayerBeaten/confirm");
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().coins, 30);
    game.Advance(0.5s);
    EXPECT_EQ(game.TextOf("row_1/paused"), Entry::Locale().Get("rival_paused"));
    // Counts down so that the loop ends on language 0, which is then the one in the screenshot.
    for (int language = kLanguageCount - 1; language >= 0; --language) {
        Entry::Locale().ChangeLocalizationLanguage(static_cast<LocalizationLanguage>(language));
        EXPECT_EQ(game.OverflowingLabels(), std::vector<std::string>{}) << language;
    }
    game.Screenshot("match_rival_paused");
    game.Advance(2s);
    // The paused rival's row goes after its notice has been readable for a while, and the player
    // plays on.
    EXPECT_FALSE(game.Shows("row_1"));
    EXPECT_TRUE(player.CanPlay());
}

// The taps stay on the paying button for 10 s after the offer comes up and must cost nothing; a
// tap 60 units beside the button's centre then pays 20 of the 50 coins.
TEST(PlayerBeaten, SteadyTapsOnTheSpotOfItsPayButtonPayNothingUntilATapComesElsewhere) {
    GameDriver game{WithCoins(50).WithRules(kFastBots)};
    MatchPlayer player{game};
    player.StartMatch();
    player.WaitForPictures();

    TapSteadilyThrough(game, kPlayOnSpot, [&] { return game.Shows("PlayerBeaten"); }, 10s);
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().coins, 50);
    EXPECT_FALSE(PublishedRound().Completed());
    ASSERT_TRUE(game.Shows("PlayerBeaten"));
    ExpectUnderTheTaps(game, "PlayerBeaten");

    // A touch elsewhere on the button pays at once.
    game.TapAt(game.At("PlayerBeaten/confirm").WorldRect().Center() + Vec2{60, 0});
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().coins, 30);
}

// Without coins the offer leads to the shop and stays open behind it. Given 25, the player pays 20
// and keeps 5. The 20 s that follow would let a fast rival win again if it were still playing.
TEST(PlayerBeaten, PayingLetsThePlayerWinAlone) {
    GameDriver game{WithCoins(0).WithRules(kFastBots)};
    MatchPlayer player{game};
    player.StartMatch();
    game.TapWhenReady("PlayerBeaten/confirm", 60s);
    game.TapWhenReady("Shop/close");
    game.EditPlayer([](auto& stored) { stored.coins = 25; });
    game.TapWhenReady("PlayerBeaten/confirm");
    game.Advance(20s);
    player.WinMatch();
    game.TapWhenReady("GameResult/close");
    ExpectHome(game);
    ExpectReport(game, kWon);
    EXPECT_EQ(game.StoredPlayer().coins, 5);
}

TEST(NextMatch, IsPlayedForTheGirlWhoseArrivalItHasOvertaken) {
    GameDriver game{
        PlayerAtLevel(kDuel.Level).WithRules(kSlowBots).With([](auto& player) { player.girls = {{1, 4}}; })};
    // Held from the start and never released, so the new girl's arrival cannot finish before the
    // next match begins.
    game.platform.http.Intercept("/api/girl/", Reply::Held());
    MatchPlayer player{game};
    player.StartMatch();
    player.WinMatch();
    game.TapWhenReady("GameResult/retry");
    player.WaitForPictures();
    // The player began with girl 1 alone; the match must already be played for girl 2.
    EXPECT_EQ(Entry::Game().CurrentGirlData().Id, 2);
}

}  // namespace
}  // namespace keeneye
