/*
 * Builds what the server serves from a content folder: rules as typed structs, the JSON that the
 * game downloads, the texts and the pack names. `LoadContent` parses the JSON files into one
 * object keyed by file name, lays the patch over it, and only then derives both the rules and the
 * download, so the two agree. The `from_json` functions do the conversion and are reached through
 * `get_to`. Whatever fails on the way leaves as one exception that names the folder.
 */
#include "backend/content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/domain/rule_checks.h"

namespace keeneye::backend {

using nlohmann::json;

// The macros pair struct fields with JSON keys of the same name. Reading looks each key up with
// `at`, so a missing one throws, while a key that is not listed is ignored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Price, coins)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Resources, coins, stars, medals)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BalanceRules, initial_resources, miss_penalty, reset_next_match_timer_cost,
                                   open_hint_cost, daily_bonus, times_by_difficulty, time_between_matches,
                                   coins_for_video_ads_rewards, icons_max_count, time_to_medal_convertation_coefficient,
                                   rare_match_multiplier, box_coin_limit)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ProgressRules, new_accounts_are_testers, box_coins_per_win, box_coins_per_loss,
                                   tree_gold_at_start, tree_gold_per_win, tree_gold_per_day, tree_gold_limit,
                                   videos_per_day, rating_first_level, rating_pause_levels, tutorials,
                                   level_before_story)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelPlan, type, rounds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelRules, levels_ahead, opening, cycle)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(QuestDayRule, reward, goals)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GoalRule, id, max_count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeagueRule, id, stars_bonus, coins_by_place, best_rival_score)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeagueRules, games_to_unlock, season_seconds, rivals, promoted_places, league)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RoomRule, id, girls)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PresentRule, id, price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GirlRule, id, presents)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PromoRule, id, every_days, first_day)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NicknameGroup, faces, nicknames)

void from_json(const json& source, GradeRule& grade) {
    // Costs of another type are passed over.
    enum CostType { Stars = 1, ItemLevel = 3 };
    for (const json& cost : source.at("upgrade_costs")) {
        const int type = cost.at("upgrade_cost_type");
        const int value = cost.at("upgrade_cost_value");
        // Star costs add up, so 5 and 7 add 12 to the grade's price. When the same item is named
        // twice, the later level replaces the earlier one.
        if (type == Stars) grade.stars += value;
        // The id of the other item comes as text. If it does not begin with a number, `stoi`
        // throws an exception that `InFile` does not catch, so the message names the folder but
        // not the file.
        if (type == ItemLevel) grade.required_levels[std::stoi(cost.at("parameters").get<std::string>())] = value;
    }
}

void from_json(const json& source, EstateItemRule& item) {
    source.at("id").get_to(item.id);
    source.at("grades").get_to(item.grades);
    // The key must be present but may be null, in which case the field keeps the value it had.
    if (const json& league = source.at("league_to_open_id"); !league.is_null()) item.league_to_open_id = league;
}

void from_json(const json& source, Picture& picture) {
    source.at("resource_id").get_to(picture.id);
    source.at("scene").get_to(picture.scene);
    source.at("difficulty").get_to(picture.difficulty);
    source.at("differences").get_to(picture.differences);
}

