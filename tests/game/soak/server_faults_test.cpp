// Every request of the game, reached by taps, against every way in which a server can let it down.
// By default each request meets one of the faults; with KEENEYE_SOAK_ALL_FAULTS=1 it meets them all.

#include <set>

#include <gmock/gmock.h>

#include "game/data/content.h"
#include "game/soak/knob.h"
#include "support/errands.h"
#include "support/pupil.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using backend::Player;
using platform::Reply;

// `Answer` goes to each matching request from the moment the fault is put in place until `Lasts`
// of game time after the first hit. A retry within that span fails as well, and a later one
// reaches the server again.
struct Fault {
    const char* Name;
    Reply Answer;
    /// How long it goes on after it has first struck.
    Seconds Lasts = 3s;
};

// The order counts: the short form gives each request the fault at its own place in the table of
// requests, modulo the six here, so a new or moved entry changes the pairs that run. The names end
// up in test names and have to agree with kSoreSpots.
const Fault kFaults[] = {
    {"NoNetwork", Reply::NoNetwork()},
    {"Stall", Reply::Stall(), 1s},
    {"Http500", Reply::With(500, "<h1>Internal Server Error</h1>")},
    {"Http503", Reply::With(503)},
    // The one fault in which the server has done its part, and the game does not learn of it.
    {"Garbage", Reply::Edited([](platform::HttpResponse& answer) { answer.body = "\x1f\x8b\xff{\"sta\t<\n"; })},
    {"Refusal", Reply::With(200, R"({"status": 1})")},
};

/// What the game may say about a fault. Any other error fails the test.
constexpr const char* kComplaints[] = {"Encounted", "Json parsing error", "no internet", "wasn't loaded.",
                                       "An error was occured"};

// The taps that lead to a request, beyond those in support/errands.h.

void Launch(GameDriver& game) {
    game.Launch();
}

// No tap is needed, since the running game fetches the profile by itself; the wait of up to 60 s
// in Strike gives it the time.
void Idle(GameDriver&) {}

void TapPlay(GameDriver& game) {
    game.TapWhenReady("Main/play");
}

void Win(GameDriver& game) {
    MatchPlayer player{game};
    player.StartMatch();
    player.WinMatch();
}

void WinAndGoOn(GameDriver& game) {
    Win(game);
    game.TapWhenReady("GameResult/retry");
}

void Leave(GameDriver& game) {
    MatchPlayer player{game};
    player.StartMatch();
    player.Leave();
}

/// The pictures that were seen are swapped for others, which the game has to fetch.
void LeaveAndSkipTheWait(GameDriver& game) {
    // A match that was left puts a wait before the next one, so the tap on Play opens the Wait
    // window here instead of starting a match.
    Leave(game);
    errands::ComeHome(game);
    TapPlay(game);
    game.TapWhenReady("Wait/buy");
}

void AskForHint(GameDriver& game) {
    MatchPlayer{game}.StartMatch();
    game.Tap("Game/hint");
}

void PayFine(GameDriver& game) {
    MatchPlayer player{game};
    player.StartMatch();
    player.EarnFine();
    game.TapWhenReady("Penalty/confirm");
}

void FollowTutorial(GameDriver& game) {
    Pupil{game}.Finish();
}

void PlayFirstMatch(GameDriver& game) {
    Pupil{game}.Reach(TutorialStageType::FirstMatch_3);
    MatchPlayer{game}.FindNext();
}

void BeginTutorial(GameDriver& game) {
    Pupil{game}.Reach(TutorialStageType::FirstMatch_0_1_1);
    TapPlay(game);
}

void ShakeTutorialTree(GameDriver& game) {
    Pupil{game}.Reach(TutorialStageType::GoldenTree_2);
    game.TapWhenReady("Estate/golden_tree");
}

void ChooseOldHouse(GameDriver& game) {
    game.TapWhenReady("Main/estate");
    game.TapWhenReady("Estate/list");
    game.TapWhenReady("grade_0/select");
}

void SaveAvatar(GameDriver& game) {
    for (const char* path : {"Main/profile", "Profile/edit", "ProfileIconChanger/save"}) game.TapWhenReady(path);
}

void SendFeedback(GameDriver& game) {
    for (const char* path : {"Main/settings", "Profile/feedback", "Feedback/message"}) game.TapWhenReady(path);
    game.Type("more rooms please");
    game.Tap("Feedback/email");
    game.Type("robin@mail.org");
    game.Tap("Feedback/send");
}

void Rate(GameDriver& game) {
    Leave(game);
    game.TapWhenReady("RateUs/star_4");
}

void ComeBackNextSeason(GameDriver& game) {
    // The clock jumps while the game is shut, so it is the new launch that finds the old season
    // over.
    game.Quit();
    game.platform.clock.Advance(25h);
    game.Launch();
}

