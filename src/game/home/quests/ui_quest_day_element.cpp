/*
 * Fills a calendar tile with its day and switches between the panels that Build made, one for each
 * status.
 */
#include "game/home/quests/ui_quest_day_element.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/ui/localized_text.h"
#include "game/ui/widgets/panels.h"

namespace keeneye {
namespace {

constexpr Seconds kStampDelay = 0.5s, kStampTime = 0.3s;
constexpr float kStampStartScale = 0.75f;

}  // namespace

void UIQuestDayElement::Init(const keeneye::QuestData& day) {
    _day = day;
    // Every panel gets the texts, so a later change of status only has to switch panels.
    for (const QuestDayElementPanel& panel : _panels) {
        panel.dayText->SetText(Format("{0} {1}", Entry::Locale().Get("day"), day.Day));
        panel.rewardCount->SetText(std::to_string(day.RewardCoins));
    }
    ShowPanel(day.Status);
}

void UIQuestDayElement::ShowPanel(QuestStatus status) {
    ShowPanelOf(_panels, status);
}

Routine UIQuestDayElement::ClaimAnimation() {
    // The profile already calls the day completed, and the stamp needs something to land on.
    ShowPanel(QuestStatus::Current);
    co_await WaitRealtime(kStampDelay);

    // Build adds a Completed panel, so the search finds one.
    Node& stamp = *std::ranges::find(_panels, QuestStatus::Completed, &QuestDayElementPanel::type)->panel;
    // The current panel stays visible below while the stamp lands.
    stamp.SetActive(true);
    stamp.Scale = Vec2(kStampStartScale);
    stamp.Alpha = 0;
    tween::Scale(stamp, 1, kStampTime).SetEase(Ease::OutBack);
    // Both tweens take 0.3 s, so waiting for the fade covers the scaling too.
    co_await tween::Fade(stamp, 1, kStampTime);
    ShowPanel(QuestStatus::Completed);
}

}  // namespace keeneye
