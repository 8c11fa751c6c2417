/*
 * Plain records for rewards: a reward carries a type and a list of positions, each pairing its own
 * kind with a number and a text parameter.
 */
#pragma once

#include <string>
#include <vector>

namespace keeneye {

enum class RewardType { Other, DailyReward, QuestReward, LeagueReward };

enum class RewardPositionType { None, Coins, VanityItems };

struct RewardPosition {
    RewardPositionType Type = RewardPositionType::None;
    int Value = 0;
    std::string Parameters;
};

/// A reward that waits to be taken.
struct RewardData {
    int Id = 0;
    RewardType Type = RewardType::Other;
    std::vector<RewardPosition> Positions;
};

}  // namespace keeneye
