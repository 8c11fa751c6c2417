/*
 * Derives the UTC day from the turn's clock and, when a new one has begun, hands out what each day
 * brings.
 */
#include "backend/domain/calendar.h"

#include "backend/domain/coins.h"
#include "backend/domain/quests.h"

namespace keeneye::backend {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

int Today(const Turn& turn) {
    return static_cast<int>(turn.Now() / kSecondsPerDay);
}

int SecondsLeftToday(const Turn& turn) {
    // Ranges from a full day at midnight down to 1, so it does not reach 0.
    return kSecondsPerDay - static_cast<int>(turn.Now() % kSecondsPerDay);
}

void UpdateDay(Turn& turn) {
    Player& player = turn.player;
    // A clock that was set back pays nothing until it passes `last_day` again.
    if (Today(turn) <= player.last_day) return;
    const bool isFirstDay = Today(turn) == player.first_day;
    player.last_day = Today(turn);

    const auto& bonuses = turn.rules.balance.daily_bonus;
    // Runs from 1 to the number of bonuses and round again: of 7, day 7 is followed by 7 % 7 + 1 =
    // 1.
    player.daily_bonus_day = player.daily_bonus_day % static_cast<int>(bonuses.size()) + 1;
    player.coins += bonuses.at(std::to_string(player.daily_bonus_day)).coins;
    player.videos_left = turn.rules.progress.videos_per_day;
    if (!isFirstDay) GrowTreeGold(turn, turn.rules.progress.tree_gold_per_day);
    BeginQuestDay(turn);
}

std::vector<std::string> ActivePromos(const Turn& turn) {
    const int age = std::max(Today(turn) - turn.player.first_day, 0);
    std::vector<std::string> ids;
    for (const PromoRule& promo : turn.rules.promos) {
        // With `every_days` 7 and `first_day` 2, a promo runs at ages 2, 9 and 16.
        if (age % promo.every_days == promo.first_day) ids.push_back(promo.id);
    }
    return ids;
}

}  // namespace keeneye::backend
