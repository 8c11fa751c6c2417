/*
 * Opens the popups around a match, with made-up data or after a played match, and checks their
 * texts, layout, animation and length. Showing opens a popup directly and measures the time to its
 * confirmation, while the round result tests reach theirs by playing a match through MatchPlayer.
 * Nodes are looked up by path in the running game, and time moves only as the driver steps or
 * waits. Popups read shared state such as the profile and the table of past winners, so the tests
 * prepare that state before opening them. Several tests also save screenshots.
 */
#include "game/match/match_popups.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/skeleton/skeleton.h"
#include "engine/widgets/image.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/match/players.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/match_ui/popups/game_result/result_panels.h"
#include "game/match_ui/popups/round_result/ui_user_result_score.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/widgets/ui_profile_icon.h"
#include "support/fake_audio.h"
#include "support/match_player.h"

namespace keeneye {
namespace {

using testing::ElementsAre;
using enum UIpopupType;

/// Opens a popup and times it.
class Showing {
public:
    Showing(GameDriver& game, UIpopupType type, std::any data) : _game(game) {
        // The callback writes to this object, so it has to stay in place and alive until the popup
        // confirms. The clock is a member initialiser and therefore starts just before the popup
        // opens.
        Entry::Popups().ShowPopup(type, std::move(data), 1, [this](UIBasePopup&) { _confirmed = true; });
    }

