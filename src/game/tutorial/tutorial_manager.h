#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/match/sessions/session_events.h"
#include "game/tutorial/tutorial_database.h"

namespace keeneye {

/// Runs the tutorials one at a time, stage by stage, and reports each finished one to the server, whose profile says
/// which are complete. What a stage shows and what leaves it is up to those who listen to the events.
class TutorialManager final : public Component, public IRealSessionListener {
public:
    Event<const TutorialStage&> OnTutorialStageStarted, OnTutorialStageEnded;
    Event<const Tutorial&> OnTutorialStarted, OnTutorialEnded, OnTutorialPrepare;
    /// At the end of the tutorial that completes the whole set.
    Event<> OnTutorialFullComplete;

    bool IsTutorialActive = false;
    /// From the loading of the `FirstMatch` tutorial to its end.
    bool IsFirstMatch = false;
    /// `Init` loads the built-in one when none is set.
    std::shared_ptr<const TutorialDatabase> Database;

    /// What the running stage has raised for the player to see or tap.
    Ref<Node> Target;

    /// Starts afresh, with every tutorial incomplete until the profile says otherwise.
    void Init();

    /// True when every enabled tutorial is complete.
    bool IsTutorialFullComplete() const;
    bool IsTutorialComplete(TutorialType type) const;
    /// Stays true after that tutorial has ended, until another starts.
    bool IsTutorialTypeActive(TutorialType type) const { return _currentTutorial && _currentTutorial->Type == type; }
    bool IsTutorialStageActive(TutorialStageType type) const { return _currentStage && _currentStage->Id == type; }
    /// The stage that started last; null before the first.
    const TutorialStage* CurrentStage() const { return _currentStage ? &*_currentStage : nullptr; }
    /// The stage that was asked for last, which may not have started yet.
    TutorialStageType CurrentStageType() const { return _currentStageType; }
    /// Null, with a logged error, for a type that the database lacks.
    const Tutorial* GetTutorial(TutorialType type) const;

    void LoadCurrentUncompletedTutorial();
    /// Prepares what that tutorial needs, and starts it.
    void LoadTutorial(TutorialType type);
    /// Queues it while another runs, and moves on to a successor when it is complete already.
    void StartTutorial(TutorialType type);
    /// Leaves the current stage.
    void NextTutorialStage();
    void TryNextTutorialStageForTutorial(TutorialType type);
    /// Starts the stage that waits for a trigger.
    void StartNextTriggeredTutorialStage();
    void StartNextTriggeredTutorialStage(TutorialStageType type);
    /// A forced completion never raises `OnTutorialFullComplete`.
    void CompleteTutorial(TutorialType type, bool complete, bool isForce);

    /// Drops the running tutorial without completing it. It starts over when the main screen next opens.
    void Abandon();

    /// True while the guide keeps the player's taps from the game: while a stage is on its way, and while something
    /// that holds the play lives. The clocks of a match stand still meanwhile, so that reading costs no time.
    bool HoldsPlay() const;
    /// Holds the play until `Release`, or until `holder` is destroyed.
    void Hold(Object& holder);
    void Release(const Object& holder);

    /// Null when the hand can't be made.
    Ref<Node> SpawnHand(Node& parent, Vec2 position, float scaleFactor) const;
    void TakeTutorialDailyRewards();

private:
    const Tutorial* Find(TutorialType type) const;
    /// The first of the queue, or else the one after the current tutorial; `None` when there is neither.
    TutorialType TakeSuccessor();
    void Begin(const Tutorial& tutorial);
    void StartStage(const TutorialStage& stage);
    void EndTutorial();

    /// In the database's order.
    std::vector<Tutorial> _tutorials;
    std::deque<TutorialType> _tutorialQueue;
    std::optional<Tutorial> _currentTutorial;
    std::optional<TutorialStage> _currentStage, _nextTriggeredTutorialStage;
    TutorialStageType _currentStageType = TutorialStageType::None;
    /// Holds the input lock while it runs.
    Tween _stageDelay;
    std::vector<Ref<Object>> _holders;
};

}  // namespace keeneye
