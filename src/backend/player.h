#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace keeneye::backend {

enum class LevelType { Duel, Dropout, Championship };

/// A level whose pictures have been dealt.
struct Level {
    LevelType type = LevelType::Duel;
    std::vector<std::vector<std::string>> rounds;  ///< Picture ids.
};

/// The match that has been started and not yet reported.
struct Match {
    std::string id;  ///< Empty while there is none.
    int level = 0;
    bool is_rare = false;
    std::set<std::string> seen_pictures;
    /// What has been paid for in it, so that a request sent again, once its answer was lost, is not paid twice.
    std::set<std::pair<std::string, int>> hints;  ///< Picture id and difference id.
    std::set<int> fines;                          ///< The game's ids of the locks.
    std::map<int, int> fines_by_round;            ///< How many fines each round has cost, by its number.
    /// The match reported before it, whose report sent again is answered as the first time and credited no more.
    std::string reported_id;
};

/// A computer opponent, in a match or in a league table.
struct Rival {
    std::string nickname;
    std::string icon;
    int league_id = 0;
    int game_count = 0;
    int win_count = 0;
    std::vector<bool> latest_matches;
    int final_score = 0;  ///< The medals it will hold when its season ends.
};

struct Season {
    int league_id = 0;         ///< 0 until the leagues open.
    std::int64_t ends_at = 0;  ///< A season without rivals is begun by the next request, which sets this.
    std::vector<Rival> rivals;
};

struct SeasonResult {
    int place = 0;  ///< 0 until a season has ended.
    int score = 0;
    bool promoted = false;
    bool seen = false;
    std::vector<Rival> rivals;
};

struct Girl {
    int id = 0;
    int progress = 0;  ///< Outfits advanced, 0 to 5.
    std::set<int> presents;
};

struct EstateItem {
    int shown_grade = 0;
    int best_grade = 0;
};

struct QuestDay {
    int day = 1;
    bool finished = false;
    std::map<int, int> progress;  ///< By goal id.
    /// The ids of the latest steps, oldest first, so that a step the game sends again counts once. They outlast the
    /// day.
    std::vector<std::string> steps;
};

enum class RewardType { Quest = 2, League = 3 };

/// Coins that wait until the game has shown them.
struct Reward {
    int id = 0;
    RewardType type = RewardType::Quest;
    int coins = 0;
    int quest_day = 0;
};

/// All that is stored about an account. Times are Unix seconds on the account's clock.
///
/// What follows from other fields is filled in before every answer, so it is enough to set `level` (the levels are
/// dealt), `games_played` (the leagues open) or `season.league_id` (rivals are drawn and estate items open).
struct Player {
    int id = 0;
    std::string nickname;
    std::string icon = "icon_element_1";
    bool is_test_user = false;
    int clock_offset = 0;  ///< Seconds by which a test account has moved its clock on.

    int coins = 0;
    int stars = 0;
    int medals = 0;  ///< The score of the running season.
    int box_coins = 0;
    int tree_gold = 0;
    std::vector<Reward> rewards;
    int last_reward_id = 0;

    int level = 1;
    std::map<int, Level> levels;             ///< The current one and those ahead, by number.
    std::map<std::string, int> times_dealt;  ///< By picture id.
    Match match;
    int games_played = 0;  ///< Won or lost; a match that was left does not count.
    int win_count = 0;
    int win_streak = 0;
    std::vector<bool> latest_matches;  ///< Oldest first.
    std::int64_t wait_started_at = 0;
    bool has_free_timer_reset = true;

    std::vector<int> rooms;   ///< Open ones, oldest first.
    std::vector<Girl> girls;  ///< Likewise.
    std::map<int, EstateItem> estate;
    Season season;
    SeasonResult last_season;
    QuestDay quest;

    int first_day = 0;  ///< Days since 1970, in UTC.
    int last_day = 0;   ///< The latest day on which the player came.
    int daily_bonus_day = 0;
    int videos_left = 0;
    int ads_seen = 0;

    std::set<int> tutorial_steps;
    std::set<int> comics_seen;
    bool rating_disabled = false;
    int rating_level = 0;  ///< The level from which the game may ask for a rating.
};

}  // namespace keeneye::backend
