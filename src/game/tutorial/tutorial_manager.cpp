/*
 * Walks one tutorial at a time through its stages and raises events that the step views and
 * highlighted elements answer by calling `NextTutorialStage`. `StartTutorial` begins or queues a
 * tutorial, `StartStage` opens a stage after its delay, and `EndTutorial` reports completion and
 * looks for a successor. Completion lives in `_tutorials`, which `Init` must fill first;
 * `_currentTutorial` and `_currentStage` are copies that stay set after their tutorial ends.
 */
#include "game/tutorial/tutorial_manager.h"

#include <algorithm>
#include <set>

#include "engine/assets/template.h"
#include "engine/core/console.h"
#include "engine/tween/tween.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/home/main/home_news.h"
#include "game/server/server_manager.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/ui_tutorial_step.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "platform/analytics.h"
#include "platform/services.h"

namespace keeneye {

void TutorialManager::Init() {
    if (!Database) Database = Entry::BuiltIn().Load<TutorialDatabase>("TutorialDatabase");
    // A copy, so that completion can change while the shared database stays as loaded.
    _tutorials = Database ? Database->Tutorials : std::vector<Tutorial>{};
    for (Tutorial& tutorial : _tutorials) tutorial.IsComplete = false;
    // A stage from before a reload would cover screens that no longer hold its target.
    Abandon();

    OnTutorialFullComplete.Subscribe(*this, [this] {
        OnTutorialFullComplete.Unsubscribe(*this);
        Entry::Services().analytics.LogEvent("tutorial_complete", {});
    });
}

void TutorialManager::Abandon() {
    // Killing the delay also kills the callback that would release the lock, so the lock is
    // released first.
    if (_stageDelay.IsActive()) Entry::UI().Unlock(*this);
    tween::KillAll(*this);
    // Emptied before the event, so listeners no longer find the stage current.
    const std::optional<TutorialStage> stage = std::exchange(_currentStage, std::nullopt);
    if (stage && IsTutorialActive) OnTutorialStageEnded.Raise(*stage);
    _currentTutorial.reset();
    _nextTriggeredTutorialStage.reset();
    _tutorialQueue.clear();
    IsTutorialActive = IsFirstMatch = false;
}

bool TutorialManager::HoldsPlay() const {
    return _stageDelay.IsActive() || std::ranges::any_of(_holders, &Ref<Object>::IsAlive);
}

void TutorialManager::Hold(Object& holder) {
    // Keeps one entry per holder, and sweeps out destroyed ones on the way.
    Release(holder);
    _holders.emplace_back(holder);
}

void TutorialManager::Release(const Object& holder) {
    std::erase_if(_holders, [&](const Ref<Object>& each) { return !each.IsAlive() || each == &holder; });
}

const Tutorial* TutorialManager::Find(TutorialType type) const {
    const auto found = std::ranges::find(_tutorials, type, &Tutorial::Type);
    return found == _tutorials.end() ? nullptr : &*found;
}

const Tutorial* TutorialManager::GetTutorial(TutorialType type) const {
    const Tutorial* tutorial = Find(type);
    if (!tutorial) {
        Entry::LogFormat(LogErrorType::CriticalError, "Tutorial with Type {0} does not found in tutorial's list!",
                         NameOf(type));
    }
    return tutorial;
}

bool TutorialManager::IsTutorialFullComplete() const {
    // Disabled tutorials count as done, and an empty list gives true.
    return std::ranges::all_of(_tutorials, [](const Tutorial& each) { return each.IsComplete || !each.Enable; });
}

bool TutorialManager::IsTutorialComplete(TutorialType type) const {
    const Tutorial* tutorial = Find(type);
    return tutorial && tutorial->IsComplete;
}

void TutorialManager::LoadCurrentUncompletedTutorial() {
    console::Info("Try to load uncompleted tutorial");
    const Tutorial* first = nullptr;
    for (const Tutorial& tutorial : _tutorials) {
        // On equal orders the earlier entry wins: of 2, 1, 1 the second is taken.
        if (!tutorial.IsComplete && (!first || tutorial.Order < first->Order)) first = &tutorial;
    }
    if (!first) return;
    console::Warning(Format("Load uncompleted tutorial {0}", NameOf(first->Type)));
    LoadTutorial(first->Type);
}

void TutorialManager::LoadTutorial(TutorialType type) {
    if (type == TutorialType::DailyBonus) Entry::Popups().ShowPopup(UIpopupType::QUESTS);
    // Returns without completing it, so that a later load can still start it.
    if (type == TutorialType::GoldenTree && Entry::Content().Profile.BoxCoins < 1) return;
    if (type == TutorialType::FirstMatch) IsFirstMatch = true;
    StartTutorial(type);
}

void TutorialManager::StartTutorial(TutorialType type) {
    // The successor of the current tutorial may be complete too, and would then be asked for again and again.
    std::set<TutorialType> visited;
    // A repeated type ends the search only when the queue is empty; until then each further pass
    // takes one entry off it. If the current tutorial names `GoldenTree` as its next and that is
    // complete, `TakeSuccessor` yields `GoldenTree` again and the loop stops.
    while (!visited.contains(type) || !_tutorialQueue.empty()) {
        visited.insert(type);
        if (const Tutorial* known = Find(type); known && !known->Enable) return;
        console::Info(Format("Start tutorial type = {0}", NameOf(type)));
        const Tutorial* tutorial = GetTutorial(type);
        if (!tutorial) return;
        if (!tutorial->IsComplete) return IsTutorialActive ? _tutorialQueue.push_back(type) : Begin(*tutorial);
        type = TakeSuccessor();
        if (type == TutorialType::None) return;
    }
}

// The queue goes before the current tutorial's `NextTutorial`. A queued entry is used up, while
// `NextTutorial` comes back on a later call.
TutorialType TutorialManager::TakeSuccessor() {
    if (_tutorialQueue.empty()) return _currentTutorial ? _currentTutorial->NextTutorial : TutorialType::None;
    const TutorialType next = _tutorialQueue.front();
    _tutorialQueue.pop_front();
    return next;
}

void TutorialManager::Begin(const Tutorial& tutorial) {
    // Set before the delay, so that a tutorial asked for meanwhile is queued instead of started
    // over this one.
    IsTutorialActive = true;
    _currentTutorial = tutorial;
    tween::After(*this, tutorial.NextTutorialDelay, [this, tutorial] {
        if (const TutorialStage* first = tutorial.StageOfOrder(0)) StartStage(*first);
        OnTutorialStarted.Raise(tutorial);
    }).InRealTime();
}

// The input lock spans the delay. `_currentStageType` names the new stage at once, `_currentStage`
// only when the delay is over. The callback keeps its own copy, since a parked stage is a local of
// the caller and is gone by then.
void TutorialManager::StartStage(const TutorialStage& stage) {
    Entry::UI().Lock(*this);
    _currentStageType = stage.Id;
    _stageDelay = tween::After(*this, stage.StartStageOffset, [this, stage] {
                      Entry::UI().Unlock(*this);
                      _currentStage = stage;
                      // Cleared before the event, in which the stage's element sets it. Cleared
                      // after, it would make a dimmed step that waits for an action abandon the
                      // tutorial.
                      Target = nullptr;
                      if (!stage.stepTemplate.empty()) Root().Add<UITutorialStep>("step", Stretch()).Init(stage);
                      OnTutorialStageStarted.Raise(stage);
                  }).InRealTime();
}

void TutorialManager::NextTutorialStage() {
    if (!_currentTutorial) return;
    if (!_currentStage) return EndTutorial();
    const TutorialStage left = *_currentStage;
    OnTutorialStageEnded.Raise(left);

    // Orders have no gaps: after 2 comes 3, and when there is no 3 the tutorial is over.
    const TutorialStage* next = _currentTutorial->StageOfOrder(left.Order + 1);
    if (!next) {
        EndTutorial();
    } else if (left.CompleteType == TutorialStageCompleteType::Trigger) {
        _nextTriggeredTutorialStage = *next;
    } else {
        StartStage(*next);
    }
}

void TutorialManager::TryNextTutorialStageForTutorial(TutorialType type) {
    if (IsTutorialTypeActive(type)) NextTutorialStage();
}

void TutorialManager::StartNextTriggeredTutorialStage() {
    // The slot is emptied before the start, so a second trigger does nothing until another stage
    // is parked.
    if (const auto parked = std::exchange(_nextTriggeredTutorialStage, std::nullopt)) StartStage(*parked);
}

void TutorialManager::StartNextTriggeredTutorialStage(TutorialStageType type) {
    if (_nextTriggeredTutorialStage && _nextTriggeredTutorialStage->Id == type) StartNextTriggeredTutorialStage();
}

// The tutorial turns inactive first, or `StartTutorial` at the end would queue the successor
// instead of beginning it. Completion is recorded before `OnTutorialEnded`, so listeners find the
// tutorial complete, and at the end of `FirstMatch` they still see `IsFirstMatch` set.
void TutorialManager::EndTutorial() {
    IsTutorialActive = false;
    _currentTutorial->IsComplete = true;
    const Tutorial ended = *_currentTutorial;
    Entry::Server().CompleteTutorialStep(static_cast<int>(ended.Type));
    CompleteTutorial(ended.Type, true, false);
    OnTutorialEnded.Raise(ended);
    if (ended.Type == TutorialType::FirstMatch) IsFirstMatch = false;
    if (const TutorialType next = TakeSuccessor(); next != TutorialType::None) StartTutorial(next);
}

void TutorialManager::CompleteTutorial(TutorialType type, bool complete, bool isForce) {
    const auto tutorial = std::ranges::find(_tutorials, type, &Tutorial::Type);
    if (tutorial != _tutorials.end()) tutorial->IsComplete = complete;
    if (!isForce && std::ranges::all_of(_tutorials, &Tutorial::IsComplete)) OnTutorialFullComplete.Raise();
}

Ref<Node> TutorialManager::SpawnHand(Node& parent, Vec2 position, float scaleFactor) const {
    const auto source = Entry::Resources().GetResource<Template>("tutorial_hand");
    Ref<Node> hand = source ? source->Instantiate(parent) : nullptr;
    if (!hand) return nullptr;
    hand->Position = position;
    // A factor of 100 turns a scale of 1 into 0.01; it must not be 0.
    hand->Scale /= scaleFactor;
    hand->SortingOrder = sorting::kTutorialHand;
    hand->AddComponent<HandBehvaiour>();
    return hand;
}

void TutorialManager::TakeTutorialDailyRewards() {
    ClaimRewards(RewardType::DailyReward);
}

}  // namespace keeneye
