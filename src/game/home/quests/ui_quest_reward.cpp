/*
 * Binds a goal to its icon, counts and bar, and picks the panel for its state. Init sets the goal
 * and hands over to Refresh, which later calls may repeat with new values of the same goal.
 */
#include "game/home/quests/ui_quest_reward.h"

#include <algorithm>
#include <stdexcept>

#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "game/ui/widgets/panels.h"

namespace keeneye {
namespace {

const char* IconOf(QuestGoalType type) {
    using enum QuestGoalType;
    switch (type) {
        case FindDifferences: return "find_differences_icon";
        case CompletePictures: return "complete_pictures_icon";
        case CollectMedals: return "collect_medals_icon";
        case CollectStars: return "collect_stars_icon";
        case CompleteLevels: return "complete_levels_icon";
        case UseHints: return "use_hints_icon";
        case WatchVideoAds: return "watch_video_ads_icon";
        case CollectCoins: return "collect_coins_icon";
        default: return "";
    }
}

}  // namespace

void UIQuestReward::Init(QuestGoalPtr goal) {
    // Must come before Refresh, which throws while no goal is bound.
    _data = goal;
    if (_button) {
        // The goal is read at the tap, so the tooltip follows a later Refresh.
        _button->Initialize([this] { Entry::Tooltips().ShowTooltip(Entry::Locale().Get(_data->Description), Root()); });
    }
    Refresh(std::move(goal));
}

void UIQuestReward::Refresh(QuestGoalPtr goal) {
    if (!_data || goal->Type != _data->Type || goal->Id != _data->Id) {
        throw std::logic_error("A quest element can only be refreshed with its own goal");
    }
    _data = std::move(goal);

    const int target = _data->MaxProgress;
    // Progress beyond the target is cut: 12 of 10 shows as 10 / 10.
    const int reached = std::min(_data->CurrentProgress, target);
    const SpritePtr icon = kit::SpriteOf(IconOf(_data->Type));
    for (const QuestRewardPanel& panel : _panels) {
        // Without a sprite the icon keeps the one it has.
        if (icon) panel.icon->Sprite = icon;
        if (panel.progress) {
            // A target of 0 counts as a full bar and avoids a division by zero.
            panel.progress->SetProgress(target > 0 ? static_cast<float>(reached) / static_cast<float>(target) : 1);
            panel.progress->SetText(Format("{0} / {1}", reached, target));
        }
        if (panel.currentCount && panel.maxCount) {
            panel.currentCount->SetText(std::to_string(reached));
            panel.maxCount->SetText(std::to_string(target));
        }
    }
    // With a target of 0, reached is not below it, so the completed panel shows.
    SetPanels(reached < target ? QuestRewardPanelType::Current : QuestRewardPanelType::Completed);
}

void UIQuestReward::SetPanels(QuestRewardPanelType type) {
    ShowPanelOf(_panels, type);
}

}  // namespace keeneye
