/*
 * Fills the quests popup from the profile and runs the claim of a day's coins. OnInit makes the
 * tiles and goal rows once, and Refresh then brings the balance, the bar and the tiles up to date.
 * Both ways to claim run the same routine, which locks the UI, stamps the tile, flies the coins
 * and waits for an answer if there is a request. While it runs, _animationPlaying holds back
 * closing, playing and changes to the tiles.
 */
#include "game/home/quests/ui_quests_popup.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/widgets/scroll_view.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/quests/ui_quest_day_element.h"
#include "game/home/quests/ui_quest_element.h"
#include "game/match/answer.h"
#include "game/match/gameplay_manager.h"
#include "game/media/sound_manager.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_progress_bar.h"
#include "game/ui/widgets/time_left.h"

namespace keeneye {
namespace {

constexpr float kCalendarDays = 30;
constexpr Seconds kTabFadeIn = 0.5s, kTabFadeOut = 0.3s;

}  // namespace

void UIQuestsPopup::OnInit() {
    Entry::Sound().PlaySound("open_daily_tasks");
    _playButton->Initialize("tap_play", [this] { Play(); });
    _cancelButton->Initialize("close_daily_tasks", [this] { OnCancel(); });
    FillCalendar();
    for (const QuestGoalPtr& goal : Entry::Content().Profile.Quest.Goals) {
        _questElementTransform->Add<UIQuestElement>(Format("goal_{0}", goal->Id), {}, UIQuestElement::kSize).Init(goal);
    }
    ShowTimeLeft(*_timer, Entry::Content().Profile.Quest.RemainSeconds);
    Refresh();
}

void UIQuestsPopup::FillCalendar() {
    Node& calendar = _scrollRect->Content();
    for (const QuestData& day : Entry::Content().Quests) {
        auto& tile = calendar.Add<UIQuestDayElement>(Format("day_{0}", day.Day), {}, UIQuestDayElement::kSize);
        tile.Init(day);
        _questsDayList.emplace_back(tile);
    }
    // The layout has to be current before MaxOffset is read below.
    calendar.Get<LayoutGroup>()->Rebuild();
    // Days count from 1, so day 16 gives 15 / 30 and scrolls halfway; the clamp covers days
    // outside the calendar.
    const float elapsed = (static_cast<float>(Entry::Content().Profile.Quest.CurrentDay) - 1) / kCalendarDays;
    _scrollRect->SetOffset(std::clamp(elapsed, 0.f, 1.f) * _scrollRect->MaxOffset());
}

void UIQuestsPopup::Refresh() {
    SetBalance(Entry::Content().Profile.Coins);
    const std::vector<QuestData>& days = Entry::Content().Quests;
    const auto completed = std::ranges::count(days, QuestStatus::Completed, &QuestData::Status);
    _daysProgress->SetProgress(days.empty() ? 0 : static_cast<float>(completed) / static_cast<float>(days.size()));
    _daysProgress->SetText(Format("{0} / {1}", completed, days.size()));
    // During a claim the routine decides what the tiles show.
    if (!_animationPlaying) ShowDays();
}

void UIQuestsPopup::ShowDays() {
    // After an answer that was lost, only the profile tells whether the server has paid the day.
    const ProfileData& profile = Entry::Content().Profile;
    const bool coinsWait = std::ranges::count(profile.Rewards, RewardType::QuestReward, &RewardData::Type) > 0;
    for (const Ref<UIQuestDayElement>& tile : _questsDayList) {
        const std::vector<QuestData>& days = Entry::Content().Quests;
        // Looked up by number, since a tile holds a copy of its day from Init and the list may
        // have newer values.
        const auto day = std::ranges::find(days, tile->QuestData().Day, &QuestData::Day);
        if (day == days.end()) continue;
        // Only the current day can wait: completed in the list, but with a quest reward still
        // among the profile's rewards.
        const bool waits = coinsWait && day->Day == profile.Quest.CurrentDay && day->Status == QuestStatus::Completed;
        tile->ShowPanel(waits ? QuestStatus::Current : day->Status);
    }
}

void UIQuestsPopup::SetBalance(int coins) {
    _balanceValue = coins;
    _balance->SetText(std::to_string(coins));
}

void UIQuestsPopup::Play() {
    // Needed besides the check in OnCancel, which would refuse to close while the game still
    // started.
    if (_animationPlaying) return;
    OnCancel();
    Entry::Game().StartGame();
}

void UIQuestsPopup::OnCancel() {
    if (!_animationPlaying) UIBasePopup::OnCancel();
}

void UIQuestsPopup::OnDestroy() {
    // A popup destroyed during a claim must give back the lock that the claim took.
    if (_animationPlaying) Entry::UI().Lock(false);
}

void UIQuestsPopup::TakeRewardAnimation(int realAmount, Action onComplete) {
    // With no request to send, the claim counts as successful.
    StartRoutine(Claim(realAmount, nullptr, std::move(onComplete)));
}

void UIQuestsPopup::ClaimDay(int amount, ClaimRequest send) {
    StartRoutine(Claim(amount, std::move(send), nullptr));
}

Routine UIQuestsPopup::Claim(int amount, ClaimRequest send, Action onComplete) {
    Entry::UI().Lock(true);
    _animationPlaying = true;
    const Ref<UIQuestDayElement> tile = CurrentTile();
    if (tile) co_await tile->ClaimAnimation();
    // After a match the loading overlay has lifted by now, and has taken the lock with it.
    Entry::UI().Lock(true);

    // Made transparent before it is activated, so that it does not flash up ahead of the fade.
    _coinsTab->Alpha = 0;
    _coinsTab->SetActive(true);
    tween::Fade(*_coinsTab, 1, kTabFadeIn);
    // The coins start from the tile, or from the calendar when the current day has none. Each call
    // adds its worth to the shown balance: 100 and a worth of 25 make 125.
    co_await FlyCoins(amount, tile ? tile->Root() : _scrollRect->Root(), _coinImage,
                      [this](int worth) { SetBalance(_balanceValue + worth); });

    bool claimed = true;
    if (send) {
        _sendingSign->SetActive(true);
        // The answer turns the two callbacks into something to wait for: the routine goes on once
        // either is called.
        Answer answer;
        send(answer.Yes(), answer.No());
        claimed = co_await answer;
        _sendingSign->SetActive(false);
    }
    if (claimed) co_await tween::Fade(*_coinsTab, 0, kTabFadeOut);

    // The reward may be yesterday's, and today's goals are then still to be reached. A day whose coins are still
    // waiting is not stamped.
    if (tile) tile->ShowPanel(claimed ? tile->QuestData().Status : QuestStatus::Current);
    // Cleared before Refresh, which would otherwise skip the tiles. Refresh also replaces the
    // balance counted up here with the profile's.
    _animationPlaying = false;
    _coinsTab->SetActive(false);
    Refresh();
    if (claimed) {
        Entry::UI().Lock(false);
    } else {
        ShowWarning(kConnectionFailure);
    }
    // Runs last, when the popup already shows the final state.
    if (onComplete) onComplete();
}

// Null when the calendar lacks the current day; the claim then goes on without a stamp.
Ref<UIQuestDayElement> UIQuestsPopup::CurrentTile() const {
    const int today = Entry::Content().Profile.Quest.CurrentDay;
    for (const Ref<UIQuestDayElement>& tile : _questsDayList) {
        if (tile->QuestData().Day == today) return tile;
    }
    Entry::LogFormat(LogErrorType::Warning, "The quest calendar has no day {0}", today);
    return nullptr;
}

}  // namespace keeneye
