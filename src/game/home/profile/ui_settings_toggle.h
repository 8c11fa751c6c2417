#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/home/profile/settings_button_type.h"
#include "game/ui/buttons.h"

namespace keeneye {

namespace kit {
class Toggle;
}

/// Shows one of the player's stored switches, and flips it.
class UISettingsToggle final : public SimpleButton {
public:
    static constexpr const char* SlideSoundResourceId = "slide";

    /// A click on `buttonDuplicate`, which may be null, counts as one on the switch.
    UISettingsToggle(SettingsButtonType type, SimpleButton* buttonDuplicate)
        : _type(type), _buttonDuplicate(buttonDuplicate) {}

protected:
    void Build() override;
    void OnClick() override;

private:
    /// Nothing for a type that is not a switch.
    std::optional<bool> IsOn() const;
    void Store(bool isOn) const;

    SettingsButtonType _type;
    Ref<SimpleButton> _buttonDuplicate;
    Ref<kit::Toggle> _look;
};

/// A plain look with two states.
class UISettingsTumbler final : public Component {
public:
    UISettingsTumbler(Node& onButtonImage, Node& iconOn, Node& offButtonImage, Node& iconOff)
        : _onButtonImage(onButtonImage), _iconOn(iconOn), _offButtonImage(offButtonImage), _iconOff(iconOff) {}

    void SetState(bool isOn);

private:
    Ref<Node> _onButtonImage, _iconOn, _offButtonImage, _iconOff;
};

}  // namespace keeneye
