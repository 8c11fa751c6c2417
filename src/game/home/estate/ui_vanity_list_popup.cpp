/*
 * Runs the estate list: a strip of item tiles, and below it the grades of the selected item.
 * OnInit makes the tiles and selects the first available item; Select moves the highlight and has
 * the grades rebuilt. A purchase is handed to the callback that came with the popup, while a
 * choice of grade goes to the server from the row itself, whose answer leads back to Refresh.
 */
#include "game/home/estate/ui_vanity_list_popup.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/estate/ui_vanity_item.h"
#include "game/home/estate/ui_vanity_item_upgrade.h"
#include "game/media/sound_manager.h"
#include "game/ui/buttons.h"

namespace keeneye {
namespace {

VanityItemUpgradePanelType PanelOf(const VanityData& item, int gradeIndex) {
    using enum VanityItemUpgradePanelType;
    // Starting at -1 makes grade 0 the one to buy when nothing is owned.
    int highestOwned = -1;
    for (const VanityGrade& grade : item.Grades) {
        if (grade.IsOwned) highestOwned = std::max(highestOwned, grade.GradeIndex);
    }
    // The order of the tests matters, as the current grade is normally an owned one too. With
    // grades 0 to 2 owned and 1 current, 1 is Current, 0 and 2 are Previous, 3 is Upgrade and 4 is
    // Future.
    if (gradeIndex == item.CurrentGradeLevel) return Current;
    if (gradeIndex == highestOwned + 1) return Upgrade;
    return gradeIndex > highestOwned ? Future : Previous;
}

}  // namespace

void UIVanityListPopup::OnInit() {
    if (const auto* improve = FindData<ImproveVanityCallback>()) _improveVanityCollBack = *improve;
    _closeButton->Initialize("close_obj_editor", [this] { OnCancel(); });

    // Sorting a copy leaves the order of the shared content alone.
    std::vector<VanityData> items = Entry::Content().Vanity;
    std::ranges::sort(items, {}, &VanityData::Id);
    for (const VanityData& item : items) {
        auto& tile = _vanityItemsScrollRect->Content().Add<UIVanityItem>(item.Title, {}, UIVanityItem::kSize);
        _vanityDictionary[item.Id] = tile;
        tile.Init(item, [this, type = item.Id] {
            Entry::Sound().PlaySound("tap_tab");
            Select(type);
        });
        tile.SetState(item.IsAvailable ? VanityItemPanelType::Open : VanityItemPanelType::Lock);
    }
    // If no item is available, nothing is selected and Refresh does nothing.
    if (const auto first = std::ranges::find_if(items, &VanityData::IsAvailable); first != items.end())
        Select(first->Id);
}

void UIVanityListPopup::Refresh() {
    if (!_selectedVanityItem) return;
    _selectedVanityItem->Refresh();
    BuildGrades();
}

void UIVanityListPopup::Select(VanityType type) {
    if (_selectedVanityItem) {
        if (_selectedVanityItem->Data().Id == type) return;
        // Only available items can be selected, so the tile left behind returns to Open and never
        // to Lock.
        _selectedVanityItem->SetState(VanityItemPanelType::Open);
    }
    _selectedVanityItem = _vanityDictionary.at(type);
    _selectedVanityItem->SetState(VanityItemPanelType::Select);
    Refresh();
    // Only a change of item returns the grades to the start; Refresh by itself does not ask for
    // it.
    _vanityItemUpgradesScrollRect->SetOffset(0);
}

void UIVanityListPopup::BuildGrades() {
    VanityData item = _selectedVanityItem->Data();
    std::ranges::sort(item.Grades, {}, &VanityGrade::GradeIndex);
    const Action improve = [this] {
        // The item is looked up at the moment of the tap, so the callback gets the data the tile
        // holds then.
        if (_improveVanityCollBack) _improveVanityCollBack(_selectedVanityItem->Data());
    };

    Node& rows = _vanityItemUpgradesScrollRect->Content();
    rows.DestroyChildren();
    for (const VanityGrade& grade : item.Grades) {
        auto& row =
            rows.Add<UIVanityItemUpgrade>(Format("grade_{0}", grade.GradeIndex), {}, UIVanityItemUpgrade::kSize);
        row.Init(item.Id, grade, Guarded([this] { Refresh(); }), improve);
        row.SetPanels(PanelOf(item, grade.GradeIndex));
    }
    // A few grades stand in the middle of the card, and only too many of them scroll.
    auto& layout = *Ref(rows.Get<LayoutGroup>());
    // Padding left from an earlier build would count towards the measured width, so it is cleared
    // before the layout is measured.
    layout.Layout.Padding.x = 0;
    layout.Rebuild();
    // Rows 872 wide in a parent of 1520 get a padding of 324. Rows wider than the parent get 0,
    // not a negative padding.
    layout.Layout.Padding.x = std::max(0.f, (rows.Parent()->Size.x - rows.Size.x) / 2);
}

}  // namespace keeneye
