/*
 * Fills one tile of the estate list, which holds a complete panel for each state and shows the one
 * asked for. Build creates the panels and gathers their icons and labels in lists, so that Init
 * and Refresh can write the same content to all of them. Init leaves the panels hidden, and a call
 * to SetState has to follow it.
 */
#include "game/home/estate/ui_vanity_item.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/estate/vanity_grades.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/panels.h"

namespace keeneye {

void UIVanityItem::Build() {
    const auto addPanel = [this](const char* name, VanityItemPanelType type, const kit::Palette& palette) -> Node& {
        Node& panel = kit::Panel(Root(), name, palette, Stretch(), {}, 30.f);
        const auto text = [&](const char* label, const Place& place, float width) -> LocalizedText& {
            return kit::Text(panel, label, place, {width, 40}, kit::On(palette, 30));
        };
        // Later code takes the newest icon from the back of this list, so changes to one panel's
        // icon belong right after the call that adds it.
        _vanityIcons.emplace_back(kit::Icon(panel, "", At(0, 36), 0));
        _vanityIcons.back()->Root().Size = {180, 134};
        _vanityName.emplace_back(text("name", At(0, -54), 196));
        _openedCount.emplace_back(text("opened", At(-20, -90), 30));
        text("slash", At(0, -90), 20).SetText("/");
        _totalCount.emplace_back(text("total", At(20, -90), 30));
        _panels.push_back({panel, type});
        return panel;
    };
    addPanel("open", VanityItemPanelType::Open, kit::Cream);
    addPanel("selected", VanityItemPanelType::Select, kit::Blue);
    Node& locked = addPanel("locked", VanityItemPanelType::Lock, kit::Grey);
    // The locked panel was added last, so only its icon is dimmed.
    _vanityIcons.back()->Tint = kWhite.WithAlpha(0.5f);
    kit::Icon(locked, "lock", At(0, 36), 76);
    _button = Root().AddComponent<SimpleButton>();
}

void UIVanityItem::Init(const VanityData& vanityData, Action callback) {
    _vanityData = vanityData;
    // Panels start hidden because the state is not known here; the list sets it after Init.
    for (const auto& [panel, type] : _panels) panel->SetActive(false);
    for (const auto& label : _vanityName) label->SetLocalizationKey(vanityData.Title);
    for (const auto& label : _totalCount) label->SetText(std::to_string(vanityData.Grades.size()));
    _button->EnableAnimations = vanityData.IsAvailable;
    if (vanityData.IsAvailable) _button->Initialize(std::move(callback));
    Refresh();
}

void UIVanityItem::Refresh() {
    // The tile keeps a copy of the item, which goes stale when a grade is bought or chosen. If the
    // content no longer has the item, the old copy stays.
    if (const VanityData* latest = Entry::Content().FindVanity(_vanityData.Id)) _vanityData = *latest;
    // With two of five grades owned, the tile reads 2/5.
    for (const auto& label : _openedCount) label->SetText(std::to_string(OwnedGradeCount(_vanityData)));
    const SpritePtr sprite = IconOfGrade(FindGrade(_vanityData, _vanityData.CurrentGradeLevel));
    for (const auto& icon : _vanityIcons) icon->Sprite = sprite;
}

void UIVanityItem::SetState(VanityItemPanelType state) {
    ShowPanelOf(_panels, state);
}

}  // namespace keeneye
