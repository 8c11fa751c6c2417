#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace keeneye {

enum class AdPlaces { START_LEVEL = 1, AFTER_INTERSTITIAL_LEVEL, PROMPT_REWARD, INTERSTITIAL_BETWEEN_PIC };

struct ServerBalanceCosts {
    int coins = 0;
};

/// The numbers that the server tunes the game with. Costs are in coins.
struct BalanceData {
    int IconsMaxCount = 0;
    int CoinsForVideoReward = 0;
    bool IsADSDisabled = false;
    int OpenHintCosts = 0;
    int ContinueRoundCost = 0;
    int TimeBetweenMatches = 0;  ///< Seconds.
    int MissPenaltyCost = 0;
    int ResetNextMatchTimerCost = 0;
    int RareMatchMultiplier = 0;
    int TimeToMedalConvertationCoefficient = 3;    ///< Medals for each whole second left on a picture's timer.
    std::map<int, ServerBalanceCosts> DailyBonus;  ///< By day number.
    std::vector<int> ScoresByDifficulty;           ///< Empty when differences score nothing.
    std::vector<int> TimesByDifficulty;            ///< Seconds; empty when pictures are not timed.
    std::vector<keeneye::AdPlaces> AdPlaces;
    int BoxCoinLimit = 0;
    std::vector<int> BotDifficultyTime;  ///< Seconds: the least and the most for easy, medium and hard.

    bool HasAdPlace(keeneye::AdPlaces place) const {
        return std::find(AdPlaces.begin(), AdPlaces.end(), place) != AdPlaces.end();
    }
};

}  // namespace keeneye