// `Reach` may return before the request is sent, since Strike waits for it. Rows may share a
// `UrlPiece`, as the three for start_match do, so only `Name` tells them apart, and it has to be
// unique.
struct Request {
    const char* Name;
    const char* UrlPiece;
    std::function<void(GameDriver&)> Reach;
    GameSetup Setup = PlayerAtLevel(2);
    /// So many requests to the same address lie on the way, and go through.
    int Spared = 0;
};

std::vector<Request> Requests() {
    // The requests of the launch itself need `starting`: with a game that had launched along with
    // the fixture they would be over before Strike could put the fault in place.
    const GameSetup regular = PlayerAtLevel(2), starting = regular.NotLaunched();
    const GameSetup champion = regular.With([](Player& player) {
        player.season.league_id = 1;
        player.medals = 9000;
    });
    return {
        {"Configuration", "main_config.json", Launch, starting},
        {"Version", "/api/version/", Launch, starting},
        {"Manifest", "/android-1.0.0/android", Launch, starting},
        {"MainPack", "/android-1.0.0/rooms", Launch, starting},
        {"SignIn", "/api/auth/firebase/", Launch, starting},
        {"Content", "/api/content/", Launch, starting},
        {"Profile", "/api/profile/", Launch, starting},
        {"Localization", "/api/localization/", Launch, starting},
        {"Sync", "/api/profile/", Idle},

        {"PicturePack", "/packs/", LeaveAndSkipTheWait},
        {"StartMatch", "/api/start_match/", TapPlay},
        {"StartNextMatch", "/api/start_match/", WinAndGoOn, regular, 1},
        {"StartRound", "/api/start_round/", Win},
        {"Event", "/api/send_event/", Win},
        {"FinishPicture", "/api/finish_picture/", Win},
        {"FinishRound", "/api/finish_round/", Win},
        {"WonMatch", "/api/complete_match/", WinAndGoOn},
        {"LeftMatch", "/api/complete_match/", Leave},
        {"Hint", "/api/open_hint/", AskForHint},
        {"Fine", "/api/pay_miss_penalty/", PayFine},
        {"SkipWait", "/api/reset_lose_timer/", LeaveAndSkipTheWait,
         regular.With([](Player& player) { player.has_free_timer_reset = false; })},

        {"TutorialStep", "/api/complete_tutorial/", FollowTutorial, NewPlayer()},
        {"TutorialStart", "/api/start_match/", BeginTutorial, NewPlayer()},
        {"TutorialMatch", "/api/complete_match/", PlayFirstMatch, NewPlayer()},
        {"TutorialTree", "/api/get_tree_gold/", ShakeTutorialTree, NewPlayer()},

        {"QuestGoal", "/api/update_quest_goal/", Win},
        {"Girl", "/api/girl/", Win, regular.With([](Player& player) { player.girls = {{1, 4}}; })},
        {"Room", "/api/room/", Win, regular.With([](Player& player) { player.girls = {{1, 5}, {2, 4}}; })},
        {"Present", "/api/girl/present/", errands::BuyPresent},
        {"Moneybox", "/api/get_box_coin/", errands::BreakMoneybox,
         regular.With([](Player& player) { player.box_coins = 100; })},
        {"Tree", "/api/get_tree_gold/", errands::PickGold},
        {"Upgrade", "/api/upgrade_vanity_item/", errands::UpgradeHouse,
         regular.With([](Player& player) { player.stars = 9; })},
        {"Grade", "/api/select_vanity_item/", ChooseOldHouse,
         regular.With([](Player& player) { player.estate[1] = {1, 1}; })},
        {"Story", "/api/watch_comics/", errands::WatchStory},
        {"VideoReward", "/api/take_video_reward/", errands::WatchVideo},
        {"VideoView", "/api/ad_view/", errands::WatchVideo},
        {"SeasonResult", "/api/show_change_league_popup/", ComeBackNextSeason, champion},
        {"Reward", "/api/take_reward/", ComeBackNextSeason, champion},
        {"Avatar", "/api/profile_update/", SaveAvatar},
        {"Rating", "/api/change_show_rate_us/", Rate, regular.With([](Player& player) { player.rating_level = 1; })},
        {"Mail", "/api/send_email/", SendFeedback},
    };
}

// Holds copies, because the table that Requests() returns is gone once Mishaps() is done, while
// the test parameters live on.
struct Mishap {
    Request Victim;
    Fault Cause;

    std::string Name() const { return Format("{0}_{1}", Victim.Name, Cause.Name); }
};

