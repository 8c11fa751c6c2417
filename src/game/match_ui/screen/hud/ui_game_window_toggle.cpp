#include "game/match_ui/screen/hud/ui_game_window_toggle.h"

#include <cmath>

#include "game/frame/entry.h"
#include "game/media/sound_manager.h"

namespace keeneye {

UIGameWindowToggle::UIGameWindowToggle(Node& panel, ToggleMode mode)
    : _background(panel), _mode(mode), _openWidth(panel.Size.x) {
    if (mode == ToggleMode::SCALE) {
        panel.Scale = Vec2(0);
    } else {
        panel.Size.x = 0;
    }
    panel.SetActive(false);
}

void UIGameWindowToggle::OnClick() {
    Entry::Sound().PlaySound("open_list");
    _shown = !_shown;
    _background->SetActive(true);
    _showTween.Kill();
    _showTween = Animate().OnComplete([panel = _background, shown = _shown] { panel->SetActive(shown); });
}

Tween UIGameWindowToggle::Animate() {
    Node& panel = *_background;
    if (_mode == ToggleMode::SCALE) {
        return tween::Scale(panel, _shown ? 1 : 0, ANIMATION_TIME).SetEase(_shown ? Ease::OutBack : Ease::InBack);
    }
    const float width = _shown ? _openWidth : 0;
    return tween::Field(panel, panel.Size.x, width, ANIMATION_TIME * std::abs(width - panel.Size.x) / _openWidth);
}

}  // namespace keeneye
