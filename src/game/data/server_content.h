#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/json_fwd.h"
#include "game/data/balance_data.h"
#include "game/data/league_data.h"
#include "game/data/level_data.h"
#include "game/data/quest_data.h"
#include "game/data/room_data.h"
#include "game/data/shop_data.h"
#include "game/data/vanity_data.h"

namespace keeneye {

struct ServerBalanceResources {
    int coins = 0, stars = 0, medals = 0;
};

struct ServerBalance {
    /// Everything but the four costs, which keep their old values when they are missing.
    BalanceData values;
    std::optional<ServerBalanceCosts> miss_penalty, reset_next_match_timer_cost, open_hint_cost, continue_round_cost;
    /// What the server gives a new account. The profile brings it to the player.
    ServerBalanceResources initial_resources;
};

struct ServerPicture {
    std::string id;
    DifficultyType difficulty = DifficultyType::Easy;
    std::vector<DifficultyType> differences;
};

struct ComicsServerData {
    std::map<int, int> level_to_comics_matches;
};

/// The static content as it comes from the server. It is read whole before the model takes any of it, so an
/// unreadable answer changes nothing. Where the model's record has the wire's shape, it is read directly.
struct ServerContent {
    std::optional<ServerBalance> balance;
    ComicsServerData comics;
    std::optional<std::vector<VanityData>> vanity_items;
    std::vector<QuestData> quests;
    std::vector<QuestGoalData> quest_goals;
    std::vector<ServerPicture> pictures;
    std::vector<ShopPackInfo> shop_packs;
    std::vector<PromoInfo> promo;
    std::vector<LeagueData> league;
    std::vector<RoomData> rooms;
    std::vector<GirlData> girls;
};

void FromJson(const Json& value, ServerContent& out);

}  // namespace keeneye
