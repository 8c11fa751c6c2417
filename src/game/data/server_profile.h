/*
 * Holds a player's profile in the shape the server sends it, between the JSON and the game's
 * model. ServerProfile is the root and the other structs nest in it. A field is optional where a
 * missing key must be told apart from a zero, false or empty value; the plain fields fall back to
 * their defaults. ServerLeagueBot also stands on its own and can turn itself into a UserData for
 * display.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"
#include "game/data/level_data.h"
#include "game/data/reward_data.h"
#include "game/data/room_data.h"
#include "game/data/vanity_data.h"

namespace keeneye {

/// Another player: a row of a league, or a rival in a match, who has no score.
struct ServerLeagueBot {
    std::string nickname;
    std::string icon;
    int score = 0;
    bool is_player = false;
    int league_id = 0;
    int game_count = 0;
    int win_count = 0;
    std::vector<bool> latest_matches;

    /// Starts loading the avatar.
    UserData ToUserData() const;
};

struct ServerProfileCurrentLeague {
    int league_id = 0, score = 0, place = 0, modifier = 0, remain_seconds = 0;
    std::vector<ServerLeagueBot> rivals;
};

// Unlike the current league it carries no league id, only the mark that the league changed.
struct ServerProfilePreviousLeague {
    int score = 0, place = 0;
    std::vector<ServerLeagueBot> rivals;
    bool league_changed = false, seen = false;
};

// The two are independent: a player may have a current league without a previous one.
struct ServerProfileLeague {
    std::optional<ServerProfileCurrentLeague> current;
    std::optional<ServerProfilePreviousLeague> previous;
};

struct ServerProfileResources {
    // With {"coins": 0} the coins are a known zero, while stars and medals stay empty, which means
    // not told.
    std::optional<int> stars, coins, medals;
};

struct ServerPromoData {
    std::string id;
    int duration = 0;
};

struct ServerProfileVanity {
    VanityType id = VanityType::None;
    int current_grade_index = 0, max_open_grade = 0;
};

struct ServerProfileLevel {
    LevelType type = LevelType::Default;
    // One inner list for each round: [["a", "b"], ["c"]] is a round of two pictures and then a
    // round of one.
    std::vector<std::vector<std::string>> rounds;  ///< Picture ids.
};

/// The levels by number, in the server's order.
struct ServerProfileLevels {
    // A list of pairs keeps the order, and a repeated number too, which a map would not. Finding a
    // level by its number takes a search.
    std::vector<std::pair<int, ServerProfileLevel>> entries;
};

struct ServerProfileQuestGoal {
    int id = 0;
    int progress = 0;  ///< Cut to a whole number.
};

struct ServerProfileQuest {
    int current_day = 0;
    bool finished = false;
    int remain_seconds = 0;
    std::vector<ServerProfileQuestGoal> goals;
};

struct ServerProfileMatchHint {
    std::string picture_id;
    int difference_id = 0;
};

struct ServerProfileMatch {
    std::string match_id;
    std::vector<ServerProfileMatchHint> hints;
    std::vector<int> fines;
};

/// A profile as it comes from the server, in which any key may be missing.
struct ServerProfile {
    std::optional<int> user_id, time_modifier, last_daily_bonus, current_level, win_count, winstreak_count;
    std::optional<int> rewarded_ads_count, reward_ads_count, show_ad_count, box_coins, gold_on_tree, promo_duration;
    std::optional<int> games_to_unlock_leagues, games_to_show_rate_us, current_room;
    std::optional<bool> is_test_user, has_free_timer_reset;
    // Not optional, so a missing key counts as false.
    bool allow_show_rate_us = false;
    std::string icon, nickname;
    std::optional<std::int64_t> last_match_time;
    std::optional<double> server_time;
    ServerProfileResources resources;
    std::vector<ServerPromoData> active_promo;
    // An empty list and a missing one differ here: the first says that there are no matches, the
    // second says nothing.
    std::optional<std::vector<bool>> latest_matches;
    std::optional<std::vector<int>> tutor_steps, comics_cache, rooms;
    ServerProfileLevels p_levels;
    std::optional<ServerProfileLeague> league;
    std::vector<ServerProfileVanity> p_vanity_items;
    std::optional<ServerProfileQuest> quests;
    std::optional<std::vector<RewardData>> p_rewards;
    std::optional<std::vector<ProfileGirlData>> girls;
    std::optional<ServerProfileMatch> current_match;  ///< Null outside a match.
};

// The readers of the nested structs are private to the source file; only these two can be called
// from elsewhere.
void FromJson(const Json& value, ServerLeagueBot& out);
void FromJson(const Json& value, ServerProfile& out);

}  // namespace keeneye
