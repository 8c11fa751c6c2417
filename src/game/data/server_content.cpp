/*
 * Fills the server's content record from JSON, with one FromJson overload for each record type.
 * The overload for ServerContent names the top-level sections and hands each to Read, and the
 * static overloads above it describe the nested records. The quoted keys are the wire format, so a
 * C++ field can be renamed freely but a key cannot. State that depends on the player, such as
 * quest status, goal progress or pack availability, has no key here; the profile pass writes it
 * onto the content's records.
 */
#include "game/data/server_content.h"

#include "engine/core/json.h"

namespace keeneye {

using json::Read;

static void FromJson(const Json& value, ServerBalanceCosts& out) {
    Read(value, "coins", out.coins);
}

static void FromJson(const Json& value, ServerBalanceResources& out) {
    Read(value, "coins", out.coins);
    Read(value, "stars", out.stars);
    Read(value, "medals", out.medals);
}

// Fills two layers: plain settings go straight into values, while the initial resources, the miss
// penalty and the costs stay beside it in the server's own layout.
static void FromJson(const Json& value, ServerBalance& out) {
    Read(value, "time_between_matches", out.values.TimeBetweenMatches);
    Read(value, "coins_for_video_ads_rewards", out.values.CoinsForVideoReward);
    Read(value, "is_ads_disabled", out.values.IsADSDisabled);
    Read(value, "initial_resources", out.initial_resources);
    Read(value, "miss_penalty", out.miss_penalty);
    Read(value, "reset_next_match_timer_cost", out.reset_next_match_timer_cost);
    Read(value, "open_hint_cost", out.open_hint_cost);
    Read(value, "continue_round_cost", out.continue_round_cost);
    Read(value, "daily_bonus", out.values.DailyBonus);
    Read(value, "icons_max_count", out.values.IconsMaxCount);
    Read(value, "time_to_medal_convertation_coefficient", out.values.TimeToMedalConvertationCoefficient);
    Read(value, "rare_match_multiplier", out.values.RareMatchMultiplier);
    Read(value, "times_by_difficulty", out.values.TimesByDifficulty);
    Read(value, "scores_by_difficulty", out.values.ScoresByDifficulty);
    Read(value, "ad_places", out.values.AdPlaces);
    Read(value, "box_coin_limit", out.values.BoxCoinLimit);
    Read(value, "bot_difficulty_time", out.values.BotDifficultyTime);
}

static void FromJson(const Json& value, ServerPicture& out) {
    Read(value, "id", out.id);
    Read(value, "difficulty", out.difficulty);
    Read(value, "differences", out.differences);
}

static void FromJson(const Json& value, ComicsServerData& out) {
    Read(value, "level_to_comics_matches", out.level_to_comics_matches);
}

static void FromJson(const Json& value, LeagueData& out) {
    Read(value, "id", out.Id);
    Read(value, "title", out.Title);
    Read(value, "stars_bonus", out.StarsBonus);
    Read(value, "order", out.Order);
}

static void FromJson(const Json& value, RoomData& out) {
    Read(value, "id", out.Id);
    Read(value, "resource_id", out.ResourceId);
    Read(value, "name", out.Name);
    Read(value, "girls", out.Girls);
}

static void FromJson(const Json& value, ServerPresent& out) {
    Read(value, "id", out.id);
    Read(value, "resource_id", out.resource_id);
    Read(value, "price", out.price);
}

static void FromJson(const Json& value, ServerGirlParameters& out) {
    Read(value, "place", out.place);
    Read(value, "position_x", out.position_x);
    Read(value, "position_y", out.position_y);
    Read(value, "scale", out.scale);
    Read(value, "rotation", out.rotation);
}

// Presents and parameters are records of their own, described by the two overloads above.
static void FromJson(const Json& value, GirlData& out) {
    Read(value, "id", out.Id);
    Read(value, "resource_id", out.ResourceId);
    Read(value, "name", out.Name);
    Read(value, "progress", out.Progress);
    Read(value, "presents", out.Presents);
    Read(value, "parameters", out.Parameters);
}

static void FromJson(const Json& value, VanityGradeCost& out) {
    Read(value, "upgrade_cost_type", out.CostType);
    Read(value, "upgrade_cost_value", out.Value);
    Read(value, "parameters", out.Parameters);
}

// IsOwned has no key: the profile pass works it out by comparing GradeIndex with the highest open
// grade, so grade_index has to count on the same scale as max_open_grade.
static void FromJson(const Json& value, VanityGrade& out) {
    Read(value, "grade_index", out.GradeIndex);
    Read(value, "title", out.Title);
    Read(value, "res_id", out.ResId);
    Read(value, "icon_res_id", out.IconResId);
    Read(value, "upgrade_costs", out.GradeCosts);
}

// IsAvailable and CurrentGradeLevel have no key either; a profile that lists the item sets them.
static void FromJson(const Json& value, VanityData& out) {
    Read(value, "id", out.Id);
    Read(value, "title", out.Title);
    Read(value, "league_to_open_id", out.LeagueToOpen);
    Read(value, "grades", out.Grades);
}

static void FromJson(const Json& value, ServerShopItem& out) {
    Read(value, "type", out.type);
    Read(value, "count", out.count);
    Read(value, "parameters", out.parameters);
}

// Available is not among the keys. It follows from the active promos, so a pack read here says
// what it holds and not whether it is on offer.
static void FromJson(const Json& value, ShopPackInfo& out) {
    Read(value, "id", out.Id);
    Read(value, "profit", out.Profit);
    Read(value, "shop_items", out.Items);
    Read(value, "discount_percent", out.DiscountPercent);
    Read(value, "popular", out.UsersChoise);
    Read(value, "best_price", out.BestPrice);
}

static void FromJson(const Json& value, PromoPosition& out) {
    Read(value, "shop_pack", out.Pack);
    Read(value, "shop_pack_to_hide", out.PackToHide);
}

// The duration read here gives way to the one in the profile once a profile lists the promo as
// active.
static void FromJson(const Json& value, PromoInfo& out) {
    Read(value, "id", out.Id);
    Read(value, "type", out.Type);
    Read(value, "slot", out.Slot);
    Read(value, "duration", out.Duration);
    Read(value, "title", out.Title);
    Read(value, "description", out.Description);
    Read(value, "promo_positions", out.promo_positions);
}

// No status is sent with a day; the quest parser derives it by comparing Day with the profile's
// current day.
static void FromJson(const Json& value, QuestData& out) {
    Read(value, "day", out.Day);
    Read(value, "reward", out.RewardCoins);
}

// Describes the goal itself and not the player's part in it: Active and CurrentProgress are set
// when a profile lists the goal's id.
static void FromJson(const Json& value, QuestGoalData& out) {
    Read(value, "id", out.Id);
    Read(value, "description", out.Description);
    Read(value, "difficulty", out.Difficulty);
    Read(value, "type", out.Type);
    Read(value, "max_count", out.MaxProgress);
    Read(value, "parameters", out.Parameters);
}

void FromJson(const Json& value, ServerContent& out) {
    Read(value, "balance", out.balance);
    Read(value, "comics", out.comics);
    Read(value, "vanity_items", out.vanity_items);
    Read(value, "quests", out.quests);
    Read(value, "quest_goals", out.quest_goals);
    Read(value, "pictures", out.pictures);
    Read(value, "shop_packs", out.shop_packs);
    Read(value, "promo", out.promo);
    Read(value, "league", out.league);
    Read(value, "rooms", out.rooms);
    Read(value, "girls", out.girls);
}

}  // namespace keeneye