    // Counts from the opening, not from this call, so a test may advance time and check things
    // first and still get the popup's whole length.
    double SecondsUntilConfirmed() {
        _game.WaitUntil([this] { return _confirmed; });
        return (Time::Now() - _opened).count();
    }

private:
    GameDriver& _game;
    Seconds _opened = Time::Now();
    bool _confirmed = false;
};

// Needs a running GameDriver, since the names and faces come from its content.
std::vector<UserData> Rivals(int count) {
    std::vector<UserData> rivals;
    MakeUpRivals(rivals, count);
    return rivals;
}

/// The number of nodes directly in each of those that the path names.
std::vector<std::size_t> ChildCounts(GameDriver& game, std::string_view path) {
    std::vector<std::size_t> counts;
    for (const Node* node : game.FindAll(path)) counts.push_back(node->Children().size());
    return counts;
}

TEST(Intro, ShowsTheFirstRoundAndConfirmsAfterSixSeconds) {
    GameDriver game;
    // Without a nickname the popup has to fall back to "YOU".
    Entry::Content().Profile.Nickname.clear();
    const auto picture = [](std::size_t differences) {
        return PictureStaticData{.Differences = std::vector<DifferenceData>(differences)};
    };
    const auto level = std::make_shared<LevelStaticData>();
    // The first round's pictures differ in size, and the second round has a 5 that must not show
    // up anywhere below.
    level->Rounds = {{.Pictures = {picture(4), picture(6)}}, {.Pictures = {picture(5)}}};
    const std::vector<UserData> rivals = Rivals(2);

    // Drops the sounds of the start, so that the count below covers this popup alone.
    game.platform.audio.played.clear();
    Showing duel{game, DUEL_POPUP, UIDuelPopupData{level, rivals[0]}};
    EXPECT_EQ(game.TextOf("Duel/player/nickname"), "YOU");
    EXPECT_EQ(game.TextOf("Duel/opponent/nickname"), rivals[0].Nickname);
    EXPECT_EQ(game.TextOf("Duel/pictures/value"), "2");
    EXPECT_EQ(game.TextOf("Duel/differences/value"), "4");
    EXPECT_THAT(ChildCounts(game, "Duel/dots"), ElementsAre(4, 4));
    EXPECT_FALSE(game.Shows("Duel/rare_back"));
    EXPECT_EQ(game.TextOf("Duel/countdown"), "Starts in: 00:05");
    // The countdown shows 5, 4, 3, 2, 1 and 0 for a second each, which makes six seconds.
    EXPECT_NEAR(duel.SecondsUntilConfirmed(), 6, 0.05);
    EXPECT_EQ(game.TextOf("Duel/countdown"), "Starts in: 00:00");
    // Loops are left out, so music running behind the popup cannot change the count.
    EXPECT_EQ(std::ranges::count_if(game.platform.audio.played, [](const auto& sound) { return !sound.loop; }), 5);

    // The level is shared with the test, so the change shows in the next popup opened with it.
    level->IsRare = true;
    Showing dropout{game, DROPOUT_POPUP, UIDropoutPopupData{level, rivals[0], rivals[1]}};
    // Here the rows follow the two pictures, 4 and 6, where the duel showed 4 in both.
    EXPECT_THAT(ChildCounts(game, "Dropout/dots"), ElementsAre(4, 6));
    EXPECT_EQ(game.TextOf("Dropout/opponent2/nickname"), rivals[1].Nickname);
    EXPECT_TRUE(game.Shows("Dropout/rare_back"));
    EXPECT_FALSE(game.Shows("Dropout/back"));
}

TEST(RoundResult, DropsTheLoserAndAnnouncesTheNextRoundsOwnConditions) {
    GameDriver game{PlayerAtLevel(3).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    player.FinishRound();
    game.WaitFor("RoundResult");
    // These nodes are used again after the loser has gone, which works because his column fades to
    // an alpha of 0 and stays in the tree.
    const std::vector<Node*> columns = game.FindAll("RoundResult/column");
    ASSERT_EQ(columns.size(), 3u);
    for (const Node* column : columns) EXPECT_EQ(column->Alpha, 1) << "the columns come with the popup";
    EXPECT_EQ(columns[0]->Find("nickname")->Get<Label>()->Text, "You") << "The player has chosen no nickname";
    EXPECT_EQ(game.TextOf("RoundResult/round/value"), "1/2");
    EXPECT_EQ(game.TextOf("RoundResult/pictures/value"), "1");
    game.Advance(2s);
    game.Screenshot("round_result_dropout");

    game.WaitFor("RoundResult/countdown");
    EXPECT_EQ(columns[2]->Alpha, 0);
    // The two columns that are left stand evenly on both sides of the middle.
    EXPECT_EQ(columns[0]->Position.x, -columns[1]->Position.x);
    EXPECT_EQ(game.TextOf("RoundResult/countdown"), "Starts in: 00:03");
    EXPECT_EQ(game.TextOf("RoundResult/round/value"), "2/2");
    EXPECT_EQ(game.TextOf("RoundResult/differences/value"), "10");
    EXPECT_THAT(ChildCounts(game, "RoundResult/dots"), ElementsAre(5, 5));
    game.Advance(1s);
    game.Screenshot("round_start_dropout");
    game.WaitUntilGone("RoundResult", 6s);
}

TEST(RoundResult, MovesThoseWhoPlayOnToTheMiddleAsTheRivalsLeave) {
    // Level 3 starts with three columns and level 5 with two, so both a pair and a single column
    // have to move to the middle.
    for (const int level : {3, 5}) {
        GameDriver game{PlayerAtLevel(level).WithRules(kSlowBots)};
        MatchPlayer player{game};
        player.StartMatch();
        player.FinishRound();
        game.WaitFor("RoundResult");
        const std::vector<Node*> columns = game.FindAll("RoundResult/column");
        // Gives the average centre of the visible columns, and no value while all of them are
        // still visible.
        const auto middleOfTheRest = [&] {
            float sum = 0;
            int count = 0;
            for (const Node* column : columns) {
                if (column->Alpha > 0) sum += column->WorldRect().Center().x, ++count;
            }
            return count == std::ssize(columns) ? std::optional<float>() : sum / static_cast<float>(count);
        };
        // Until the standings go.
        int standingAside = 0;
        std::optional<float> before;
        for (int frame = 0; frame < 260; ++frame, game.Step()) {
            const std::optional<float> middle = middleOfTheRest();
            // Counts a frame in which the rest stand off centre and have not moved since the frame
            // before. The first frame after a rival has gone has nothing to compare with and is
            // not counted. Exact equality works because columns at rest give the same sum each
            // time.
            if (middle && std::abs(*middle) > 1 && middle == before) ++standingAside;
            before = middle;
        }
        EXPECT_EQ(standingAside, 0) << "frames with an empty place beside the others, at level " << level;
        // Stops the test if no column ever left, since the next line reads the value.
        ASSERT_TRUE(before) << "the rival left";
        EXPECT_NEAR(*before, 0, 1) << level;
    }
}

TEST(RoundResult, KeepsABeatenPlayerInViewInTheLastColumn) {
    GameDriver game{PlayerAtLevel(5).WithRules(kFastBots)};
    MatchPlayer{game}.StartMatch();
    game.WaitFor("RoundResult", 60s);
    game.Advance(2.9s);
    const std::vector<Node*> columns = game.FindAll("RoundResult/column");
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1]->Find("nickname")->Get<Label>()->Text, "You");
    EXPECT_EQ(columns[1]->Alpha, 1);
    EXPECT_EQ(columns[1]->Find("cell")->Get<Image>()->Tint, Color::Hex(0xFF7070));
    // The player has no further round, so no conditions are announced, and the result must follow
    // within 1.3 s.
    EXPECT_FALSE(game.Shows("RoundResult/conditions"));
    game.Screenshot("round_result_lost");
    game.WaitFor("GameResult", 1.3s);
}

TEST(RoundResult, StaysAfterALostDuelUntilTheResultCoversIt) {
    GameDriver game{PlayerAtLevel(2).WithRules(kFastBots)};
    MatchPlayer player{game};
    player.StartMatch();
    float shown = 0;
    bool faded = false;
    // Replaces the step the driver makes for each frame, so it has to step the engine itself
    // before looking at the popup. When the popup is gone the last alpha is kept, and any drop on
    // the way is remembered in faded.
    game.playFrame = [&] {
        Engine::Current().Step();
        const Node* body = game.Find("RoundResult/body");
        if (!body) return;
        faded |= body->Alpha < shown;
        shown = body->Alpha;
    };
    player.LetRivalsWin();
    EXPECT_EQ(shown, 1) << "the standings were there until the result came";
    EXPECT_FALSE(faded) << "no bare backdrop between them";
}

TEST(GameResult, ChangesTheGirlFromTheOutfitSheStartedIn) {
    GameDriver game;
    // The profile already holds the new progress of 3, while the popup is told that the match
    // began at 2. The skin's number is one above the progress, so S_3 has to come first and S_4
    // after it.
    game.EditPlayer([](backend::Player& player) { player.girls.front().progress = 3; });
    const GirlData& girl = *Entry::Content().FindGirl(Entry::Content().Profile.Girls.front().Id);
    Showing result{game, GAME_RESULT, UIGameResultPopupData{.IsWin = true, .GirlData = girl, .GirlProgressAtStart = 2}};
    EXPECT_EQ(game.Get<Skeleton>("GameResult/girl").SkinName(), "S_3");
    game.Advance(0.3s);
    EXPECT_EQ(game.Get<Skeleton>("GameResult/girl").SkinName(), "S_4");
}

TEST(OpponentSearch, StopsOnTheOpponentAmongThirtyDifferentFaces) {
    GameDriver game;
    const std::vector<UserData> rivals = Rivals(2);
    // Collects the icons afresh on each call, because the second popup has a strip of its own.
    const auto cells = [&] { return game.At("FindOpponents/strip").GetAllInChildren<UIProfileIcon>(); };
    Showing search{game, FIND_OPPONENTS_POPUP, FindOpponentData{LevelType::Tournament, rivals[0]}};
    std::set<SpritePtr> faces;
    for (const UIProfileIcon* cell : cells()) faces.insert(cell->Sprite());
    // A set keeps equal sprites once, so 30 means that no face repeats on the strip.
    EXPECT_EQ(faces.size(), 30u);

    game.WaitFor("FindOpponents/nickname");
    EXPECT_EQ(game.FindAll("FindOpponents/nickname").size(), 1u);
    EXPECT_EQ(game.TextOf("FindOpponents/nickname"), rivals[0].Nickname);
    // The strip stops with cell 19 in the middle of the screen, and that cell must carry the
    // opponent's face. With two opponents the second is in cell 18.
    EXPECT_EQ(cells()[19]->Sprite(), rivals[0].IconSprite());
    EXPECT_NEAR(cells()[19]->Root().WorldPosition().x, 0, 1);
    EXPECT_LT(search.SecondsUntilConfirmed(), 9);
    // The first popup has to be gone, or the paths below could still find its nodes.
    game.WaitUntilGone("FindOpponents");

    Showing forTwo{game, FIND_OPPONENTS_POPUP, FindOpponentData{LevelType::Dropout, rivals[0], rivals[1]}};
    game.WaitFor("FindOpponents/nickname");
    EXPECT_EQ(game.FindAll("FindOpponents/nickname").size(), 2u);
    EXPECT_EQ(cells()[18]->Sprite(), rivals[1].IconSprite());
    // Waits for the confirmation while forTwo is alive, since the popup's callback writes to it.
    forTwo.SecondsUntilConfirmed();
}

TEST(Bracket, MovesOneOfEachPairOnUntilThePlayerIsChampion) {
    constexpr Seconds kEntrance = 2.4s;
    GameDriver game;
    // The first index is a column of the bracket and the second a slot in it. Column 0 holds the
    // eight entrants, with the player in slot 0.
    auto& table = Entry::DynamicData().PastWinners;
    table[0][0] = PlayerCard();
    for (int slot = 1; const UserData& rival : Rivals(7)) table[0][slot++] = rival;
    table[2][1] = table[0][1];  // From a championship that was never finished.
    const auto token = [&](int column, int place) -> Node& {
        return game.At(Format("Championship/token_{0}_{1}", column, place));
    };

    {
        Showing first{game, CHAMPIONSHIP, UIChampionshipPopupData{nullptr, 1}};
        EXPECT_EQ(game.TextOf("Championship/token_1_7/nickname"), table[0].at(7).Nickname)
            << "the entrants come in on the board";
        first.SecondsUntilConfirmed();
    }
    // The first showing has carried the entrants over into column 1, from which the winners of
    // round 2 are taken.
    EXPECT_EQ(table[1].at(7).Nickname, table[0].at(7).Nickname);
    for (int round = 2; round <= 4; ++round) {
        SCOPED_TRACE(round);
        game.Step();
        Showing bracket{game, CHAMPIONSHIP, UIChampionshipPopupData{nullptr, round}};
        EXPECT_EQ(game.FindAll("Championship/winner_mark").size(), table[round].size());
        // Stops 0.1 s before the travelling ends, when the tokens must be within one unit of their
        // new places.
        game.Advance(kEntrance + 5.4s);
        // Half of the players go on each time: 4, 2 and 1 for rounds 2, 3 and 4. The entry left
        // over in column 2 must not make a fifth.
        ASSERT_EQ(std::ssize(table[round]), 8 >> (round - 1));
        // A winner's key is the place he held in the column before, so slot 5 beat slot 4 and goes
        // to place 2. The pair's other slot is slot ^ 1, and its token is dimmed to half.
        for (int place = 0; const auto& [slot, winner] : table[round]) {
            EXPECT_EQ(slot / 2, place);
            // The keys of the column before point one column further back, so its entry is found
            // by counting in order and not by key. In round 3, slot 1 means the second entry of
            // column 2, whose key is 2 or 3.
            EXPECT_EQ(winner.Nickname, std::next(table[round - 1].begin(), slot)->second.Nickname);
            EXPECT_LT(Length(token(round - 1, slot).Position - token(round, place++).Position), 1);
            EXPECT_EQ(token(round - 1, slot ^ 1).Alpha, 0.5f);
        }
        EXPECT_EQ(game.FindAll("Championship/winner_mark").size(), table[round].size());
        // After the last round nobody is left to play, so no nickname is shown and the popup
        // confirms after 7.9 s instead of 15.1.
        EXPECT_EQ(game.Shows("Championship/nickname"), round < 4);
        game.Screenshot(Format("bracket_{0}", round));
        // The entrance, the travelling, and before a round the highlight and the countdown.
        EXPECT_NEAR(bracket.SecondsUntilConfirmed(), 2.4 + 5.5 + (round < 4 ? 1.2 + 6 : 0), 0.2);
    }
}

TEST(ResultPanels, PlayToTheirEndAndShowTheLeagueBadge) {
    GameDriver game;
    // The panel's type cannot be deduced from the arguments, so callers name it through
    // operator().
    const auto play = [&]<class Panel>(const std::string& name, bool leagueEnabled, double seconds) {
        // All panels share one name, so the last one has to go before the next is added, or the
        // paths would still lead to it.
        if (Node* last = game.Find("panel")) last->Destroy();
        auto& panel = Entry::UI().Root().Add<Panel>("panel", Stretch());
        bool completed = false;
        const Seconds start = Time::Now();
        panel.StartPlayback([&] { completed = true; }, {.LeagueEnabled = leagueEnabled});
        game.WaitUntil([&] { return completed; });
        EXPECT_NEAR((Time::Now() - start).count(), seconds, 0.1) << name;
        game.Advance(2s);
        game.Screenshot(name);
    };

    game.EditPlayer([](backend::Player& player) { player.games_played = 2; });
    play.operator()<UISinglePanel>("panel_single", false, 1.2);
    EXPECT_EQ(game.TextOf("panel/nonleague"), "2/5");
    // Two games of the five needed fill 0.4 of the bar.
    EXPECT_NEAR(game.Get<UIProgressBar>("panel").Progress(), 0.4, 0.001);

    game.EditPlayer([](backend::Player& player) { player.games_played = 5; });
    play.operator()<UIWinPanel>("panel_win", true, 2.2);
    EXPECT_EQ(game.TextOf("panel/league"), Format("+{0}", Entry::Content().Profile.League.Current->StarsBonus));

    play.operator()<UILosePanel>("panel_lose", true, 1.4);
    EXPECT_FALSE(game.Shows("panel/avatar"));
    EXPECT_TRUE(game.Shows("panel/ads_offer"));
    game.At("panel").Add<UIGameResultLevelElement>("line").Initialize(120, 2);
    EXPECT_EQ(game.TextOf("line/round"), "Round 2");
    EXPECT_EQ(game.TextOf("line/score"), "120");
}

TEST(ResultPanels, AColumnCountsUpItsMedalsAndFolds) {
    GameDriver game{PlayerAtLevel(2).WithRules(kSlowBots)};
    MatchPlayer player{game};
    player.StartMatch();
    player.WinMatch();
    // Clears the match's popups away, so that the column stands alone on the screen. The user's
    // scores are still in the level data.
    Entry::Popups().HideAll();
    GameUser& user = Entry::DynamicData().LevelData->User();
    auto& column = Entry::UI().Root().Add<UIUserResultScore>("column");
    column.InitialzieLeagues(user, false, 0s);
    std::vector<int> appeared;
    // The callback receives the index of each cell as it appears, and the order is checked as well
    // as the number. The list has to outlive the routine that fills it.
    column.StartRoutine(column.LeagueScoreAnimation(user, [&](int cell) { appeared.push_back(cell); }));
    game.Advance(1.2s);
    EXPECT_THAT(appeared, ElementsAre(0, 1, 2));
    EXPECT_EQ(game.TextOf("column/total"), std::to_string(user.TotalScore()));
    game.Screenshot("column_with_scores");

    // Taken before the folding starts, because Minify changes this very size, down to 45 percent.
    const float height = column.Root().Size.y;
    column.StartRoutine(column.Minify());
    game.Advance(0.8s);
    EXPECT_FLOAT_EQ(column.Root().Size.y, height * 0.45f);
}

}  // namespace
}  // namespace keeneye
