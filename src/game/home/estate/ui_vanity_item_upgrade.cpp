/*
 * Shows one grade of an item in one of four looks, with a button to choose it or to buy it where
 * the look calls for one. Build makes the looks and a title they share, Init stores the grade and
 * connects the buttons, and Refresh writes the grade into every look. Because Refresh hides all
 * the looks, SetPanels must come after Init and again after any later Refresh.
 */
#include "game/home/estate/ui_vanity_item_upgrade.h"

#include "game/frame/entry.h"
#include "game/home/estate/vanity_grades.h"
#include "game/server/server_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/widgets/panels.h"

namespace keeneye {

void UIVanityItemUpgrade::Build() {
    using enum VanityItemUpgradePanelType;
    constexpr Place kActionPlace = At(0, -138);
    constexpr Vec2 kButtonSize{228, 84};
    constexpr float kRadius = 30;
    const auto addPanel = [&](const char* name, VanityItemUpgradePanelType type, Color ground) -> Node& {
        Node& panel = Root().Add<Shape>(name, Stretch(), {}, ground, kRadius);
        Image& icon = kit::Icon(panel, "", At(0, 76), 0);
        icon.Root().Size = {232, 190};
        Node& badge = kit::Panel(panel, "level", kit::Violet, At(anchor::TopLeft, 36, -34), Vec2(52), 26.f);
        // The label and icon are kept beside their panel, so Refresh can fill a look without
        // searching for its parts.
        _panels.push_back({panel, type, kit::Text(badge, "number", Stretch(), {}, kit::On(kit::Violet, 34)), icon});
        return panel;
    };

    Node& current = addPanel("current", Current, Color::Hex(0xDDF5C4));
    current.AddComponent<Shape>(kit::Green.Bottom, kRadius, 6.f);
    kit::IconFace(current, "check", kit::Green, kActionPlace, 76, "icon_check").Get<kit::Plate>()->Radius = 38;

    Node& previous = addPanel("previous", Previous, kWhite);
    _selectButton = kit::Button(previous, "select", kit::Blue, kActionPlace, kButtonSize, "estate_choose");

    Node& upgrade = addPanel("upgrade", Upgrade, Color::Hex(0xFFF0B3));
    upgrade.AddComponent<Shape>(kit::Yellow.Bottom, kRadius, 6.f);
    _improveButton = kit::Button(upgrade, "improve", kit::Green, kActionPlace, kButtonSize, {}, "star");
    // The star price is written into the improve button's own caption.
    _starsCost = kit::Caption(*_improveButton);

    Node& future = addPanel("future", Future, Color::Hex(0xEDDDBE));
    // This must directly follow the call that adds the future look, since it dims the icon of
    // whichever look came last.
    _panels.back().icon->Tint = kWhite.WithAlpha(0.6f);
    kit::Icon(future, "lock", kActionPlace, 76);

    _title = kit::Text(Root(), "title", At(0, -56), {252, 76}, kit::Ink(32).Wrapped());
}

void UIVanityItemUpgrade::Init(VanityType type, const VanityGrade& vanityGradeData, Action callback, Action improve) {
    _vanityGradeData = vanityGradeData;
    _callback = std::move(callback);
    // Refresh reads the stored grade, so it has to come after the assignment above.
    Refresh();
    _improveButton->Initialize("buy_impr", std::move(improve));
    _selectButton->Initialize("tap_click", [this, type] {
        Entry::Server().SelectVanity(type, _vanityGradeData.GradeIndex, _callback, kConnectionFailure);
    });
    // Grey is only a hint: the button still runs its action, and the estate screen then tells the
    // player why the grade cannot be bought. The shade is decided here and not in Refresh, which
    // is enough for the list because it makes new rows each time.
    if (!HasStarsFor(vanityGradeData)) kit::Recolor(*_improveButton, kit::Grey);
}

void UIVanityItemUpgrade::Refresh() {
    for (const VanityItemUpgradePanel& look : _panels) {
        look.panel->SetActive(false);
        look.icon->Sprite = IconOfGrade(&_vanityGradeData);
        // Grades count from 0 and players from 1, so index 0 reads "1". Widening first keeps the
        // sum from overflowing at the largest int.
        look.level->SetText(std::to_string(std::int64_t{_vanityGradeData.GradeIndex} + 1));
    }
    _title->SetLocalizationKey(_vanityGradeData.Title);
    _starsCost->SetText(StarCostText(_vanityGradeData));
}

void UIVanityItemUpgrade::SetPanels(VanityItemUpgradePanelType type) {
    ShowPanelOf(_panels, type);
}

}  // namespace keeneye
