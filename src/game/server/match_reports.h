#pragma once

#include <string>
#include <vector>

#include "game/data/level_data.h"

namespace keeneye {

/// The report of a finished picture. Each list holds a 1 or a 0 for every difference.
struct FinishPictureData {
    LevelType type = LevelType::Default;  ///< Not sent.
    std::string picId;
    int medals = 0;
    int hints = 0;
    int spendCoins = 0;  ///< Paid in fines.
    int hintCoins = 0;
    int wrongClicks = 0;
    std::vector<int> foundedDifferences;
    std::vector<int> showenDifs;  ///< Revealed by a hint.
    int bot_1_g_medals = 0;
    int bot_2_g_medals = 0;
    int bot_1_found_differences = 0;
    int bot_2_found_differences = 0;
    std::vector<int> bot_1_is_opened_difference;  ///< Empty when there is no such bot.
    std::vector<int> bot_2_is_opened_difference;
};

/// The report of a finished round.
struct FinishRoundData {
    int medalsCount = 0;
    int starsCount = 0;
    int total_g_medals = 0;
    int place = 0;
    int bot_1_total_differences = 0;
    int bot_2_total_differences = 0;
    int bot_1_total_medals = 0;
    int bot_2_total_medals = 0;
    int bot_1_place = 0;
    int bot_2_place = 0;
    int total_wrong_clicks = 0;
    int total_spent_coins_fines = 0;
    int total_differences = 0;
    int total_spent_coins_hints = 0;
    int total_g_stars = 0;
    int total_hints = 0;
    int round_order = 0;
};

/// The report of a match that has ended, in whatever way.
struct CompleteMatchData {
    bool isWin = false;
    int medalsCount = 0;
    int result = 0;
    int foundedDifCount = 0;
    int hints = 0;
    int finesCoins = 0;
    int hintsCoins = 0;
    int missClicksCount = 0;
    bool isSpecial = false;
    int starsCount = 0;
    int girlId = 0;
};

}  // namespace keeneye
