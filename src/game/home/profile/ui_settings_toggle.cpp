/*
 * Connects a settings switch to the stored value for its type. Build shows the stored state, and a
 * click reads it again, stores the opposite and slides the look across. The look keeps no state
 * that is read back, so the store decides what the next click does. A type that is no switch gets
 * no state, and its clicks stop after the sound.
 */
#include "game/home/profile/ui_settings_toggle.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match/vibration.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/toggle.h"

namespace keeneye {
namespace {

constexpr Seconds kSlideTime{0.3};

}  // namespace

void UISettingsToggle::Build() {
    EnableAnimations = false;
    Root().Size = kit::Toggle::kSize;
    _look = Root().AddComponent<kit::Toggle>();
    // Clicks on the second button run the same OnClick, so both routes store and slide alike.
    if (_buttonDuplicate) _buttonDuplicate->Initialize(Guarded([this] { OnClick(); }));
    // Vibrations slide into place over 0.3 s; the other switches take their stored state at once.
    if (const auto isOn = IsOn()) _look->Set(*isOn, _type == SettingsButtonType::VIBRATIONS ? kSlideTime : 0s);
}

void UISettingsToggle::OnClick() {
    SimpleButton::OnClick();
    Entry::Sound().PlaySound(SlideSoundResourceId);
    // Read once before storing, so that the stored value and the look both come from the same
    // negation.
    const std::optional<bool> wasOn = IsOn();
    if (!wasOn) return;
    Store(!*wasOn);
    _look->Set(!*wasOn, kSlideTime);
}

std::optional<bool> UISettingsToggle::IsOn() const {
    const Content::PlayerSettings& settings = Entry::Content().Settings;
    switch (_type) {
        case SettingsButtonType::SOUNDS: return settings.IsSoundsEnabled();
        case SettingsButtonType::MUSIC: return settings.IsMusicEnabled();
        case SettingsButtonType::NOTIFICATIONS: return settings.IsNotificationsEnabled();
        case SettingsButtonType::VIBRATIONS: return IsVibrationEnabled();
        case SettingsButtonType::LEAVE_GAME: break;
    }
    return std::nullopt;
}

void UISettingsToggle::Store(bool isOn) const {
    switch (_type) {
        case SettingsButtonType::SOUNDS: return Entry::Sound().MuteSounds(isOn);
        case SettingsButtonType::MUSIC: return Entry::Sound().MuteMusic(isOn);
        case SettingsButtonType::NOTIFICATIONS: return Entry::Content().Settings.SetNotificationsEnabled(isOn);
        case SettingsButtonType::VIBRATIONS: return SetVibrationEnabled(isOn);
        case SettingsButtonType::LEAVE_GAME: return;
    }
}

// Each state owns a button image and an icon; both pairs are set, so one call is right from any
// earlier state.
void UISettingsTumbler::SetState(bool isOn) {
    _onButtonImage->SetActive(isOn);
    _iconOn->SetActive(isOn);
    _offButtonImage->SetActive(!isOn);
    _iconOff->SetActive(!isOn);
}

}  // namespace keeneye
