#pragma once

#include "engine/scene/node.h"

namespace keeneye {

class Dropdown;

/// The list of languages, and the switches below it.
class UISettingsTab final : public Component {
public:
    /// Called each time that the tab is shown.
    void Initialize();
    /// Names the languages in the current one, and selects that.
    void UpdateDropdown();

protected:
    void Build() override;

private:
    void OnLanChanged() { UpdateDropdown(); }

    Ref<Dropdown> _dropdown;
};

}  // namespace keeneye
