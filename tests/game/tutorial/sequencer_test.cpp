/*
 * Tests the order in which the tutorial manager plays tutorials and stages, with small tutorials
 * made up for each case. Use puts them in place of the game's own and writes the manager's events
 * into one string, so a single comparison covers both which events came and in what order. The
 * last test follows one stage through its target, its triggers and its delays.
 */
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/ui_tutorial_element.h"
#include "game/tutorial/ui_tutorial_trigger_activator.h"
#include "game/ui/buttons.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_manager.h"
#include "support/game_driver.h"

namespace keeneye {
namespace {

using enum TutorialType;
using Stage = TutorialStageType;
using Leave = TutorialStageCompleteType;

Tutorial OneStage(TutorialType type, TutorialType next = None) {
    return {.Type = type, .Stages = {{.Id = Stage::TutorFinish}}, .NextTutorial = next};
}

/// The game's sequencer with tutorials of the test's own, and a record of its events.
class Sequencer : public testing::Test {
protected:
    void Use(std::vector<Tutorial> tutorials) {
        game.Advance(0.2s);
        // The swap has to come before Init, so that the manager is set up with the test's
        // tutorials.
        tutorial.Database = std::make_shared<TutorialDatabase>(std::move(tutorials));
        tutorial.Init();
        tutorial.OnTutorialStarted.Subscribe(listener, [this](const Tutorial& t) { Note("+", t); });
        tutorial.OnTutorialEnded.Subscribe(listener, [this](const Tutorial& t) { Note("-", t); });
        tutorial.OnTutorialFullComplete.Subscribe(listener, [this] { events += "all "; });
    }

    // The start of FirstMatch adds "+FirstMatch " and its end "-FirstMatch ". The space at the end
    // belongs to the expected strings.
    void Note(const char* sign, const Tutorial& which) { events += Format("{0}{1} ", sign, NameOf(which.Type)); }

    void PlayStage() {
        game.Advance(0.2s);
        tutorial.NextTutorialStage();
    }

    GameDriver game;
    // Needs the running game, so it is declared after `game`.
    TutorialManager& tutorial = Entry::Tutorial();
    Object listener;
    std::string events;
};

TEST_F(Sequencer, AQueuedTutorialGoesBeforeTheSuccessorAndTheLastOneCompletesTheSet) {
    Use({OneStage(FirstMatch, FinishTutorial), OneStage(GoldenTree)});
    tutorial.LoadTutorial(GoldenTree);
    EXPECT_FALSE(tutorial.IsTutorialActive) << "the moneybox is empty";

    tutorial.LoadCurrentUncompletedTutorial();
    // FirstMatch is still running, so GoldenTree is queued. It then goes ahead of FinishTutorial,
    // which FirstMatch names as its successor.
    tutorial.StartTutorial(GoldenTree);
    EXPECT_TRUE(tutorial.IsFirstMatch);
    PlayStage();
    EXPECT_FALSE(tutorial.IsFirstMatch);
    EXPECT_TRUE(tutorial.IsTutorialActive);
    PlayStage();
    // The set is reported complete before the last tutorial reports its own end.
    EXPECT_EQ(events, "+FirstMatch -FirstMatch +GoldenTree all -GoldenTree ");
    EXPECT_TRUE(tutorial.IsTutorialTypeActive(GoldenTree));
}

TEST_F(Sequencer, StopsAtACompleteSuccessorAndDoesNotWaitForADisabledTutorial) {
    Tutorial disabled = OneStage(DailyBonus);
    disabled.Enable = false;
    Use({OneStage(FirstMatch, GoldenTree), OneStage(GoldenTree, FirstMatch), disabled});
    // Completed beforehand without an event. When FirstMatch ends, its successor is therefore done
    // already, and play stops there instead of going round from GoldenTree to FirstMatch again.
    tutorial.CompleteTutorial(GoldenTree, true, true);
    tutorial.StartTutorial(FirstMatch);
    PlayStage();
    tutorial.StartTutorial(DailyBonus);
    EXPECT_FALSE(tutorial.IsTutorialActive);
    EXPECT_TRUE(tutorial.IsTutorialFullComplete());
    tutorial.CompleteTutorial(DailyBonus, true, true);
    EXPECT_EQ(events, "+FirstMatch -FirstMatch ");
}

TEST_F(Sequencer, AParkedStageWaitsForItsOwnTriggerAndATargetLetsGoOfItsStage) {
    Use({{.Type = FirstMatch,
          .Stages = {{.Id = Stage::FirstMatch_1, .CompleteType = Leave::Trigger, .IsHandNeeded = true},
                     {.Id = Stage::FirstMatch_3, .Order = 1, .StartStageOffset = 1s}}}});
    Node& button = Entry::UI().Root().Add<SimpleButton>("target", {}, Vec2(200));
    auto& element = button.AddComponent<UITutorialElement>();
    element.SetData(button, Stage::FirstMatch_1, sorting::kTutorialTarget, TutorialTriggerButtonType::SimpleButton, {},
                    1);
    element.Init(Stage::None, false);
    const auto addTrigger = [&](Stage stage) -> Node& {
        return button.Add<UITutorialTriggerActivator>("trigger", {}, {},
                                                      UITutorialTriggerActivator::Settings{stage, {}, 0.5s});
    };

    tutorial.StartTutorial(FirstMatch);
    game.Advance(0.2s);
    EXPECT_EQ(button.SortingOrder, sorting::kTutorialTarget);
    EXPECT_TRUE(game.Shows("target/tutorial_hand"));
    // The stage completes by trigger, so this only parks it: the target gets its sorting order
    // back and loses the hand, while the stage stays current.
    tutorial.NextTutorialStage();
    EXPECT_EQ(button.SortingOrder, std::nullopt);
    EXPECT_FALSE(game.Shows("tutorial_hand"));

    // Destroyed within its delay of 0.5 s, the trigger must not leave the interface locked.
    addTrigger(Stage::FirstMatch_3).Destroy();
    game.Step();
    EXPECT_FALSE(Entry::UI().IsLocked());
    // A trigger for another stage changes nothing, even after twice its delay.
    addTrigger(Stage::FirstMatch_4);
    game.Advance(1s);
    EXPECT_EQ(tutorial.CurrentStageType(), Stage::FirstMatch_1);

    addTrigger(Stage::FirstMatch_3);
    // The trigger fires after 0.5 s, and half of the next stage's offset of 1 s has passed by now.
    // FirstMatch_3 is thus already current, but FirstMatch_1 still counts as active and the
    // interface is locked. The next second takes play past the offset.
    game.Advance(1s);
    EXPECT_EQ(tutorial.CurrentStageType(), Stage::FirstMatch_3);
    EXPECT_TRUE(tutorial.IsTutorialStageActive(Stage::FirstMatch_1));
    EXPECT_TRUE(Entry::UI().IsLocked());
    game.Advance(1s);
    // The target belongs to FirstMatch_1 alone, so a tap on it must not end FirstMatch_3.
    game.Tap("target");
    EXPECT_TRUE(tutorial.IsTutorialStageActive(Stage::FirstMatch_3));
    EXPECT_TRUE(tutorial.IsTutorialActive);
}

}  // namespace
}  // namespace keeneye