namespace {

// Besides naming the files, these are the keys of the merged object, and so the top-level keys of
// a rules patch.
constexpr const char* kFiles[] = {"balance", "progress", "levels",   "leagues",   "estate",    "quests",
                                  "rooms",   "shop",     "pictures", "nicknames", "main_packs"};

// Gives nothing for a missing path, a folder or a file that cannot be opened. An empty file gives
// an empty string instead.
std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file{path, std::ios::binary};
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string ReadServerFile(const std::string& folder, const std::string& name) {
    auto text = ReadFile(folder + "/server/" + name);
    // Not a JSON exception, so `InFile` lets it pass and the file is not named twice.
    if (!text) throw std::runtime_error{fmt::format("server/{} is missing", name)};
    return std::move(*text);
}

/// Runs `read`, adding the name of the file to what the JSON library has to say.
void InFile(const std::string& name, const auto& read) {
    try {
        read();
    } catch (const json::exception& error) {
        throw std::runtime_error{fmt::format("server/{}.json: {}", name, error.what())};
    }
}

Rules ReadRules(const json& files) {
    // `pointer` picks the part to read: an empty one means the whole file, "/quests" that member.
    // The lookup runs inside `InFile`, so a member that a patch has removed is reported with its
    // file's name.
    const auto read = [&](const char* file, const char* pointer, auto& target) {
        InFile(file, [&] { files.at(file).at(json::json_pointer{pointer}).get_to(target); });
    };
    Rules rules;
    read("balance", "", rules.balance);
    read("progress", "", rules.progress);
    read("levels", "", rules.levels);
    read("leagues", "", rules.leagues);
    read("estate", "/vanity_items", rules.estate);
    read("quests", "/quests", rules.quest_days);
    read("quests", "/quest_goals", rules.goals);
    read("rooms", "/rooms", rules.rooms);
    read("rooms", "/girls", rules.girls);
    read("shop", "/promo", rules.promos);
    read("pictures", "", rules.pictures);
    read("nicknames", "", rules.nicknames);
    return rules;
}

// Works on its own copy, so the loaded files keep their keys. Erasing a key that an element lacks
// does nothing.
json Without(json list, std::initializer_list<const char*> keys) {
    for (json& element : list) {
        for (const char* key : keys) element.erase(key);
    }
    return list;
}

/// The rules are written the way the game reads them, so most go out as they are, less what only the server needs.
json StaticContent(const json& files, const Rules& rules) {
    // Rebuilt from the rules because the download says `id` where the file says `resource_id`, and
    // leaves out `scene`. Starting from an array makes an empty list go out as `[]` and not as
    // `null`.
    json pictures = json::array();
    for (const Picture& picture : rules.pictures) {
        pictures.push_back({{"id", picture.id},
                            {"difficulty", picture.difficulty},
                            {"differences", picture.differences},
                            {"priority", 0}});
    }
    return {{"balance", files.at("balance")},
            {"comics", {{"level_to_comics_matches", rules.progress.level_before_story}}},
            {"vanity_items", files.at("estate").at("vanity_items")},
            {"quests", Without(files.at("quests").at("quests"), {"goals"})},
            {"quest_goals", files.at("quests").at("quest_goals")},
            {"pictures", pictures},
            {"shop_packs", files.at("shop").at("shop_packs")},
            {"promo", Without(files.at("shop").at("promo"), {"every_days", "first_day"})},
            {"league", Without(files.at("leagues").at("league"), {"coins_by_place", "best_rival_score"})},
            {"rooms", files.at("rooms").at("rooms")},
            {"girls", files.at("rooms").at("girls")}};
}

}  // namespace

std::optional<std::string> Content::PackFile(const std::string& name) const {
    // A slash could lead out of the packs folder, and a NUL would end the path early for the
    // system, which would then look up another name than the one asked for.
    const bool isPlainName = name.find('/') == name.npos && name.find('\0') == name.npos;
    std::string path = packs_dir + "/" + name;
    std::error_code error;
    if (!isPlainName || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

Content LoadContent(const std::string& folder, const std::string& rulesPatch) try {
    json files;
    for (const std::string name : kFiles) {
        InFile(name, [&] { files[name] = json::parse(ReadServerFile(folder, name + ".json")); });
    }
    // Objects are merged key by key, null removes a key, and an array is replaced whole:
    // {"balance": {"open_hint_cost": 5}} changes that cost and leaves the rest of the balance
    // alone.
    if (!rulesPatch.empty()) files.merge_patch(json::parse(rulesPatch));

    Content content{.rules = ReadRules(files),
                    .localization = ReadServerFile(folder, "localization.tsv"),
                    .packs_dir = folder + "/packs"};
    // Comes after the patch, so that the check sees the values the server will use.
    CheckRules(content.rules);
    InFile("main_packs", [&] { files.at("main_packs").get_to(content.main_packs); });
    content.static_content = StaticContent(files, content.rules).dump();
    return content;
} catch (const std::exception& error) {
    throw std::runtime_error{fmt::format("The game content in {} cannot be used: {}", folder, error.what())};
}

}  // namespace keeneye::backend