/// These have cost the game its way on before, so the short form never leaves them out.
const std::set<std::string> kSoreSpots{"Configuration_Refusal", "WonMatch_Garbage", "LeftMatch_Garbage",
                                       "Present_Garbage"};

// Pairs requests with faults. Configuration, at place 0, takes NoNetwork, and Localization, at
// place 7, takes Stall, as 7 % 6 = 1. Sore spots come on top: LeftMatch, at place 17, gets Refusal
// by turn and Garbage as a sore spot. WonMatch, at place 16, has Garbage by turn already, and the
// single condition adds it just once.
std::vector<Mishap> Mishaps() {
    const bool all = Knob("KEENEYE_SOAK_ALL_FAULTS", 0) != 0;
    std::vector<Mishap> mishaps;
    for (std::size_t turn = 0; const Request& request : Requests()) {
        const Fault& inTurn = kFaults[turn++ % std::size(kFaults)];
        for (const Fault& fault : kFaults) {
            const Mishap mishap{request, fault};
            // A Fault has no comparison of its own, so the addresses are compared. Both names must
            // stay references into kFaults; a copy of either would never match.
            if (all || &fault == &inTurn || kSoreSpots.contains(mishap.Name())) mishaps.push_back(mishap);
        }
    }
    return mishaps;
}

class ServerFaults : public testing::TestWithParam<Mishap> {
protected:
    // Puts the fault in place, has the game make the request, keeps the fault up for its time and
    // then brings the server back, so that whatever the test checks afterwards is recovery.
    void Strike(const Request& request, const Fault& fault) {
        const auto strike = [this, fault](const platform::HttpRequest&) {
            struck = true;
            return fault.Answer;
        };
        http.Intercept(request.UrlPiece, strike);
        // Lets the first `Spared` requests through ahead of the fault. StartNextMatch has 1: the
        // match to be won starts normally, and the start_match after it is the one that fails.
        http.Intercept(request.UrlPiece, Reply::FromServer(), request.Spared);
        request.Reach(game);
        // The span of the fault is counted from the first hit, not from the last tap. Without this
        // wait it could run out before the request was made, and the test would pass without a
        // fault.
        game.WaitUntil([this] { return struck; }, 60s, request.UrlPiece);
        game.Advance(fault.Lasts);
        http.Restore(request.UrlPiece);
    }

    // Reads the labels of the main screen, so the game has to be home first.
    void ExpectTheServersBalance() {
        const Player stored = game.StoredPlayer();
        EXPECT_EQ(game.TextOf("Main/coins"), std::to_string(stored.coins));
        EXPECT_EQ(game.TextOf("Main/stars"), std::to_string(stored.stars));
    }

    /// The server only sells a hint for a picture of the match that it believes to be running.
    void ExpectToPlayOn() {
        MatchPlayer player{game};
        TapPlay(game);
        // Depending on how the last match ended, Play leads straight to the pictures or to the
        // wait before them. Either is a way on.
        game.WaitUntil([&] { return player.CanPlay() || game.CanTap("Wait/buy"); }, 60s, "the next match");
        if (game.Shows("Wait")) game.Tap("Wait/buy");
        player.WaitForPictures();
        // Read after the wait is dealt with, so that a payment for skipping it cannot pass for the
        // price of the hint.
        const int coins = game.StoredPlayer().coins;
        game.Tap("Game/hint");
        game.WaitFor("hint_effect");
        EXPECT_LT(game.StoredPlayer().coins, coins);
    }

    bool struck = false;
    GameDriver game{GetParam().Victim.Setup.WithRules(kSlowBots)};
    // Refers into `game`, and so has to be declared after it.
    platform::TestHttp& http = game.platform.http;
};

TEST_P(ServerFaults, LeaveThePlayerAWayOn) {
    game.frameTime = 0.1s;
    for (const char* complaint : kComplaints) game.AllowError(complaint);
    // Stays in place for the whole test, also for the match played after the fault. A refusal of a
    // found picture shows that game and server disagree about the running match, which the screen
    // alone need not reveal.
    http.Intercept("finish_picture", Reply::Edited([](const platform::HttpResponse& answer) {
                       EXPECT_THAT(answer.body, testing::StartsWith(R"({"status":0)"))
                           << "the server runs another match";
                   }));
    Strike(GetParam().Victim, GetParam().Cause);
    errands::ComeHome(game);
    ExpectTheServersBalance();
    ExpectToPlayOn();
}

// With the empty prefix a test is called, for example,
// ServerFaults.LeaveThePlayerAWayOn/Hint_NoNetwork, which can be given to --gtest_filter.
INSTANTIATE_TEST_SUITE_P(, ServerFaults, testing::ValuesIn(Mishaps()),
                         [](const auto& test) { return test.param.Name(); });

}  // namespace
}  // namespace keeneye
