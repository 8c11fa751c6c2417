/*
 * Plays real matches through GameDriver, finding nodes by path, tapping them and moving time on,
 * then checks what shows against the published round, the level state and the stored player. Most
 * tests build a Match, which is already at its first picture when the constructor returns, and act
 * through its player. Tests that must set something up before play build a GameDriver, and a
 * MatchPlayer where they need one, and start the match themselves. Faults that may last a single
 * frame are looked for in a wrapper around the driver's playFrame callback, which has to be in
 * place before StartMatch.
 */
#include <functional>
#include <memory>

#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "game/data/content.h"
#include "game/home/quests/ui_quest_reward.h"
#include "game/match/gameplay_manager.h"
#include "game/match/sessions/abstract_user_session.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/match_ui/screen/hud/quest_strip.h"
#include "game/match_ui/screen/picture/hint_effect.h"
#include "game/match_ui/screen/picture/ui_picture.h"
#include "game/match_ui/screen/picture/ui_picture_holder.h"
#include "game/match_ui/screen/ui_game_screen.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/match_player.h"
#include "support/test_http.h"
#include "support/test_storage.h"

namespace keeneye {
namespace {

using Copy = MatchPlayer::Copy;

// Levels handed to PlayerAtLevel. The tests lean on what these levels hold: 3 opens with three
// scoreboard rows, and 5 shows a bracket four times.
constexpr int kDuelOfTwoPictures = 2, kDropout = 3, kChampionship = 5;

/// A game that has just reached the first picture of a match.
struct Match : GameDriver {
    // The slow bots are a default. The test about falling behind passes a setup without them,
    // because it waits for a bot's finds.
    explicit Match(const GameSetup& setup = PlayerAtLevel(kDuelOfTwoPictures).WithRules(kSlowBots))
        : GameDriver(setup) {
        // The match starts in the constructor body, when both the driver and the player member
        // exist. Whatever has to be changed before the start must therefore come in through the
        // setup.
        player.StartMatch();
    }

    // Being a member, it is built after the GameDriver base that it is given and destroyed before
    // it.
    MatchPlayer player{*this};

