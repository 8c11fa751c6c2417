#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "game/tutorial/tutorial_database.h"

namespace keeneye {

/// What a highlight's target is. `UIStateButton` and `SkeletalAnimation` are only shown: their taps leave no stage.
enum class TutorialTriggerButtonType {
    UIStateButton,
    SimpleButton,
    Vanity,
    FitToTransformButton,
    SkeletalAnimation,
    GoldenTree,
    ComicsCharacter,
};

/// Belongs to one stage. While that runs, it raises its target above the dim, points the hand at it, and turns the
/// target's next tap into the end of the stage.
class UITutorialElement final : public Component {
public:
    /// Shown during the stage.
    Ref<Node> highlight;
    /// When above 0, what a node that had a sorting order of its own keeps after the stage.
    int canvasNextSortingOrder = -1;

    void SetData(Ref<Node> target, TutorialStageType type, int sortingOrder, TutorialTriggerButtonType buttonType,
                 Vec2 handOffset, float handScale);
    /// Starts to listen, unless every tutorial is complete. `None` keeps the stage that it has.
    void Init(TutorialStageType type, bool reInit);
    void Enabled(bool enable) { _enabled = enable; }

private:
    void OnDestroy() override;

    void OnStageStarted(const TutorialStage& stage);
    void OnStageEnded(const TutorialStage& stage);
    void OnTargetTapped();
    void Unwire();
    void DestroyHand();
    /// Null when the target has nothing of the element's kind.
    Event<>* TapEvent() const;
    /// False for the kinds that do not raise themselves.
    bool HighlightFigure(bool raised) const;
    template <class T>
    T* TargetAs(TutorialTriggerButtonType kind) const;

    bool _enabled = true;
    bool _isInited = false;
    TutorialStageType _tutorialStageType = TutorialStageType::None;
    int _canvasSortingOrder = 0;
    TutorialTriggerButtonType _triggerButtonType = TutorialTriggerButtonType::UIStateButton;
    Ref<Node> _mainTriggerButton;
    Vec2 _handOffset{0};
    float _handScale = 1;
    std::optional<int> _oldSortingOrder;
    Ref<Node> _hand;
    /// Owns the subscription to the target. A tap that closes the target's screen ends the element before the target
    /// tells of it, and must still leave the stage.
    Object _wire;
};

}  // namespace keeneye
