/*
 * Builds a day as three full-size panels, one for each state, stacked in the same place. Each has
 * its own day and coin labels, collected in lists so that Init can fill them all.
 */
#include "game/shop/ui_daily_reward_item.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIDailyRewardItem::Build() {
    Root().Size = {166, 240};
    const auto addPanel = [&](DailyRewardItemPanelType type, std::string name, kit::Palette palette) -> Node& {
        // The palette is a copy, so the shared kit colours keep their gloss.
        palette.Glossy = false;
        Node& panel = kit::Panel(Root(), std::move(name), palette, Stretch(), {}, 28.f);
        kit::Text(panel, "day_label", At(-17, 88), {100, 44}, kit::On(palette, 32), "day");
        _dayTexts.emplace_back(kit::Text(panel, "day", At(54, 88), {40, 44}, kit::On(palette, 36)));
        kit::Icon(panel, "glow", At(0, 6), 160).Tint = kWhite.WithAlpha(0.6f);
        kit::Icon(panel, "1_coins_shop", At(-2, 16), 150);
        _rewardCount.emplace_back(kit::Text(panel, "coins", At(0, -82), {140, 60}, kit::On(palette, 52)));
        // Pairs the panel with its state, which is how SetState and PlayTakeAnimation find it.
        _panels.push_back({panel, type});
        return panel;
    };
    addPanel(DailyRewardItemPanelType::Locked, "locked", kit::Violet);
    addPanel(DailyRewardItemPanelType::Available, "available", kit::Yellow);
    Node& taken = addPanel(DailyRewardItemPanelType::Taken, "taken", kit::Green);
    // Only the taken look carries the tick, so it appears and fades in along with that panel.
    Node& tick = taken.Add<Shape>("tick", At(0, 6), Vec2(96), kit::Green.Lip, kRound);
    tick.AddComponent<Shape>(kWhite, kRound, 6.f);
    kit::Icon(tick, "icon_check", {}, 62);
}

}  // namespace keeneye