    int Count(std::string_view path) const { return static_cast<int>(FindAll(path).size()); }
    // A row keeps its id while its place changes, so the height tells the standing: 0 is the top
    // place, -222 the second and -444 the third.
    float RowY(int id) const { return At(Format("scoreboard/row_{0}", id)).Position.y; }
    // Compares the top colour alone, so two palettes that share it would count as the same.
    bool IsPainted(std::string_view path, const kit::Palette& palette) const {
        return Get<kit::Plate>(path).Colors.Top == palette.Top;
    }
    // The path names picture_1, so this answers for the first picture of a round. A frame counts
    // as shown as soon as its tint has some alpha.
    bool IsFramed(std::string_view copy, int id) const {
        return Get<Image>(Format("picture_1/{0}/difference_{1}/frame", copy, id)).Tint.a > 0;
    }
    // Lit means that the star's current animation has run to its end, so a star still lighting up
    // counts as dark. An index past the last star throws from at().
    bool IsStarLit(int index) const {
        return FindAll("round_progress/round_star").at(index)->GetInChildren<Skeleton>()->Current()->IsComplete();
    }
    // Searches from the engine's root and not from the game screen, so a marker left behind after
    // the screen has gone is still found. One hint accounts for two markers.
    static std::vector<HintEffect*> Markers() { return Engine::Current().Root().GetAllInChildren<HintEffect>(); }
    // Needs bots that do find something within 120 s. The deficit may have passed the asked number
    // if several finds fall between two checks.
    void WaitForDeficit(int finds) {
        WaitUntil([&] { return PlayerDeficit() >= finds; }, 120s, "a bot's finds");
    }
};

TEST(MatchScreen, AFindInEitherCopyShowsInBothAtOnce) {
    Match game;
    EXPECT_EQ(game.TextOf("Game/episode"), "Level 2");
    EXPECT_EQ(game.At("footer").Size.x, 565);
    // The patch of difference 1 is tinted white on the left and clear on the right, so the two
    // copies differ there although both have the node.
    EXPECT_EQ(game.Get<Image>("left_picture/difference_1/image").Tint, kWhite);
    EXPECT_EQ(game.Get<Image>("right_picture/difference_1/image").Tint, kClear);
    for (const UIDifference* area : game.player.OpenDifferences()) {
        EXPECT_GE(std::min(area->Root().Size.x, area->Root().Size.y), 90);
    }

    // One tap goes to each copy, and both copies must show the frame without any time passing. The
    // footer counts down from 5, to 4 after id 3 and to 3 after id 1.
    for (int left = 5; const auto& [copy, id] : {std::pair{"right_picture", 3}, {"left_picture", 1}}) {
        EXPECT_FALSE(game.IsFramed(copy, id));
        game.Tap(Format("{0}/difference_{1}", copy, id));
        EXPECT_TRUE(game.IsFramed("left_picture", id) && game.IsFramed("right_picture", id));
        EXPECT_EQ(game.TextOf("footer/left"), std::to_string(--left));
    }

    // Difference 1 was found in the left copy, so this tap in the right one hits a spot already
    // settled. It must be neither a miss nor another find.
    game.Tap("right_picture/difference_1");
    EXPECT_EQ(PublishedRound().MissclicksCountTotal(), 0);
    // An entry holds the turn in which its difference was found, 0 while it is open, at the index
    // id - 1. Id 3 came first, so index 2 holds 1; id 1 came second, so index 0 holds 2.
    EXPECT_EQ(PublishedRound().View()->FoundedDifferences(), (std::vector{2, 0, 1, 0, 0}));
    EXPECT_EQ(game.Count("footer/lit"), 2);
    EXPECT_EQ(game.Count("row_0/lit"), 2);
    EXPECT_EQ(game.Count("row_1/lit"), 0);
}

TEST(MatchScreen, ATallWindowStacksTheCopiesLargerAndPlayGoesOnAcrossTheChange) {
    Match game;
    game.player.FinishPicture();
    game.player.WaitForPictures();
    // Measured anew at each call, since the rectangles change with the window. The first picture
    // is finished, so the copies in play belong to picture_2.
    const auto copy = [&](std::string_view side) { return game.At(Format("picture_2/{0}", side)).WorldRect(); };
    // Two opposite corners are enough, because both rectangles lie along the axes.
    const auto isInView = [&](const Rect& rect) {
        const Rect view = game.At("Game/pictures").WorldRect();
        return view.Contains(rect.Min) && view.Contains(rect.Max);
    };

    game.platform.window.size = {1000, 1000};
    game.Step(2);
    const Rect top = copy("left_picture"), bottom = copy("right_picture"), footer = game.At("footer").WorldRect();
    // World y grows upwards, so the upper copy has its lower edge above the upper edge of the
    // other.
    EXPECT_GT(top.Min.y, bottom.Max.y);
    EXPECT_FLOAT_EQ(top.Center().x, bottom.Center().x);
    EXPECT_GT(top.Size().y, UIPicture::kSize.y) << "larger than side by side, which the width would allow";
    EXPECT_TRUE(isInView(top) && isInView(bottom));
    EXPECT_LT(footer.Max.y, bottom.Min.y);
    EXPECT_GT(footer.Min.y, game.At("Game").WorldRect().Min.y);
    // The right copy is now the lower one. A find there shows that taps land on the new layout.
    game.player.FindNext(Copy::Right);
    EXPECT_EQ(game.TextOf("footer/left"), "4");

    game.platform.window.size = {1280, 720};
    game.Step(2);
    const Rect left = copy("left_picture"), right = copy("right_picture");
    EXPECT_LT(left.Max.x, right.Min.x);
    EXPECT_FLOAT_EQ(left.Center().y, right.Center().y);
    EXPECT_TRUE(isInView(left) && isInView(right));
    // The count goes from 4 to 3, so the find made in the tall window has outlived the change
    // back.
    game.player.FindNext(Copy::Left);
    EXPECT_EQ(game.TextOf("footer/left"), "3");
}

TEST(MatchScreen, RunsOfMissesLockThePicturesUntilTheWarningsAreUsedUp) {
    Match game;
    // Two misses, a find and two more misses make four in total but no run of three, so the find
    // must have ended the first run.
    game.player.Miss(2);
    game.player.FindNext();
    game.player.Miss(2);
    EXPECT_FALSE(game.Shows("miss_lock"));

    game.player.Miss();
    EXPECT_TRUE(game.TextOf("miss_lock/warnings_left").ends_with(": 2"));
    // The clock is read in the middle of each second, away from the moment it changes: 0.5 s into
    // the lock it shows 00:05, at 4.5 s it shows 00:01. The last half second brings the lock to
    // its full 5 s.
    for (const char* left : {"00:05", "00:04", "00:03", "00:02", "00:01"}) {
        game.Advance(0.5s);
        EXPECT_EQ(game.TextOf("miss_lock/time_left"), left);
        EXPECT_FALSE(game.player.CanPlay());
        game.Advance(0.5s);
    }
    game.Step();
    EXPECT_TRUE(game.player.CanPlay());

    // Two warnings are left, and six misses are two more runs of three. With the warnings gone the
    // Penalty popup takes the place of the lock, and its cancel button leads to Main.
    game.player.Miss(6);
    EXPECT_FALSE(game.Shows("miss_lock"));
    game.TapWhenReady("Penalty/cancel");
    game.WaitFor("Main");
}

TEST(MatchScreen, PaidHintsMarkTheEasiestDifferencesUntilTheyAreFound) {
    Match game{PlayerAtLevel(9).WithRules(kSlowBots).With([](auto& player) { player.coins = 100; })};
    game.player.FinishPicture();
    game.player.WaitForPictures();
    EXPECT_EQ(game.TextOf("hint/cost"), "10");
    std::vector<UIDifference*> byEase = game.player.OpenDifferences();
    // The order in which hints are expected: the lower type first, and the lower id among equal
    // types. The checks below walk this list, so it has to agree with the game's own choice.
    std::ranges::sort(byEase, {}, [](const UIDifference* area) { return std::pair(area->Type(), area->ID()); });

    game.Tap("Game/hint");
    game.WaitUntil([] { return Match::Markers().size() == 2; });
    const Node& marker = Match::Markers().front()->Root();
    // The marker sets out from the hint button, so it has to be caught there before time moves on.
    // After 0.8 s it must have reached the difference.
    EXPECT_TRUE(game.At("Game/hint").WorldRect().Contains(marker.WorldPosition()));
    game.Advance(0.8s);
    // Ten looks 0.4 s apart, so that a marker that moves about is held to the area over time and
    // not at one lucky moment.
    for (int i = 0; i < 10; ++i, game.Advance(0.4s)) {
        EXPECT_TRUE(byEase[0]->Root().WorldRect().Contains(marker.WorldPosition()));
    }

    // Starts at 1 because the first hint has already gone to byEase[0]. Waiting for each mark
    // before the next tap keeps the hints in step with the list.
    for (std::size_t i = 1; i < byEase.size(); ++i) {
        EXPECT_FALSE(byEase[i]->WasfoundedAsHint);
        game.Tap("Game/hint");
        game.WaitUntil([&] { return byEase[i]->WasfoundedAsHint; });
    }
    game.Tap("Game/hint");
    game.WaitForServer();
    // Five hints at 10 coins take 100 down to 50, and the sixth tap must leave it there.
    EXPECT_EQ(game.StoredPlayer().coins, 50) << "a hint with nothing left to mark costs nothing";

    game.player.FindNext(Copy::Right);
    // Five hints left ten markers, and a find takes away the two on its difference.
    EXPECT_EQ(Match::Markers().size(), 8);
    Entry::Game().ForceGameComplete(kNobody);
    game.WaitFor("Main");
    game.Step();
    EXPECT_TRUE(Match::Markers().empty());
}

TEST(MatchScreen, AHintWhoseAnswerIsLostIsShownAsTheProfileTellsAndPaidOnce) {
    Match game{PlayerAtLevel(9).WithRules(kSlowBots).With([](auto& player) { player.coins = 100; })};
    game.AllowError("/api/open_hint/");
    std::vector<UIDifference*> byEase = game.player.OpenDifferences();
    std::ranges::sort(byEase, {}, [](const UIDifference* area) { return std::pair(area->Type(), area->ID()); });

    // With the profile held back, the game cannot yet learn whether the hint was bought. That
    // keeps the doubtful state open long enough for a second tap.
    game.platform.http.Intercept("/api/profile/", platform::Reply::Held());
    // Two cut answers cover the first tap and the repeated one. The third request, for the next
    // hint, is answered as usual.
    game.platform.http.Intercept("/api/open_hint/", platform::Reply::Cut(), 2);
    game.Tap("Game/hint");
    game.WaitFor("floating_tooltip");
    EXPECT_EQ(game.TextOf("floating_tooltip"), "No answer about the hint yet. Checking…") << "it may have gone through";
    // Before the profile comes, the same difference is still the one to hint at.
    game.Tap("Game/hint");
    game.WaitUntil([&] { return game.platform.http.Requests("/api/open_hint/").size() == 2; });
    // Restore and Release together let the profile through, both the request that was held and
    // later ones.
    game.platform.http.Restore("/api/profile/");
    game.platform.http.Release();
    game.WaitUntil([&] { return byEase[0]->WasfoundedAsHint; }, 5s, "the hint that the profile shows");
    EXPECT_EQ(Match::Markers().size(), 2);
    // Two requests went out for the same difference, yet 100 coins became 90, so the repeat was
    // not charged.
    EXPECT_EQ(game.StoredPlayer().coins, 90);

    game.Tap("Game/hint");
    game.WaitUntil([&] { return byEase[1]->WasfoundedAsHint; }, 5s, "the next hint");
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().coins, 80);
    EXPECT_EQ(PublishedRound().HintsUsedTotal(), 2);
    // Two hints at 10 coins make 20, which agrees with the stored player's fall from 100 to 80.
    // The lost answers must not be counted on top.
    EXPECT_EQ(Total(PublishedRound().CoinsForHints()), 20) << "what the reports carry";
}

TEST(MatchScreen, TheVideoButtonGoesWithTheDaysLastVideo) {
    Match game{
        PlayerAtLevel(2)
            .WithRules(R"({"balance": {"bot_difficulty_time": [900, 999, 900, 999, 900, 999], "ad_places": [3]}})")
            .With([](auto& player) { player.videos_left = 1; })};
    // The setup leaves a single video for the day. The server's answer is waited for before the
    // stored count is read, and a further frame lets the screen drop the button.
    game.Tap("Game/video");
    game.Tap("placeholder_ad/close");
    game.WaitForServer();
    game.Step();
    EXPECT_EQ(game.StoredPlayer().videos_left, 0);
    EXPECT_FALSE(game.Shows("Game/video"));
}

TEST(MatchScreen, ARefusedHintOpensTheShopAndMarksNothing) {
    Match game{PlayerAtLevel(2).WithRules(kSlowBots).With([](auto& player) { player.coins = 100; })};
    // The refusal stands in the body's status while the HTTP code is 200. The player has 100
    // coins, so the shop opens because of the answer and not for want of money.
    game.platform.http.Intercept("hint", platform::Reply::With(200, R"({"status": 1})"));
    game.Tap("Game/hint");
    game.Advance(1s);
    EXPECT_EQ(game.platform.http.Requests("hint").size(), 1);
    EXPECT_TRUE(game.Shows("Shop"));
    EXPECT_TRUE(Match::Markers().empty());
}

TEST(MatchScreen, AFinishedPictureTurnsItsTimeIntoMedalsAndMakesWayForTheNext) {
    Match game;
    game.Advance(10.5s);
    // The seconds are rounded up: of the 01:30 that a picture starts with, 79.5 s are left, which
    // shows as 01:20.
    EXPECT_EQ(game.TextOf("counter/timer"), "01:20");
    const Color current = game.Get<Label>("counter/slot").Tint;
    const Vec2 middle = game.At("picture_1").WorldPosition();

    game.player.FinishPicture();
    // Caught in the middle of the sequence: the star is lit and the UI still locked, but the
    // medals have not reached the scoreboard.
    game.Advance(1.5s);
    EXPECT_TRUE(Entry::UI().IsLocked());
    EXPECT_TRUE(game.IsStarLit(0));
    EXPECT_FALSE(game.IsStarLit(1));
    EXPECT_EQ(game.TextOf("row_0/medals"), "0");
    game.Advance(1s);
    game.Screenshot("match_picture_done");
    // The UI opens before the pictures do. The next picture already stands in the middle here, but
    // it cannot be played yet.
    EXPECT_FALSE(Entry::UI().IsLocked());
    EXPECT_FALSE(game.player.CanPlay());
    EXPECT_EQ(game.At("picture_2").WorldPosition(), middle);

    // The state holds the new score before the screen does. The count in the conversion and then
    // the one in the row have to catch up with it.
    const std::string medals = std::to_string(PublishedLevel().User().TotalScore());
    EXPECT_NE(medals, "0");
    game.WaitUntil([&] { return game.TextOf("medal_conversion/count") == medals; }, 5s);
    game.WaitUntil([&] { return game.TextOf("row_0/medals") == medals; }, 5s);
    game.player.WaitForPictures();
    EXPECT_EQ(game.TextOf("counter/timer"), "01:30");
    EXPECT_EQ(game.TextOf("footer/left"), "5");
    // The highlight must have moved on: the second slot now has the tint that the first one had
    // while it was current.
    EXPECT_EQ(game.FindAll("counter/slot").at(1)->Get<Label>()->Tint, current);

    game.player.WinMatch();
    game.Advance(3s);
    EXPECT_TRUE(game.Shows("picture_done")) << "the match's last picture stays covered";
}

TEST(MatchScreen, ShowsEveryRoundWithItsPicturesAndItsClock) {
    for (const int level : {1, kDuelOfTwoPictures, kDropout, kChampionship}) {
        // A plain GameDriver, because a Match would have started play before the frame hook could
        // be set.
        GameDriver game{PlayerAtLevel(level).WithRules(kSlowBots)};
        MatchPlayer player{game};
        // Counts the frames that were really checked. Without it the test would pass if the screen
        // stayed covered throughout.
        int uncovered = 0;
        // The old callback is captured by value and called first. Captured by reference it would
        // name the new callback, which would then call itself without end.
        game.playFrame = [&, play = game.playFrame] {
            play();
            if (!game.Shows("Game") || game.Shows("loading_overlay") || !Entry::Popups().CurrentPopups().empty())
                return;
            ++uncovered;
            EXPECT_TRUE(game.Shows("Game/picture_1")) << "level " << level;
            const std::string time = game.TextOf("Game/counter/timer");
            EXPECT_TRUE(!time.empty() && time != "00:00") << time << " at level " << level;
        };
        player.StartMatch();
        player.WinMatch();
        game.WaitFor("GameResult");
        EXPECT_GT(uncovered, 0) << level;
    }
}

/// Counts the frames that the player sees while `fault` holds. A frame in which something still waits to be shown is
/// held back, and the window keeps the one before, so the count goes on as it was.
class ShownFrames {
public:
    // The hook stays in the game after this object is gone, so it shares the state through a
    // shared_ptr and does not hold this. Wrapping the former playFrame keeps the driver's own work
    // going.
    ShownFrames(GameDriver& game, std::function<bool()> fault) {
        game.playFrame = [state = _state, fault = std::move(fault), play = game.playFrame] {
            play();
            ShowWhatWaits();
            // While something is unready, the last verdict stands. A faulty frame followed by two
            // held ones therefore counts as three, since the player goes on seeing the fault.
            if (!Engine::Current().Scene().HasUnready()) state->faulty = fault();
            state->count += state->faulty;
        };
    }

