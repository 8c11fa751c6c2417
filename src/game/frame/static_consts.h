/*
 * Holds compile-time constants alone, with no state and no order of calls to keep. Being `inline
 * constexpr`, each has one definition across the program and needs no source file. A changed value
 * takes effect once the code that includes it is rebuilt.
 */
#pragma once

#include <string_view>

/// The game's fixed numbers and ids. What can be tuned comes from the server's balance.
namespace keeneye::StaticConsts {

inline constexpr int MONEY_BOX_INFILL_STEPS = 5;

// The ids are views of string literals, which live as long as the program, so a view may be kept
// without a copy.
inline constexpr std::string_view FIRST_SCENARIO_DIALOG_ID = "scenario_start";
inline constexpr int FIRST_GAME_GOAL = 700;
// `GetResource` takes a `std::string`, and a view does not turn into one by itself: write
// `std::string(HARD_CURRENCY_RES_ID)`.
inline constexpr std::string_view HARD_CURRENCY_RES_ID = "icon_hard";
inline constexpr std::string_view SOFT_CURRENCY_RES_ID = "icon_soft";
inline constexpr std::string_view CALENDAR_HARD_CURRENCY_RES_ID = "icon_hard_calendar";
inline constexpr std::string_view CALENDAR_SOFT_CURRENCY_RES_ID = "icon_soft_calendar";
inline constexpr std::string_view ADS_CURRENCY_RES_ID = "icon_ads";
inline constexpr std::string_view BUNCH_HARD_CURRENCY_RES_ID = "bunch_crystals";
inline constexpr std::string_view BUNCH_SOFT_CURRENCY_RES_ID = "bunch_coins";
// A bare float: unlike a `Seconds` value, its type carries no unit for the compiler to check.
inline constexpr float SERVER_SYNC_TIME = 20.0;
inline constexpr int TAMBERLY_DEFAULT_SCORE_MODIFIER = 75;
// The three steps rise evenly by 250, but each is written out, so a change to one does not move
// the others.
inline constexpr int POWER_UP_1_POINTS = 250;
inline constexpr int POWER_UP_2_POINTS = 500;
inline constexpr int POWER_UP_3_POINTS = 750;
inline constexpr int ADS_POWER_UP_POINTS = 100;
inline constexpr std::string_view QUEST_DAILY_ICON_RES_ID = "quest_daily";
inline constexpr std::string_view QUEST_DATE_ICON_RES_ID = "quest_date";
inline constexpr std::string_view QUEST_SUPER_DATE_ICON_RES_ID = "quest_super_date";
inline constexpr std::string_view QUEST_UNLOCK_ZONE_ICON_RES_ID = "quest_unlock_zone";
inline constexpr std::string_view QUEST_OPEN_PHOTO_ICON_RES_ID = "quest_open_photo";
inline constexpr std::string_view QUEST_OPEN_ANIMATED_PHOTO_ICON_RES_ID = "quest_open_animated_photo";
inline constexpr std::string_view QUEST_SECRET_REWARD_ICON_RES_ID = "quest_secret_reward";
inline constexpr std::string_view QUEST_SKILL_UPGRADE_ICON_RES_ID = "quest_skill_upgrade";
inline constexpr std::string_view QUEST_COMPLETE_ALL_QUESTS_ICON_RES_ID = "quest_complete_all_quests";
inline constexpr std::string_view QUEST_DIALOG_ICON_RES_ID = "quest_dialog";
inline constexpr std::string_view QUEST_ITEMS_ICON_RES_ID = "quest_items";
inline constexpr std::string_view QUEST_OTHER_ICON_RES_ID = "quest_other";
inline constexpr std::string_view QUEST_SPEND_HARD_CURRENCY_ICON_RES_ID = "quest_spend_hard_currency";
// The quest and its goal share the number 57 but are separate constants. Neither follows when the
// other changes.
inline constexpr int MAIN_DAILY_QUEST_ID = 57;
inline constexpr int MAIN_DAILY_QUEST_GOAL_ID = 57;
inline constexpr int COMPLETE_ALL_QUESTS_QUEST_ID = 35;
inline constexpr int DIALOG_ENERGY_COST = 1;
inline constexpr int ONE_TIME_GATCHA_ROLL_COST = 9;
// Set by hand, not worked out from the single roll: ten rolls at 9 come to 90, against 69 here.
inline constexpr int TEN_TIME_GATCHA_ROLL_COST = 69;
inline constexpr int REFILL_GIRL_ENERGY_PRICE = 100;
inline constexpr int REFILL_ENERGY_PRICE = 20;
// Equal to the count for a loss below, yet independent of it, so a new limit for both has to be
// entered twice.
inline constexpr int REFILL_ENERGY_DAILY_COUNT = 20;
inline constexpr int REFILL_ENERGY_FOR_LOSE_DAILY_COUNT = 20;
inline constexpr int MATCH_ENERGY_COST = 4;
inline constexpr int MAX_PRELOADED_LEVELS = 3;
inline constexpr int WARNINGS_FOR_GAME_AMOUNT = 3;
inline constexpr int MISSLICK_AMOUNT_TO_WARNING = 2;
// A plain int, as are the countdowns below, so mixing up units would still compile.
inline constexpr int PENALTY_DURATION = 5;
inline constexpr int COUNTDOWN_BEFORE_MATCH = 5;
inline constexpr int RARE_MATCH_MULTIPLIER = 2;
inline constexpr int COUNTDOWN_BEFORE_HINT = 10;
inline constexpr int HOW_MANY_WINS_LEAGUES_OPEN = 5;
inline constexpr int GIRL_MAX_PROGRESS = 5;
inline constexpr int DIFFERENCES_ON_RAUND = 5;

}  // namespace keeneye::StaticConsts
