/*
 * Fills a calendar day and switches its look by showing the one panel that matches the state. Init
 * writes the texts into all the looks, so SetState alone is enough to change state later.
 */
#include "game/shop/ui_daily_reward_item.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/ui/localized_text.h"

namespace keeneye {
namespace {

constexpr float kStampStartScale = 0.5f;
constexpr Seconds kStampTime = 0.5s, kStampFadeTime = 1s;

}  // namespace

void UIDailyRewardItem::Init(const DailyRewardData& data, DailyRewardItemPanelType state) {
    for (const auto& label : _rewardCount) label->SetText(std::to_string(data.rewardCount));
    for (const auto& label : _dayTexts) label->SetText(std::to_string(data.day));
    SetState(state);
}

void UIDailyRewardItem::SetState(DailyRewardItemPanelType state) {
    for (const DailyRewardItemPanel& look : _panels) look.panel->SetActive(look.type == state);
}

void UIDailyRewardItem::PlayTakeAnimation() {
    // The result is used unchecked, so Build has to have added a Taken panel.
    Node& taken = *std::ranges::find(_panels, DailyRewardItemPanelType::Taken, &DailyRewardItemPanel::type)->panel;
    taken.Alpha = 0;
    taken.Scale = Vec2(kStampStartScale);
    taken.SetActive(true);
    tween::Scale(taken, 1, kStampTime).SetEase(Ease::OutBack);
    // The former look stays visible beneath until the fade ends, and SetState then hides it.
    tween::Fade(taken, 1, kStampFadeTime).OnComplete([this] { SetState(DailyRewardItemPanelType::Taken); });
}

}  // namespace keeneye
