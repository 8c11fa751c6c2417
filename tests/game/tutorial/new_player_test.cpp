/*
 * Takes new players through the tutorial by way of the game's own screens: straight through, at a
 * slow reader's pace, with a restart at every stage, and with its screen taken away. A Pupil plays
 * up to the next stage and names it, and the test acts before asking for the one after. What the
 * player went through is then compared with the profile that the server stored and with the
 * requests that were sent.
 */
#include <set>

#include "engine/core/json.h"
#include "game/data/content.h"
#include "game/frame/localization_manager.h"
#include "game/gallery/gallery.h"
#include "game/match/gameplay_manager.h"
#include "game/match/participant_id.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_manager.h"
#include "support/pupil.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using enum TutorialStageType;

// Compared as a whole set, so a step that is missing fails the test, and so does one too many.
const std::set<int> kAllTutorials{100, 105, 115, 180};

TEST(Tutorial, LeadsANewPlayerThroughEverythingOnce) {
    GameDriver game{NewPlayer()};
    const int coins = Entry::Content().Profile.Coins;
    Pupil pupil{game};
    std::vector<TutorialStageType> stages;
    for (TutorialStageType stage; (stage = pupil.ReachNextStage()) != None;) {
        stages.push_back(stage);
        game.Advance(1.2s);
        // Counts down so that language 0 is the last one set: the screenshot and the play up to
        // the next stage are in that language.
        for (int language = kLanguageCount - 1; language >= 0; --language) {
            Entry::Locale().ChangeLocalizationLanguage(static_cast<LocalizationLanguage>(language));
            EXPECT_EQ(game.OverflowingLabels(), std::vector<std::string>{}) << language;
        }
        game.Screenshot(Format("tutorial_{0:D2}", stages.size()));

        if (stage == FirstMatch_0_1_1) {
            EXPECT_FALSE(game.CanTap("Main/shop"));
            ExhibitInOtherWindows(game, "tutorial");
        } else if (stage == FirstMatch_1) {
            MatchPlayer{game}.Miss(4);
        } else if (stage == FirstMatch_3) {
            EXPECT_TRUE(game.Shows("hint_effect"));
            // The hint is on the screen, yet the balance is the one from before the tutorial, so
            // the guide's hint cost nothing.
            EXPECT_EQ(game.StoredPlayer().coins, coins);
        }
    }
    EXPECT_EQ(stages, (std::vector{FirstMatch_0_1, FirstMatch_0_1_1, FirstMatch_0_2, FirstMatch_0_3, FirstMatch_1,
                                   FirstMatch_2, FirstMatch_3, FirstMatch_4, GoldenTree_1, GoldenTree_2, GoldenTree_3,
                                   SecondMatch_0, SecondMatch_1, SecondMatch_2, TutorFinish}));
    // The last reports may still be on their way, and the stored profile lacks their steps until
    // they arrive.
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().tutorial_steps, kAllTutorials);
    // Takes the first request to that address, which belongs to the first match, where the guide
    // gives the hint. With no such request `at` throws and the test fails.
    const auto firstReport = [&](const char* path) {
        return Json::parse(game.platform.http.Requests(path).at(0).body);
    };
    EXPECT_EQ(firstReport("/api/finish_round/").at("total_hints"), 1);
    EXPECT_EQ(firstReport("/api/finish_round/").at("total_spent_coins_hints"), 0) << "the guide's hint is free";
    EXPECT_EQ(firstReport("/api/complete_match/").at("total_spent_coins_hints"), 0);
    EXPECT_TRUE(game.CanTap("Main/shop"));

    // A finished tutorial must not come back with a new launch, and the hint button has to work in
    // an ordinary match.
    game.Restart();
    game.Advance(2s);
    EXPECT_FALSE(game.Shows("Tutorial/step"));
    MatchPlayer{game}.StartMatch();
    EXPECT_TRUE(game.CanTap("Game/hint"));
}

