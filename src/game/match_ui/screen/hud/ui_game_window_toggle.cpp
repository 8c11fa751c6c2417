/*
 * Opens and closes a panel by tweening its scale or its width, starting from wherever the panel
 * is. Two toggles can be paired, and then they settle between them which panel, or the resting
 * node, is in view.
 */
#include "game/match_ui/screen/hud/ui_game_window_toggle.h"

#include <cmath>

#include "game/frame/entry.h"
#include "game/media/sound_manager.h"

namespace keeneye {

// Give it the panel at its open width, which is stored before the body sets it to 0.
UIGameWindowToggle::UIGameWindowToggle(Node& panel, ToggleMode mode)
    : _background(panel), _mode(mode), _openWidth(panel.Size.x) {
    if (mode == ToggleMode::SCALE) {
        panel.Scale = Vec2(0);
    } else {
        panel.Size.x = 0;
    }
    panel.SetActive(false);
}

void UIGameWindowToggle::ShareRoom(UIGameWindowToggle& one, UIGameWindowToggle& other, Node& resting) {
    one._other = other;
    other._other = one;
    one._resting = other._resting = resting;
}

void UIGameWindowToggle::OnClick() {
    Entry::Sound().PlaySound("open_list");
    Turn(!_shown);
}

void UIGameWindowToggle::Turn(bool shown) {
    _shown = shown;
    // Goes one level deep, since the other is turned with `false`.
    if (_shown && _other && _other->_shown) _other->Turn(false);
    if (_shown && _resting) _resting->SetActive(false);
    _background->SetActive(true);
    _showTween.Kill();
    _showTween = Animate().OnComplete([panel = _background, shown, other = _other, resting = _resting] {
        panel->SetActive(shown);
        // If the other panel's opening caused this close, `resting` stays hidden.
        if (!shown && resting && !(other && other->_shown)) resting->SetActive(true);
    });
}

Tween UIGameWindowToggle::Animate() {
    Node& panel = *_background;
    if (_mode == ToggleMode::SCALE) {
        return tween::Scale(panel, _shown ? 1 : 0, ANIMATION_TIME).SetEase(_shown ? Ease::OutBack : Ease::InBack);
    }
    const float width = _shown ? _openWidth : 0;
    // The time follows the way left: 150 of 300 units take 0.25s.
    return tween::Field(panel, panel.Size.x, width, ANIMATION_TIME * std::abs(width - panel.Size.x) / _openWidth);
}

}  // namespace keeneye
