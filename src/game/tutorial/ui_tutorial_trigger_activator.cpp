/*
 * Waits for its node to be created or enabled, locks the input and holds the play for the delay,
 * then gives up both and makes the call on the `TutorialManager` that the settings choose.
 */
#include "game/tutorial/ui_tutorial_trigger_activator.h"

#include "game/frame/entry.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

void UITutorialTriggerActivator::Awake() {
    if (_settings.Type == ActivationTriggerType::OnCreated) Schedule();
}

void UITutorialTriggerActivator::OnEnable() {
    if (_settings.Type == ActivationTriggerType::OnEnabled) Schedule();
}

void UITutorialTriggerActivator::OnDestroy() {
    // A pending call will not get to unlock the input any more. The hold needs no such care, since
    // `HoldsPlay` passes over destroyed holders.
    if (_delayedCall.IsActive()) Entry::UI().Unlock(*this);
}

void UITutorialTriggerActivator::Schedule() {
    Entry::UI().Lock(*this);
    Entry::Tutorial().Hold(*this);
    // A node enabled again within the delay starts it over, so the earlier call never reaches
    // `Activate`.
    _delayedCall.Kill();
    _delayedCall = tween::After(*this, _settings.delay, [this] {
                       Entry::UI().Unlock(*this);
                       Entry::Tutorial().Release(*this);
                       Activate();
                   }).InRealTime();
}

void UITutorialTriggerActivator::Activate() const {
    TutorialManager& tutorial = Entry::Tutorial();
    if (_settings.activationType == ActivationType::Trigger) {
        if (_settings.stageToActivate == TutorialStageType::None) return tutorial.StartNextTriggeredTutorialStage();
        tutorial.StartNextTriggeredTutorialStage(_settings.stageToActivate);
    } else if (_settings.activationType == ActivationType::NextStage) {
        if (_settings.activateWhenTutorialActive == TutorialType::None) return tutorial.NextTutorialStage();
        tutorial.TryNextTutorialStageForTutorial(_settings.activateWhenTutorialActive);
    }
}

}  // namespace keeneye
