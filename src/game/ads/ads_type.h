#pragma once

#include <string_view>

namespace keeneye {

/// Where in the game an ad is shown.
enum class AdsType : int {
    Coins = 1,
    Energy = 2,
    GameScreen = 3,
    Interstitial = 4,
    DefeatCooldown = 5,
    Defeat = 6,
    Shop = 7,
    MainMenu = 8,
    StartLevel = 9,
    AfterInterstitialLevel = 10,
    InterstitialBetweenPic = 11,
    GameResult = 12,
};

std::string_view NameOf(AdsType type);
/// What the mediation service calls that place; empty where it has no name for it.
std::string_view GetVideoPlacement(AdsType type);

}  // namespace keeneye
