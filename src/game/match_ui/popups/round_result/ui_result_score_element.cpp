/*
 * Shows one number in a rounded cell. Initialize reveals the cell with a tint and a sound, while
 * SetScore changes only the number.
 */
#include "game/match_ui/popups/round_result/ui_result_score_element.h"

#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIResultScoreElement::Build() {
    Root().AddComponent<Shape>(kit::Blue.Top, kRound);
    _scoreLabel = kit::Text(Root(), "value", Stretch(6, 0, 6, 0), {}, kit::Light(32));
}

void UIResultScoreElement::Initialize(int value, Color color) {
    Text().Tint = color;
    Entry::Sound().PlaySound("loot_add");
    SetScore(value);
    // A column adds its cells inactive, so the cell appears only once its tint and number are set.
    SetActive(true);
}

void UIResultScoreElement::SetScore(int value) {
    _scoreLabel->SetText(std::to_string(value));
}

Label& UIResultScoreElement::Text() const {
    return _scoreLabel->Text();
}

}  // namespace keeneye
