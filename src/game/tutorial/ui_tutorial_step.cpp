#include "game/tutorial/ui_tutorial_step.h"

#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"

namespace keeneye {

void UITutorialStep::Init(const TutorialStage& stage) {
    _stage = stage;
    BuildLayout();
    const std::string key = stage.tutorialLocalizationKeys.empty() ? "" : stage.tutorialLocalizationKeys.front();
    if (!key.empty()) {
        if (_text) _text->SetLocalizationKey(key);
        Entry::Sound().PlayReplica(key, true);
    }
    if (_button) _button->Initialize("tap_click", [this] { OnTap(); });
    Entry::Tutorial().OnTutorialStageEnded.Subscribe(*this, [this](const TutorialStage& ended) {
        if (ended.Id == _stage.Id) Leave();
    });
}

void UITutorialStep::OnTap() {
    if (_stage.CompleteType == TutorialStageCompleteType::Step) Entry::Tutorial().NextTutorialStage();
}

void UITutorialStep::Leave() {
    Entry::Tutorial().Release(*this);
    if (_dim) {
        // It fades while the next step's comes in, so that the screen does not flash between the two.
        Node& dim = *_dim;
        dim.SetParent(*Root().Parent());
        dim.CatchesPointer = false;
        tween::KillAll(dim);
        tween::Fade(dim, 0, kFadeTime).SetEase(Ease::InQuad).InRealTime().OnComplete([&dim] { dim.Destroy(); });
    }
    Root().Destroy();
}

void UITutorialStep::Update() {
    if (!_button || _stage.CompleteType == TutorialStageCompleteType::Step) return;
    // With its target gone, the dim would leave nothing to tap.
    const Ref<Node>& target = Entry::Tutorial().Target;
    if (!target || !target->IsActiveInHierarchy()) Entry::Tutorial().Abandon();
}

}  // namespace keeneye