/// Plays the first match as a reader who takes `reading` over each of the guide's words that cover the pictures, and
/// answers the medals won. The clock must not move while they are read.
int MedalsOfTheFirstMatch(Seconds reading) {
    GameDriver game{NewPlayer()};
    Pupil pupil{game};
    for (TutorialStageType stage; (stage = pupil.ReachNextStage()) != FirstMatch_4;) {
        if (stage != FirstMatch_0_2 && stage != FirstMatch_2) continue;
        const std::string clock = game.TextOf("counter/timer");
        // Two empty texts would be equal as well, and the comparison below would prove nothing.
        EXPECT_NE(clock, "");
        game.Advance(reading);
        EXPECT_EQ(game.TextOf("counter/timer"), clock)
            << "while the guide's words of stage " << static_cast<int>(stage) << " cover the pictures";
    }
    return PublishedLevel().User().TotalScore();
}

TEST(Tutorial, ASlowReaderOfTheFirstMatchLosesNoTimeAndNoMedalsToTheGuide) {
    const int medals = MedalsOfTheFirstMatch(0s);
    // Without this, two players who won nothing would pass as equal.
    EXPECT_GT(medals, 0);
    EXPECT_EQ(MedalsOfTheFirstMatch(45s), medals);
}

TEST(Tutorial, TheFirstMatchsPicturesTakeNoTapBeforeTheGuidesFirstWord) {
    GameDriver game{NewPlayer()};
    Pupil pupil{game};
    pupil.Reach(FirstMatch_0_1_1);
    MatchPlayer player{game};
    game.TapWhenReady("Main/play");
    int frames = 0;
    // Looks after every single frame, including the one in which the guide first appears, since a
    // gap of one frame would be enough for a tap. The limit of 600 keeps a silent guide from
    // hanging the test.
    for (; frames < 600 && !game.Shows("Tutorial/step"); ++frames) {
        game.Step();
        EXPECT_FALSE(player.CanPlay()) << "frame " << frames;
    }
    EXPECT_LT(frames, 600) << "the guide never spoke";
}

TEST(Tutorial, ResumesAfterQuittingAtEveryStage) {
    GameDriver game{NewPlayer()};
    Pupil pupil{game};
    std::set<TutorialStageType> quitAt;
    for (TutorialStageType stage; (stage = pupil.ReachNextStage()) != None;) {
        // Each stage is quit only at its first visit. A restart can bring back earlier stages, and
        // quitting at those again would never let the player get to the end.
        if (!quitAt.insert(stage).second) continue;
        game.WaitForServer();
        game.Restart();
    }
    // As many stages as the uninterrupted run above lists, so a restart skips none of them.
    EXPECT_EQ(quitAt.size(), 15u);
    game.WaitForServer();
    EXPECT_EQ(game.StoredPlayer().tutorial_steps, kAllTutorials);
    const auto firstReport = [&](const char* path) {
        return Json::parse(game.platform.http.Requests(path).at(0).body);
    };
    EXPECT_EQ(firstReport("/api/finish_round/").at("total_hints"), 1);
    EXPECT_EQ(firstReport("/api/finish_round/").at("total_spent_coins_hints"), 0) << "the guide's hint is free";
    EXPECT_EQ(firstReport("/api/complete_match/").at("total_spent_coins_hints"), 0);
    EXPECT_EQ(game.StoredPlayer().level, 2);
}

// Takes the screen away in three ways: the whole game is set up anew, the match is forced to its
// end, and the button that the guide points at is hidden. After the first two the tutorial begins
// again at its first stage.
TEST(Tutorial, StartsOverWhenItsScreenIsTakenAway) {
    GameDriver game{NewPlayer()};
    Pupil pupil{game};
    pupil.Reach(FirstMatch_2);
    Entry::ReInit();
    game.FinishLoading();
    EXPECT_EQ(pupil.ReachNextStage(), FirstMatch_0_1);

    pupil.Reach(FirstMatch_0_3);
    Entry::Game().ForceGameComplete(kNobody);
    game.WaitFor("Main");
    EXPECT_EQ(pupil.ReachNextStage(), FirstMatch_0_1);

    pupil.Reach(FirstMatch_0_1_1);
    game.At("Main/play").SetActive(false);
    game.Step(2);
    // At this stage the tutorial normally blocks the shop, as the first test checks. That it can
    // be tapped shows that the tutorial has let go of the screen.
    EXPECT_TRUE(game.CanTap("Main/shop"));
}

}  // namespace
}  // namespace keeneye