    int Count() const { return _state->count; }

private:
    struct State {
        int count = 0;
        bool faulty = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The popup of that name, if it is shown and not faded out half way.
const Node* PopupInView(std::string_view name) {
    for (const auto& popup : Entry::Popups().Root().StoredChildren()) {
        // A node that fails one of these tests does not end the search, so a second popup of the
        // same name can still be found while the first fades out.
        if (popup->Name == name && popup->IsActiveInHierarchy() && !popup->IsWaitingToShow() && popup->Alpha >= 0.5f)
            return popup.get();
    }
    return nullptr;
}

// A partial overlap with the popup root's rectangle is enough.
bool InView(const Node& node) {
    return !node.WorldRect().Intersection(Entry::Popups().Root().WorldRect()).IsEmpty();
}

/// True when at least a quarter of the bracket's board shows below its banner.
bool ShowsTheBoard(const Node& bracket) {
    const Rect board = bracket.Find("board")->WorldRect();
    // Measures from the banner's lower edge down to the board's, or to the bracket's where the
    // board reaches below it. With the banner's edge at 50, the board from -300 to 100 and the
    // bracket's edge at -200, 250 of 400 show, well over the quarter of 100.
    const float shown = bracket.Find("banner")->WorldRect().Min.y - std::max(board.Min.y, bracket.WorldRect().Min.y);
    return shown >= board.Size().y / 4;
}

TEST(MatchScreen, GoesFromEachRoundsAnnouncementStraightToItsPictures) {
    for (const int level : {kDropout, kChampionship}) {
        GameDriver game{PlayerAtLevel(level).WithRules(kSlowBots)};
        // From the intro on: before it the overlay covers the request for the opponents.
        bool announced = false;
        // Once set, announced stays set, so the count covers the whole match after the first
        // popup. From then on a frame with the overlay up and no popup in view is a fault.
        const ShownFrames bare{game, [&] {
                                   const Node* overlay = game.Find("loading_overlay");
                                   const bool announces = std::ranges::any_of(
                                       Entry::Popups().Root().StoredChildren(),
                                       [](const auto& popup) { return PopupInView(popup->Name) != nullptr; });
                                   announced |= announces;
                                   return announced && !announces && overlay && !overlay->IsWaitingToShow();
                               }};
        MatchPlayer player{game};
        player.StartMatch();
        player.WinMatch();
        game.WaitFor("GameResult");
        EXPECT_EQ(bare.Count(), 0) << "frames of the overlay alone, at level " << level;
    }
}

TEST(MatchScreen, EachBracketComesInOverWhatWentBeforeInItsFirstFrame) {
    GameDriver game{PlayerAtLevel(kChampionship).WithRules(kSlowBots)};
    int brackets = 0;
    bool wasShown = false;
    const ShownFrames bare{game, [&] {
                               const Node* bracket = PopupInView("Championship");
                               // The exchange makes a bracket count once, in the first frame that
                               // shows it. The next line clears the flag when the bracket goes, so
                               // that the following one counts again.
                               if (bracket && !std::exchange(wasShown, true)) ++brackets;
                               wasShown = bracket;
                               if (bracket) return !ShowsTheBoard(*bracket);
                               // Without a bracket, the standings are judged instead: they count
                               // as bare while their banner is still outside the view.
                               const Node* standings = PopupInView("RoundResult");
                               return standings && !InView(*standings->Find("banner"));
                           }};
    MatchPlayer player{game};
    player.StartMatch();
    player.WinMatch();
    game.WaitFor("GameResult");
    EXPECT_EQ(brackets, 4) << "one for each round, and the champion's";
    EXPECT_EQ(bare.Count(), 0) << "frames of the bare sunburst";
}

TEST(MatchScreen, AnUntimedFirstLevelHasNoClockNoMedalsAndNoRival) {
    // An empty list of times is what makes the level untimed.
    Match game{PlayerAtLevel(1).WithRules(R"({"balance": {"times_by_difficulty": []}})")};
    for (const char* absent : {"counter/timer", "row_0/medals", "row_1"}) EXPECT_FALSE(game.Shows(absent)) << absent;
    game.player.Find(2);
    game.Advance(1s);
    game.Screenshot("match_untimed");

    game.player.FinishPicture();
    // With no medals to convert, the next picture opens after about three seconds: not yet at 2.8
    // s, but by 3.2 s.
    game.Advance(2.8s);
    EXPECT_FALSE(game.Shows("medal_conversion") || game.player.CanPlay());
    game.Advance(0.4s);
    EXPECT_TRUE(game.player.CanPlay());
}

TEST(MatchScreen, TheFirstMatchGivesItsOwnHintsAndCannotBeLeft) {
    GameDriver game{PlayerAtLevel(1)};
    MatchPlayer player{game};
    // Has to be set before StartMatch, which is why this test does not use Match.
    Entry::Tutorial().IsFirstMatch = true;
    player.StartMatch();
    EXPECT_FALSE(game.Shows("Game/hint") || game.Shows("Game/quests"));

    // A find puts the next marker off, and a marker that waits holds back further ones.
    game.Advance(2s);
    player.FindNext();
    // The wait starts over at the find: 6.5 s into the match, but 4.5 s after the find, nothing
    // shows. Two seconds later the first pair is there, and in 12 s more no second pair joins it.
    game.Advance(4.5s);
    EXPECT_TRUE(Match::Markers().empty());
    game.Advance(2s);
    EXPECT_EQ(Match::Markers().size(), 2);
    game.Advance(12s);
    EXPECT_EQ(Match::Markers().size(), 2);

    game.Tap("Game/settings");
    game.Advance(0.6s);
    game.Tap("settings_panel/leave");
    EXPECT_FALSE(game.Shows("LeaveMatch"));

    player.FinishPicture();
    // The hint button stays away through the first picture and three finds of the second, and
    // comes with the fourth.
    player.Find(3);
    EXPECT_FALSE(game.Shows("Game/hint"));
    player.FindNext();
    EXPECT_TRUE(game.Shows("Game/hint"));
}

TEST(MatchScreen, FallingBehindShowsOnTheScoreboardTheFooterAndTheHintButton) {
    Match game{PlayerAtLevel(kDuelOfTwoPictures)};
    game.Advance(1s);
    EXPECT_EQ(game.TextOf("row_0/nickname"), "YOU");
    EXPECT_EQ(game.TextOf("row_1/nickname"), PublishedLevel().Users().at(1)->Nickname);
    EXPECT_FALSE(game.Shows("hint_pointer"));

    game.WaitForDeficit(3);
    // Stops the bot where it is. Further finds would change the deficit of three that the rest of
    // the test counts on.
    PublishedLevel().Users().at(1)->Session().Pause(PauseReason::Offer);
    game.Advance(0.5s);
    EXPECT_EQ(game.RowY(1), 0);
    EXPECT_EQ(game.RowY(0), -222);
    EXPECT_TRUE(game.IsPainted("row_0", kit::Orange) && game.IsPainted("footer", kit::Orange));
    EXPECT_LT(game.Get<kit::Plate>("row_0").Tint.g, 0.75f);
    EXPECT_EQ(game.TextOf("footer/left"), "5");
    EXPECT_TRUE(game.Shows("hint_pointer"));
    game.Screenshot("match_behind");

    // One find brings the deficit from three to two, which is enough to take the pointer away at
    // once and to let the row's tint fade back to white.
    game.player.FindNext();
    EXPECT_FALSE(game.Shows("hint_pointer"));
    game.Advance(0.4s);
    EXPECT_EQ(game.Get<kit::Plate>("row_0").Tint, kWhite);

    // Two more finds make up the rest, so both sides are level and the player's row must be on top
    // again.
    game.player.Find(2);
    game.Advance(0.6s);
    EXPECT_EQ(game.RowY(0), 0) << "a tie goes to the player";
    EXPECT_TRUE(game.IsPainted("row_0", kit::Green) && game.IsPainted("footer", kit::Green));
}

TEST(MatchScreen, ADropoutsSecondRoundStartsAfreshWithoutTheLoser) {
    Match game{PlayerAtLevel(kDropout).WithRules(kSlowBots)};
    EXPECT_EQ((std::vector{game.RowY(0), game.RowY(1), game.RowY(2)}), (std::vector<float>{0, -222, -444}));
    EXPECT_EQ(game.Count("row_0/dot"), 5);

    game.player.FinishRound();
    // Switched on by hand at the end of the first round, so that the check below proves that the
    // new round puts it away.
    game.Get<UIGameScreen>("Game").HintButtonTransform().Find("hint_pointer")->SetActive(true);
    game.player.WaitForPictures();
    EXPECT_EQ(PublishedRound().Order(), 2);
    EXPECT_FALSE(game.Shows("hint_pointer"));
    EXPECT_EQ(game.At("scoreboard").Children().size(), 2);
    EXPECT_EQ(game.At("scoreboard").Children().back()->Position.y, -222);
    // Two pictures of five differences give ten dots, where the first round had five. None may be
    // lit from the round before.
    EXPECT_EQ(game.Count("row_0/dot"), 10);
    EXPECT_EQ(game.Count("row_0/lit"), 0);
    EXPECT_EQ(game.TextOf("row_0/medals"), "0");
    EXPECT_EQ(game.Count("counter/slot"), 2);
    EXPECT_FALSE(game.IsStarLit(0));
}

TEST(MatchScreen, TheQuestStripFollowsThePlay) {
    Match game;
    EXPECT_FALSE(game.Shows("quest_strip"));
    game.Tap("Game/quests");
    game.Advance(0.6s);
    EXPECT_EQ(game.Count("quest_strip/goal"), 3);

    game.player.Find(2);
    game.WaitForServer();
    EXPECT_EQ(game.TextOf("quest_strip/goal/current"), "2");
    const std::string timeLeft = game.TextOf("quest_strip/time_left");
    game.Advance(60s);
    // Comparing the texts works because hours and minutes are padded to two digits: the smaller
    // text is the shorter time.
    EXPECT_LT(game.TextOf("quest_strip/time_left"), timeLeft);

    auto& goal = game.Get<UIQuestReward>("quest_strip/goal");
    // Progress past the goal must show as the goal itself. The data is changed behind the widget's
    // back, so the refresh is needed to bring it to the screen.
    goal.Data()->CurrentProgress = goal.Data()->MaxProgress + 2;
    Entry::UI().Refresh();
    EXPECT_EQ(game.TextOf("goal/completed/current"), game.TextOf("goal/completed/max"));
    // A widget stays with the goal it was made for, and being handed another one is an error.
    EXPECT_THROW(goal.Refresh(Entry::Content().Profile.Quest.Goals.back()), std::logic_error);

    // Turned back on its way, it needs only the time for what is left.
    const float width = game.At("quest_strip").Size.x;
    game.Tap("Game/quests");
    game.Advance(0.1s);
    game.Tap("Game/quests");
    game.Advance(0.3s);
    EXPECT_EQ(game.At("quest_strip").Size.x, width);
    game.Tap("Game/quests");
    game.WaitUntilGone("quest_strip", 0.6s);
}

TEST(MatchScreen, TheSettingsAndTheQuestStripTakeTurnsInTheHeader) {
    Match game;
    game.Tap("Game/settings");
    game.Advance(0.6s);
    EXPECT_FALSE(game.Shows("Game/episode"));
    // The settings are still open here, so this one tap has to close them and open the strip. The
    // episode title comes back when neither is left.
    game.Tap("Game/quests");
    game.WaitUntilGone("settings_panel", 0.6s);
    EXPECT_TRUE(game.Shows("quest_strip") && !game.Shows("Game/episode"));
    game.Tap("Game/quests");
    game.WaitUntilGone("quest_strip", 0.6s);
    EXPECT_TRUE(game.Shows("Game/episode"));
}

TEST(MatchScreen, TheQuestStripsCountdownStopsAtZero) {
    GameDriver game;
    // Division that drops the remainder turns -59 s into minute 0 by itself. Two seconds later -61
    // s would give -1, so the wait is what puts the stop at zero to the test.
    Entry::Content().Profile.Quest.RemainSeconds = -59;
    Engine::Current().Root().Add<QuestStrip>("strip");
    game.Advance(2s);
    EXPECT_EQ(game.TextOf("strip/time_left"), "00h 00m");
}

TEST(MatchScreen, TheSettingsFlipTheSwitchesAndLeadOut) {
    Match game;
    const Content::PlayerSettings& settings = Entry::Content().Settings;
    game.Tap("Game/settings");
    game.Advance(0.6s);
    game.Tap("settings_panel/sounds");
    EXPECT_TRUE(!settings.IsSoundsEnabled() && settings.IsMusicEnabled());
    EXPECT_TRUE(game.IsPainted("settings_panel/sounds", kit::Grey));
    game.Tap("settings_panel/sounds");
    game.Tap("settings_panel/music");
    EXPECT_TRUE(settings.IsSoundsEnabled() && !settings.IsMusicEnabled());
    // The switches have been saved by now, without leaving the panel or the match.
    EXPECT_FALSE(game.platform.storage->preferences.HasUnsavedChanges());

    game.Tap("settings_panel/leave");
    // Cancel must leave both the match running and the panel open, since leave is tapped again
    // without opening the settings first.
    game.TapWhenReady("LeaveMatch/cancel");
    EXPECT_TRUE(Entry::Game().IsActive());
    game.Tap("settings_panel/leave");
    game.TapWhenReady("LeaveMatch/confirm");
    game.WaitUntil([&] { return game.CanTap("Main/play"); });
    EXPECT_FALSE(game.Shows("Game"));
}

TEST(MatchScreen, APictureThatDoesNotFitItsRecordLeadsBackHome) {
    GameDriver game;
    game.ExpectError("has other differences than the server lists");
    // Shortens the record before play starts, so the picture holds one difference more than its
    // list.
    Entry::Content().Profile.CurrentLevel()->Rounds.front().Pictures.front().Differences.pop_back();
    game.TapWhenReady("Main/play");
    game.WaitFor("Game");
    game.WaitUntil([&] { return game.CanTap("Main/play"); });
}

}  // namespace
}  // namespace keeneye
