/*
 * Reads a player's profile out of the server's JSON into the plain structs of the header. The
 * reader of ServerProfile goes through the top-level keys, and the static readers above it take
 * the nested objects, some of them straight into the model's own reward and girl records. Rows for
 * other players are read leniently, while an impossible quest progress throws. Nothing here
 * touches the running game except ServerLeagueBot::ToUserData, which makes a displayable player
 * from a row.
 */
#include "game/data/server_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/json.h"
#include "game/frame/static_consts.h"

namespace keeneye {

using json::Read;

// The score and the is_player mark stay behind, as UserData has no field for them.
UserData ServerLeagueBot::ToUserData() const {
    UserData user;
    user.Nickname = nickname;
    // Goes through the setter because that also fetches the picture. A downloaded avatar may
    // arrive after this method has returned; copies share the picture's holder, so the returned
    // object still receives it.
    user.SetIconID(icon);
    user.LeagueId = league_id;
    user.GameCount = game_count;
    user.WinCount = win_count;
    user.LatestMatches = latest_matches;
    return user;
}

/// Only shown, so a damaged field costs only itself.
void FromJson(const Json& value, ServerLeagueBot& out) {
    using json::ReadOrSkip;
    // The reads below forgive damage field by field, so a row that is no object at all has to be
    // refused here, or it could pass for a nameless player with zero counts.
    if (!value.is_object()) throw json::Error("expected an object");
    ReadOrSkip(value, "nickname", out.nickname);
    ReadOrSkip(value, "icon", out.icon);
    ReadOrSkip(value, "score", out.score);
    ReadOrSkip(value, "is_player", out.is_player);
    ReadOrSkip(value, "league_id", out.league_id);
    ReadOrSkip(value, "game_count", out.game_count);
    ReadOrSkip(value, "win_count", out.win_count);
    ReadOrSkip(value, "latest_matches", out.latest_matches);
}

static void FromJson(const Json& value, ServerProfileCurrentLeague& out) {
    Read(value, "league_id", out.league_id);
    Read(value, "score", out.score);
    Read(value, "place", out.place);
    Read(value, "modifier", out.modifier);
    Read(value, "remain_seconds", out.remain_seconds);
    // Read row by row, so that one unreadable rival does not cost the player the whole league.
    json::ReadEachOrSkip(value, "rivals", out.rivals);
}

static void FromJson(const Json& value, ServerProfilePreviousLeague& out) {
    Read(value, "score", out.score);
    Read(value, "place", out.place);
    json::ReadEachOrSkip(value, "rivals", out.rivals);
    Read(value, "league_changed", out.league_changed);
    Read(value, "seen", out.seen);
}

static void FromJson(const Json& value, ServerProfileLeague& out) {
    Read(value, "current", out.current);
    Read(value, "previous", out.previous);
}

static void FromJson(const Json& value, ServerProfileResources& out) {
    Read(value, "stars", out.stars);
    Read(value, "coins", out.coins);
    Read(value, "medals", out.medals);
}

static void FromJson(const Json& value, ServerPromoData& out) {
    Read(value, "id", out.id);
    Read(value, "duration", out.duration);
}

static void FromJson(const Json& value, ServerProfileVanity& out) {
    Read(value, "id", out.id);
    Read(value, "current_grade_index", out.current_grade_index);
    Read(value, "max_open_grade", out.max_open_grade);
}

static void FromJson(const Json& value, ServerProfileLevel& out) {
    Read(value, "type", out.type);
    Read(value, "rounds", out.rounds);
}

// The level numbers are the keys of a JSON object: {"12": {...}} appends the pair of 12 and its
// level. Entries are added to what `out` already holds, so it should come in empty.
static void FromJson(const Json& value, ServerProfileLevels& out) {
    json::ForEachMember(value, [&](const std::string& number, const Json& level) {
        out.entries.emplace_back(json::AsKey<int>(number), json::As<ServerProfileLevel>(level));
    });
}

// The progress is read as a double, since it may have a fraction, and is then cut towards zero:
// 2.9 gives 2.
static void FromJson(const Json& value, ServerProfileQuestGoal& out) {
    double progress = 0;
    Read(value, "id", out.id);
    Read(value, "progress", progress);
    // This has to come before the cast, because converting a double that does not fit an int is
    // undefined behaviour. The limit is the same on both sides, so 2147483648 and -2147483648 are
    // both refused.
    if (std::abs(progress) > std::numeric_limits<int>::max()) throw json::Error("progress: number out of range");
    out.progress = static_cast<int>(progress);
}

static void FromJson(const Json& value, ServerProfileQuest& out) {
    Read(value, "current_day", out.current_day);
    Read(value, "finished", out.finished);
    Read(value, "remain_seconds", out.remain_seconds);
    Read(value, "goals", out.goals);
}

static void FromJson(const Json& value, RewardPosition& out) {
    Read(value, "type", out.Type);
    Read(value, "value", out.Value);
    Read(value, "parameters", out.Parameters);
}

// Fills the model's own record with no server struct in between, so renaming a field there means a
// change here, while the JSON keys must stay as they are.
static void FromJson(const Json& value, RewardData& out) {
    Read(value, "id", out.Id);
    Read(value, "type", out.Type);
    Read(value, "positions", out.Positions);
}

static void FromJson(const Json& value, ProfileGirlData& out) {
    Read(value, "id", out.Id);
    Read(value, "progress", out.Progress);
    // A progress outside the range is corrected, not refused: -5 becomes 0, and anything above the
    // maximum becomes the maximum.
    out.Progress = std::clamp(out.Progress, 0, StaticConsts::GIRL_MAX_PROGRESS);
    Read(value, "presents", out.Presents);
}

static void FromJson(const Json& value, ServerProfileMatchHint& out) {
    Read(value, "picture_id", out.picture_id);
    Read(value, "difference_id", out.difference_id);
}

static void FromJson(const Json& value, ServerProfileMatch& out) {
    Read(value, "match_id", out.match_id);
    Read(value, "hints", out.hints);
    Read(value, "fines", out.fines);
}

// The fields are filled one after another, so an error thrown on the way would leave `out` partly
// filled. Use it only after a normal return.
void FromJson(const Json& value, ServerProfile& out) {
    Read(value, "user_id", out.user_id);
    Read(value, "icon", out.icon);
    Read(value, "nickname", out.nickname);
    Read(value, "resources", out.resources);
    Read(value, "is_test_user", out.is_test_user);
    Read(value, "time_modifier", out.time_modifier);
    Read(value, "last_daily_bonus", out.last_daily_bonus);
    Read(value, "current_level", out.current_level);
    Read(value, "win_count", out.win_count);
    Read(value, "winstreak_count", out.winstreak_count);
    Read(value, "rewarded_ads_count", out.rewarded_ads_count);
    Read(value, "active_promo", out.active_promo);
    // A separate key from rewarded_ads_count above, in spite of the likeness. Each has its own
    // field, and the two must not be merged or swapped.
    Read(value, "reward_ads_count", out.reward_ads_count);
    Read(value, "box_coins", out.box_coins);
    Read(value, "games_to_unlock_leagues", out.games_to_unlock_leagues);
    Read(value, "allow_show_rate_us", out.allow_show_rate_us);
    Read(value, "games_to_show_rate_us", out.games_to_show_rate_us);
    Read(value, "promo_duration", out.promo_duration);
    Read(value, "gold_on_tree", out.gold_on_tree);
    Read(value, "latest_matches", out.latest_matches);
    Read(value, "p_levels", out.p_levels);
    Read(value, "league", out.league);
    Read(value, "last_match_time", out.last_match_time);
    Read(value, "p_vanity_items", out.p_vanity_items);
    Read(value, "quests", out.quests);
    Read(value, "tutor_steps", out.tutor_steps);
    Read(value, "comics_cache", out.comics_cache);
    Read(value, "server_time", out.server_time);
    Read(value, "has_free_timer_reset", out.has_free_timer_reset);
    Read(value, "p_rewards", out.p_rewards);
    Read(value, "rooms", out.rooms);
    Read(value, "current_room", out.current_room);
    Read(value, "girls", out.girls);
    Read(value, "show_ad_count", out.show_ad_count);
    Read(value, "current_match", out.current_match);
}

}  // namespace keeneye
