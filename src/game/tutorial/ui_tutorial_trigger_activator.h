#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/tutorial/tutorial_database.h"

namespace keeneye {

enum class ActivationTriggerType { OnCreated, OnEnabled };

enum class ActivationType {
    /// Starts the stage that waits for a trigger.
    Trigger,
    /// Only locks the input for the delay.
    TutorialStage,
    /// Leaves the current stage.
    NextStage,
};

/// Moves the tutorial on a moment after its node has appeared, and keeps the input locked for that moment.
class UITutorialTriggerActivator final : public Component {
public:
    struct Settings {
        /// `None` stands for whichever stage is waiting.
        TutorialStageType stageToActivate = TutorialStageType::None;
        ActivationTriggerType Type = ActivationTriggerType::OnCreated;
        Seconds delay{0};
        ActivationType activationType = ActivationType::Trigger;
        /// A condition for `NextStage`; `None` sets none.
        TutorialType activateWhenTutorialActive = TutorialType::None;
    };

    explicit UITutorialTriggerActivator(const Settings& settings) : _settings(settings) {}

    void Activate() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Schedule();

    Settings _settings;
    Tween _delayedCall;
};

}  // namespace keeneye
