/*
 * Turns a player into JSON text and back, with the macros naming the fields of each nested type.
 * Encoding and decoding both follow these lists, so a field left out of them is silently lost when
 * a player is stored.
 */
#include "backend/storage/player_record.h"

#include <nlohmann/json.hpp>

namespace keeneye::backend {

// Enums are stored as their numbers, so a Duel is 0, and reordering LevelType would change what
// stored levels mean. The macros without defaults throw when a key is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Level, type, rounds)
// Records kept before a match knew what had been paid in it, or which one was reported last, have none of that.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Match, id, level, is_rare, seen_pictures, hints, fines, fines_by_round,
                                                reported_id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rival, nickname, icon, league_id, game_count, win_count, latest_matches, final_score)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Season, league_id, ends_at, rivals)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SeasonResult, place, score, promoted, seen, rivals)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Girl, id, progress, presents)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EstateItem, shown_grade, best_grade)
// Records from before the steps had ids have none.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestDay, day, finished, progress, steps)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, id, type, coins, quest_day)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, id, nickname, icon, is_test_user, clock_offset, coins, stars, medals,
                                   box_coins, tree_gold, rewards, last_reward_id, level, levels, times_dealt, match,
                                   games_played, win_count, win_streak, latest_matches, wait_started_at,
                                   has_free_timer_reset, rooms, girls, estate, season, last_season, quest, first_day,
                                   last_day, daily_bonus_day, videos_left, ads_seen, tutorial_steps, comics_seen,
                                   rating_disabled, rating_level)

std::string EncodePlayer(const Player& player) {
    // Keys come out sorted, so equal players give equal text, which Store::Save compares to skip
    // needless writes.
    return nlohmann::json(player).dump();
}

Player DecodePlayer(const std::string& record) {
    // Empty text does not parse, so it throws too.
    return nlohmann::json::parse(record).get<Player>();
}

}  // namespace keeneye::backend
