#pragma once

#include "game/home/profile/settings_button_type.h"
#include "game/ui/buttons.h"

namespace keeneye {

/// A button of the in-match settings, on an icon face of the kit: it flips its switch, or offers to leave.
class UIGameSettingsButton final : public SimpleButton {
public:
    explicit UIGameSettingsButton(SettingsButtonType type) : _type(type) {}

protected:
    /// The switches can also be flipped in the profile popup, so they are read whenever the button appears.
    void OnEnable() override { UpdateContent(); }
    /// The profile popup has the same switches, and can be opened while these are in view.
    void Update() override { UpdateContent(); }
    void OnClick() override;

private:
    void UpdateContent();

    SettingsButtonType _type;
};

}  // namespace keeneye
