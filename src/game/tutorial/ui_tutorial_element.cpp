/*
 * Ties one target to one tutorial stage. `SetData` names the target and `Init` subscribes to the
 * manager; when the stage starts, the target or the element's node is raised, a hand may be
 * spawned and the target's tap is wired. That tap calls `NextTutorialStage`, whose end event comes
 * back to `OnStageEnded`. `SetData` has to come before the stage starts, as the tap event is
 * looked up at that moment.
 */
#include "game/tutorial/ui_tutorial_element.h"

#include "game/frame/entry.h"
#include "game/home/estate/comics_character.h"
#include "game/home/estate/golden_tree.h"
#include "game/home/estate/vanity.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/buttons.h"

namespace keeneye {
namespace {

using Kind = TutorialTriggerButtonType;

// Passed as the divisor of the hand's scale: 1 becomes 0.01 under a `Vanity`.
constexpr float kVanityHandFactor = 100;

}  // namespace

void UITutorialElement::SetData(Ref<Node> target, TutorialStageType type, int sortingOrder, Kind buttonType,
                                Vec2 handOffset, float handScale) {
    _mainTriggerButton = std::move(target);
    _tutorialStageType = type;
    _canvasSortingOrder = sortingOrder;
    _triggerButtonType = buttonType;
    _handOffset = handOffset;
    _handScale = handScale;
}

void UITutorialElement::Init(TutorialStageType type, bool reInit) {
    if (reInit) _isInited = false;
    TutorialManager& tutorial = Entry::Tutorial();
    if (_isInited || tutorial.IsTutorialFullComplete()) return;

    if (type != TutorialStageType::None) _tutorialStageType = type;
    tutorial.OnTutorialStageStarted.Subscribe(*this, [this](const TutorialStage& stage) { OnStageStarted(stage); });
    tutorial.OnTutorialStageEnded.Subscribe(*this, [this](const TutorialStage& stage) { OnStageEnded(stage); });
    tutorial.OnTutorialFullComplete.Subscribe(*this, [this, &tutorial] {
        tutorial.OnTutorialStageStarted.Unsubscribe(*this);
        tutorial.OnTutorialStageEnded.Unsubscribe(*this);
        tutorial.OnTutorialFullComplete.Unsubscribe(*this);
    });
    // Taken here and not at the stage's start. It stays empty for a node without an order of its
    // own, and `OnStageEnded` then clears the order again.
    _oldSortingOrder = Root().SortingOrder;
    if (highlight) highlight->SetActive(false);
    _isInited = true;
}

void UITutorialElement::OnStageStarted(const TutorialStage& stage) {
    if (stage.Id == TutorialStageType::None)
        return Entry::Log(LogErrorType::Debug, "cant't statrt empty tutorial stage");
    if (stage.Id != _tutorialStageType || !_enabled) return;

    if (Event<>* tap = TapEvent()) tap->Subscribe(_wire, [this] { OnTargetTapped(); });
    // Figures raise themselves; for the other kinds the element's own node is raised instead.
    if (!HighlightFigure(true)) {
        Root().SortingOrder = _canvasSortingOrder;
        if (highlight) highlight->SetActive(true);
    }
    // A dimmed step that waits for an action abandons the tutorial when it finds no visible
    // target, so a hidden node is not offered as one.
    if (Root().IsActiveInHierarchy()) Entry::Tutorial().Target = Root();
    if (!stage.IsHandNeeded) return;

    DestroyHand();
    _hand =
        Entry::Tutorial().SpawnHand(Root(), _handOffset, _triggerButtonType == Kind::Vanity ? kVanityHandFactor : 1);
    // Replaces the scale instead of multiplying it: at 0.5 a `Vanity` hand gets 0.5, not 0.005.
    if (_hand && _handScale != 1) _hand->Scale = Vec2(_handScale);
}

void UITutorialElement::OnTargetTapped() {
    // Unwired before the stage is left, so that a further tap can't leave the next stage as well.
    Unwire();
    if (_triggerButtonType == Kind::Vanity) HighlightFigure(false);
    DestroyHand();
    Entry::Tutorial().NextTutorialStage();
}

void UITutorialElement::OnStageEnded(const TutorialStage& stage) {
    if (stage.Id != _tutorialStageType) return;
    // However the stage was left: a later tap would otherwise leave another one.
    Unwire();
    if (highlight) highlight->SetActive(false);
    if (_oldSortingOrder) {
        // With an old order of 2, a `canvasNextSortingOrder` of 5 leaves 5, and -1 brings back 2.
        Root().SortingOrder = canvasNextSortingOrder > 0 ? canvasNextSortingOrder : *_oldSortingOrder;
        return;
    }
    Root().SortingOrder.reset();
    DestroyHand();
    HighlightFigure(false);
}

void UITutorialElement::OnDestroy() {
    DestroyHand();
    Unwire();
    if (_triggerButtonType == Kind::Vanity) HighlightFigure(false);
}

void UITutorialElement::Unwire() {
    if (Event<>* tap = TapEvent()) tap->Unsubscribe(_wire);
}

void UITutorialElement::DestroyHand() {
    if (_hand.IsAlive()) _hand->Destroy();
}

template <class T>
T* UITutorialElement::TargetAs(Kind kind) const {
    return kind == _triggerButtonType && _mainTriggerButton ? _mainTriggerButton->Get<T>() : nullptr;
}

// The kind matches at most one of these lines. `UIStateButton` and `SkeletalAnimation` have no
// event here, so their stage has to be left by some other call.
Event<>* UITutorialElement::TapEvent() const {
    if (auto* button = TargetAs<SimpleButton>(Kind::SimpleButton)) return &button->OnClickEvent;
    if (auto* button = TargetAs<FitToTransformButton>(Kind::FitToTransformButton)) return &button->OnClickEvent;
    if (auto* item = TargetAs<Vanity>(Kind::Vanity)) return &item->OnVanityClick;
    if (auto* tree = TargetAs<GoldenTree>(Kind::GoldenTree)) return &tree->OnClickEventHandler;
    if (auto* character = TargetAs<ComicsCharacter>(Kind::ComicsCharacter)) return &character->OnClickEventHandler;
    return nullptr;
}

// The answer depends on the kind alone: with the target missing it is still true, and the
// element's node is not raised in its place.
bool UITutorialElement::HighlightFigure(bool raised) const {
    const int order = raised ? _canvasSortingOrder : 0;
    if (auto* item = TargetAs<Vanity>(Kind::Vanity)) item->Highlight(raised, order, false);
    if (auto* tree = TargetAs<GoldenTree>(Kind::GoldenTree)) tree->Highlight(raised, order);
    if (auto* character = TargetAs<ComicsCharacter>(Kind::ComicsCharacter)) character->Highlight(raised, order);
    return _triggerButtonType == Kind::Vanity || _triggerButtonType == Kind::GoldenTree ||
           _triggerButtonType == Kind::ComicsCharacter;
}

}  // namespace keeneye
