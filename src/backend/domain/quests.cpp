/*
 * Counts the player's progress towards the goals of the current quest day. AdvanceGoal adds to a
 * goal and offers the day's reward when the last one is reached, TakeQuestReward collects it, and
 * BeginQuestDay uses the `finished` flag to choose the next day.
 */
#include "backend/domain/quests.h"

#include "backend/domain/coins.h"

namespace keeneye::backend {
namespace {

/// Enough for the game, which sends its steps one at a time and again only the latest.
constexpr std::size_t kRememberedSteps = 64;
constexpr std::size_t kLongestStepId = 64;

int Target(const Turn& turn, int goalId) {
    return FindById(turn.rules.goals, goalId)->max_count;
}

}  // namespace

const QuestDayRule& CurrentQuestDay(const Turn& turn) {
    const auto& days = turn.rules.quest_days;
    // Days count from 1 and wrap round: with 7 rules, day 9 gives index 8 % 7 = 1, the second
    // rule.
    return days[static_cast<std::size_t>(turn.player.quest.day - 1) % days.size()];
}

int GoalProgress(const Player& player, int goalId) {
    const auto found = player.quest.progress.find(goalId);
    return found == player.quest.progress.end() ? 0 : found->second;
}

void AdvanceGoal(Turn& turn, int goalId, double amount, const std::optional<std::string>& stepId) {
    QuestDay& quest = turn.player.quest;
    // Checked before the goal is, so a step repeated after the day has changed is ignored and not
    // refused.
    if (stepId && std::ranges::count(quest.steps, *stepId) > 0) return;
    const QuestDayRule& today = CurrentQuestDay(turn);
    Require(std::ranges::count(today.goals, goalId) > 0, "That is not one of today's goals");
    Require(amount >= 0, "A goal cannot go back");
    if (stepId) {
        Require(!stepId->empty() && stepId->size() <= kLongestStepId, "A step's id is too long");
        if (quest.steps.size() >= kRememberedSteps) quest.steps.erase(quest.steps.begin());
        quest.steps.push_back(*stepId);
    }
    int& progress = quest.progress[goalId];
    // Capped as a double, so that a huge amount cannot overflow the int. The cast drops fractions:
    // 3 + 2.5 is stored as 5.
    progress = static_cast<int>(std::min<double>(progress + amount, Target(turn, goalId)));

    const auto isReached = [&](int id) { return GoalProgress(turn.player, id) >= Target(turn, id); };
    // Once the day is finished, further progress must not offer its reward again.
    if (quest.finished || !std::ranges::all_of(today.goals, isReached)) return;
    quest.finished = true;
    OfferReward(turn, {.type = RewardType::Quest, .coins = today.reward, .quest_day = quest.day});
}

void TakeQuestReward(Turn& turn, int day) {
    const auto& rewards = turn.player.rewards;
    const auto found = std::ranges::find_if(
        rewards, [=](const Reward& reward) { return reward.type == RewardType::Quest && reward.quest_day == day; });
    Require(found != rewards.end(), "No reward is waiting for that day");
    TakeReward(turn, found->id);
}

void BeginQuestDay(Turn& turn) {
    QuestDay& quest = turn.player.quest;
    const int days = static_cast<int>(turn.rules.quest_days.size());
    // Of 7 days, day 3 leads to 4 and day 7 to 1. Progress is cleared, but the steps are kept, so
    // that one sent again is not counted towards the new day.
    quest = {.day = quest.finished ? quest.day % days + 1 : quest.day, .steps = std::move(quest.steps)};
}

}  // namespace keeneye::backend
