#pragma once

#include <functional>
#include <map>

#include "game/data/vanity_data.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

class ScrollView;
class SimpleButton;
class UIVanityItem;

/// The record of the list popup: what to do when the player asks for an item's next grade. May be left out.
using ImproveVanityCallback = std::function<void(const VanityData&)>;

/// Lists the estate's items, and the grades of the selected one, among which the player chooses what it shows.
class UIVanityListPopup final : public UIBasePopup {
public:
    void Refresh() override;

protected:
    void Build() override;
    void OnInit() override;

private:
    void Select(VanityType type);
    void BuildGrades();

    Ref<ScrollView> _vanityItemsScrollRect, _vanityItemUpgradesScrollRect;
    Ref<SimpleButton> _closeButton;
    std::map<VanityType, Ref<UIVanityItem>> _vanityDictionary;
    Ref<UIVanityItem> _selectedVanityItem;
    ImproveVanityCallback _improveVanityCollBack;
};

}  // namespace keeneye
