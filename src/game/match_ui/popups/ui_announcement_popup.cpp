/*
 * Guards showing and hiding with `_isShown`, so that a repeated call neither replays the entrance
 * nor restarts the fade.
 */
#include "game/match_ui/popups/ui_announcement_popup.h"

namespace keeneye {

void UIAnnouncementPopup::Show() {
    if (std::exchange(_isShown, true)) return;
    // A fade left running would switch the popup off after it came back.
    _fade.Kill();
    SetActive(true);
    Appear();
}

void UIAnnouncementPopup::Hide() {
    if (!std::exchange(_isShown, false)) {
        // Never shown, or fading out already.
        if (!_fade.IsActive()) SetActive(false);
        return;
    }
    _fade.Kill();
    _fade = tween::Fade(Root(), 0, kFadeTime).OnComplete([this] { SetActive(false); });
}

}  // namespace keeneye
