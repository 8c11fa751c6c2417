#pragma once

#include "game/ui/buttons.h"

namespace keeneye {

enum class SettingsButtonType { SOUNDS = 0, MUSIC = 1, LEAVE_GAME = 2, NOTIFICATIONS = 3, VIBRATIONS = 4 };

/// A button of the in-match settings, on an icon face of the kit: it flips its switch, or offers to leave.
class UIGameSettingsButton final : public SimpleButton {
public:
    explicit UIGameSettingsButton(SettingsButtonType type) : _type(type) {}

protected:
    /// The switches can also be flipped in the profile popup, so they are read whenever the button appears.
    void OnEnable() override { UpdateContent(); }
    void OnClick() override;

private:
    void UpdateContent();

    SettingsButtonType _type;
};

}  // namespace keeneye
