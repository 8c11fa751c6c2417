/*
 * Builds the JSON in which the game sees a player, from the player and the rules that a turn
 * holds. ProfileView puts the whole together from the small view functions above it, and RivalView
 * also serves the answer to the start of a match. Nothing here changes the player. The service
 * calls ProfileView after it has let go of its mutex, on a player of its own, so this code must
 * not come to use the store or the shared random source.
 */
#include "backend/api/profile_view.h"

#include <nlohmann/json.hpp>

#include "backend/domain/calendar.h"
#include "backend/domain/leagues.h"
#include "backend/domain/quests.h"

namespace keeneye::backend {
namespace {

constexpr int kCoinsPosition = 1;

Json List(const auto& elements, const auto& view) {
    // Begun as an array, so that no elements give [] and not null.
    Json list = Json::array();
    for (const auto& element : elements) list.push_back(view(element));
    return list;
}

Json LevelsView(const Player& player) {
    // JSON keys are texts, so level 7 is found under "7", and its number is repeated inside as a
    // number. A player with no levels gets {} and not null.
    Json levels = Json::object();
    for (const auto& [number, level] : player.levels) {
        levels[std::to_string(number)] = {{"number", number}, {"type", level.type}, {"rounds", level.rounds}};
    }
    return levels;
}

// The score is passed in because the two tables get it differently: the running season works it
// out for this moment, the last one uses the final score that was kept.
Json TableRow(const Rival& rival, int score) {
    Json row = RivalView(rival);
    row["score"] = score;
    row["is_player"] = false;
    return row;
}

/// The tables hold rivals only: the game adds the player's row itself.
Json LeagueView(const Turn& turn) {
    // Either part may be missing. A player with no season and no past result gets {}.
    Json league = Json::object();
    // A league_id of 0 means that no season is running, and "current" is then left out.
    if (const Season& season = turn.player.season; season.league_id > 0) {
        // The player's score is the medals held now. The place and the rivals' scores are worked
        // out from the turn at each call, so they can differ between two profiles though nothing
        // was saved.
        league["current"] = {{"league_id", season.league_id},
                             {"score", turn.player.medals},
                             {"place", LeaguePlace(turn)},
                             {"modifier", LeagueStarsBonus(turn)},
                             {"remain_seconds", season.ends_at - turn.Now()},
                             {"rivals", List(season.rivals, [&](const Rival& rival) {
                                  return TableRow(rival, RivalScore(turn, rival));
                              })}};
    }
    // A place of 0 means that there is no past season to show. `seen` is set by the action
    // /api/show_change_league_popup/.
    if (const SeasonResult& last = turn.player.last_season; last.place > 0) {
        league["previous"] = {
            {"score", last.score},
            {"place", last.place},
            {"rivals", List(last.rivals, [](const Rival& rival) { return TableRow(rival, rival.final_score); })},
            {"league_changed", last.promoted},
            {"seen", last.seen}};
    }
    return league;
}

Json QuestsView(const Turn& turn) {
    const auto goalView = [&](int id) {
        // The cast has the progress written as a floating-point number whatever type GoalProgress
        // returns.
        return Json{{"id", id}, {"progress", static_cast<double>(GoalProgress(turn.player, id))}};
    };
    // Only the goals of the current quest day are listed, each with its progress looked up in the
    // player by id.
    return {{"current_day", turn.player.quest.day},
            {"finished", turn.player.quest.finished},
            {"remain_seconds", SecondsLeftToday(turn)},
            {"goals", List(CurrentQuestDay(turn).goals, goalView)}};
}

// The key is `const int`, as a std::map holds it. With a plain int each entry would be converted
// into a temporary copy.
Json EstateItemView(const std::pair<const int, EstateItem>& entry) {
    const auto& [id, item] = entry;
    return {{"id", id}, {"current_grade_index", item.shown_grade}, {"max_open_grade", item.best_grade}};
}

Json RewardView(const Reward& reward) {
    const Json coins = {{"type", kCoinsPosition}, {"value", reward.coins}, {"parameters", ""}};
    // A reward is sent as a list of positions, of which there is one here, the coins. Json::array
    // keeps it a list even so.
    return {{"id", reward.id}, {"type", reward.type}, {"positions", Json::array({coins})}};
}

/// What has been paid for in the running match, for a game whose answer was lost on the way.
Json MatchView(const Match& match) {
    const auto hintView = [](const std::pair<std::string, int>& hint) {
        return Json{{"picture_id", hint.first}, {"difference_id", hint.second}};
    };
    // The hints are listed one by one, so the game can open again exactly those differences that
    // were bought.
    return {{"match_id", match.id}, {"hints", List(match.hints, hintView)}, {"fines", match.fines}};
}

Json GirlView(const Girl& girl) {
    return {{"id", girl.id}, {"progress", girl.progress}, {"presents", girl.presents}};
}

}  // namespace

Json ProfileView(const Turn& turn) {
    const Player& player = turn.player;
    const auto promoView = [&](const std::string& id) {
        // Each promo runs until the day ends, so all of them carry the same duration, the one that
        // is also sent as "promo_duration".
        return Json{{"id", id}, {"duration", SecondsLeftToday(turn)}};
    };
    // Some keys need care. "server_time" is turn.Now(), while "time_modifier" gives the player's
    // clock offset by itself. "last_match_time" carries the start of the wait.
    // "allow_show_rate_us" is the opposite of the stored flag. "current_room" is the last in the
    // list of rooms, or 0 when there is none, since back() on an empty list is undefined.
    Json view = {{"user_id", player.id},
                 {"icon", player.icon},
                 {"nickname", player.nickname},
                 {"resources", {{"stars", player.stars}, {"coins", player.coins}, {"medals", player.medals}}},
                 {"is_test_user", player.is_test_user},
                 {"time_modifier", player.clock_offset},
                 {"last_daily_bonus", player.daily_bonus_day},
                 {"current_level", player.level},
                 {"win_count", player.win_count},
                 {"winstreak_count", player.win_streak},
                 {"rewarded_ads_count", player.videos_left},
                 {"active_promo", List(ActivePromos(turn), promoView)},
                 {"box_coins", player.box_coins},
                 {"games_to_unlock_leagues", GamesToUnlockLeagues(turn)},
                 {"allow_show_rate_us", !player.rating_disabled},
                 {"games_to_show_rate_us", player.rating_level},
                 {"promo_duration", SecondsLeftToday(turn)},
                 {"gold_on_tree", player.tree_gold},
                 {"latest_matches", player.latest_matches},
                 {"p_levels", LevelsView(player)},
                 {"league", LeagueView(turn)},
                 {"last_match_time", player.wait_started_at},
                 {"p_vanity_items", List(player.estate, EstateItemView)},
                 {"quests", QuestsView(turn)},
                 {"tutor_steps", player.tutorial_steps},
                 {"comics_cache", player.comics_seen},
                 {"server_time", turn.Now()},
                 {"has_free_timer_reset", player.has_free_timer_reset},
                 {"p_rewards", List(player.rewards, RewardView)},
                 {"rooms", player.rooms},
                 {"current_room", player.rooms.empty() ? 0 : player.rooms.back()},
                 {"girls", List(player.girls, GirlView)},
                 {"show_ad_count", player.ads_seen}};
    // An empty id means that no match is running. The key is then absent, not null.
    if (!player.match.id.empty()) view["current_match"] = MatchView(player.match);
    return view;
}

// Holds no score, because a rival at the start of a match has none to show. TableRow adds it for
// the league tables.
Json RivalView(const Rival& rival) {
    return {{"icon", rival.icon},           {"nickname", rival.nickname},
            {"league_id", rival.league_id}, {"game_count", rival.game_count},
            {"win_count", rival.win_count}, {"latest_matches", rival.latest_matches}};
}

}  // namespace keeneye::backend
