#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/player.h"

// The numbers of the game. Fields are named like the keys in content/rules/, whose README explains them.

namespace keeneye::backend {

struct Price {
    int coins = 0;
};

struct Resources {
    int coins = 0;
    int stars = 0;
    int medals = 0;
};

struct BalanceRules {
    Resources initial_resources;
    Price miss_penalty;
    Price reset_next_match_timer_cost;
    Price open_hint_cost;
    std::map<std::string, Price> daily_bonus;  ///< By day, from "1".
    std::vector<int> times_by_difficulty;
    int time_between_matches = 0;
    int coins_for_video_ads_rewards = 0;
    int icons_max_count = 0;
    int time_to_medal_convertation_coefficient = 0;
    int rare_match_multiplier = 0;
    int box_coin_limit = 0;
};

struct ProgressRules {
    bool new_accounts_are_testers = false;
    int box_coins_per_win = 0;
    int box_coins_per_loss = 0;
    int tree_gold_at_start = 0;
    int tree_gold_per_win = 0;
    int tree_gold_per_day = 0;
    int tree_gold_limit = 0;
    int videos_per_day = 0;
    int rating_first_level = 0;
    int rating_pause_levels = 0;
    std::set<int> tutorials;
    std::map<std::string, int> level_before_story;
};

struct LevelPlan {
    LevelType type = LevelType::Duel;
    std::vector<std::vector<int>> rounds;  ///< The difficulty wanted for each picture.
};

struct LevelRules {
    int levels_ahead = 0;
    std::vector<LevelPlan> opening;
    std::vector<LevelPlan> cycle;
};

struct GradeRule {
    int stars = 0;
    std::map<int, int> required_levels;  ///< By item id. An item's level is the number of its grades owned.
};

struct EstateItemRule {
    int id = 0;
    int league_to_open_id = 0;  ///< 0 when it is open from the start.
    std::vector<GradeRule> grades;
};

struct QuestDayRule {
    int reward = 0;
    std::vector<int> goals;
};

struct GoalRule {
    int id = 0;
    int max_count = 0;
};

struct LeagueRule {
    int id = 0;
    std::vector<int> stars_bonus;
    std::vector<int> coins_by_place;
    int best_rival_score = 0;
};

struct LeagueRules {
    int games_to_unlock = 0;
    int season_seconds = 0;
    int rivals = 0;
    int promoted_places = 0;
    std::vector<LeagueRule> league;
};

struct RoomRule {
    int id = 0;
    std::vector<int> girls;
};

struct PresentRule {
    int id = 0;
    int price = 0;
};

struct GirlRule {
    int id = 0;
    std::vector<PresentRule> presents;
};

struct PromoRule {
    std::string id;
    int every_days = 0;
    int first_day = 0;
};

struct Picture {
    std::string id;
    std::string scene;
    int difficulty = 0;
    std::vector<int> differences;
};

/// Made-up names, and the avatars that suit them.
struct NicknameGroup {
    std::vector<std::string> faces;
    std::vector<std::string> nicknames;
};

struct Rules {
    BalanceRules balance;
    ProgressRules progress;
    LevelRules levels;
    LeagueRules leagues;
    std::vector<EstateItemRule> estate;
    std::vector<QuestDayRule> quest_days;
    std::vector<GoalRule> goals;
    std::vector<RoomRule> rooms;
    std::vector<GirlRule> girls;
    std::vector<PromoRule> promos;
    std::vector<Picture> pictures;
    std::vector<NicknameGroup> nicknames;
};

/// The element of `list` with that `id`, or null.
auto* FindById(auto& list, const auto& id) {
    const auto found = std::ranges::find_if(list, [&](const auto& element) { return element.id == id; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace keeneye::backend
