#pragma once

#include "engine/scene/component.h"
#include "game/tutorial/tutorial_database.h"

namespace keeneye {

class LocalizedText;
class SimpleButton;

/// What the guide says in a stage, mostly over a dimmed screen. A tap on it leaves a stage of the kind `Step`.
class UITutorialStep final : public Component {
public:
    /// Builds the layout that the stage names, and shows it until the stage ends.
    void Init(const TutorialStage& stage);

private:
    static constexpr Seconds kFadeTime{0.2};

    void BuildLayout();
    void Update() override;
    void OnTap();
    void Leave();

    Ref<Node> _dim;
    Ref<LocalizedText> _text;
    /// Covers the screen. A note beside the pictures has none.
    Ref<SimpleButton> _button;
    TutorialStage _stage;
};

}  // namespace keeneye
