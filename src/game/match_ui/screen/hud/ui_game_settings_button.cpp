/*
 * Acts on a click according to the button's type and draws the button from the player's settings.
 * The face holds no state of its own: `UpdateContent` reads the settings anew each time it runs,
 * so a change made elsewhere shows up as well.
 */
#include "game/match_ui/screen/hud/ui_game_settings_button.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match_ui/screen/leave_match.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIGameSettingsButton::OnClick() {
    SimpleButton::OnClick();
    const Content::PlayerSettings& settings = Entry::Content().Settings;
    switch (_type) {
        case SettingsButtonType::SOUNDS: Entry::Sound().MuteSounds(!settings.IsSoundsEnabled()); break;
        case SettingsButtonType::MUSIC: Entry::Sound().MuteMusic(!settings.IsMusicEnabled()); break;
        case SettingsButtonType::LEAVE_GAME: AskToLeaveMatch(UIpopupType::LEAVE_MATCH); break;
        default: break;
    }
    // Redraws at once instead of waiting for the next `Update`.
    UpdateContent();
}

void UIGameSettingsButton::UpdateContent() {
    const auto show = [this](bool isOn, const char* activeSprite, const char* inactiveSprite) {
        kit::IconOf(Root()).Sprite = kit::SpriteOf(isOn ? activeSprite : inactiveSprite);
        // On is green with the active sprite, off is grey with the inactive one.
        kit::Recolor(Root(), isOn ? kit::Green : kit::Grey);
    };
    const Content::PlayerSettings& settings = Entry::Content().Settings;
    // A leave button matches neither type, so its icon and colour stay as they were built.
    if (_type == SettingsButtonType::SOUNDS) show(settings.IsSoundsEnabled(), "icon_sounds_on", "icon_sounds_off");
    if (_type == SettingsButtonType::MUSIC) show(settings.IsMusicEnabled(), "icon_music_on", "icon_music_off");
}

}  // namespace keeneye
