/*
 * Turns an ad place into its own name or its placement name. Both lookups go through one switch,
 * so a new place needs a single line there.
 */
#include "game/ads/ads_type.h"

namespace keeneye {
namespace {

struct Names {
    std::string_view name, placement;
};

// Energy and StartLevel have an empty placement, so a caller must be ready for one. The views
// point at string literals and stay valid after the call.
Names NamesOf(AdsType type) {
    switch (type) {
        case AdsType::Coins: return {"Coins", "coinsPlacement"};
        case AdsType::Energy: return {"Energy", ""};
        case AdsType::GameScreen: return {"GameScreen", "gameScreenPlacement"};
        case AdsType::Interstitial: return {"Interstitial", "interstitialPlacement"};
        case AdsType::DefeatCooldown: return {"DefeatCooldown", "defeatCooldownPlacement"};
        case AdsType::Defeat: return {"Defeat", "defeatPlacement"};
        case AdsType::Shop: return {"Shop", "shopPlacement"};
        case AdsType::MainMenu: return {"MainMenu", "mainMenuPlacement"};
        case AdsType::StartLevel: return {"StartLevel", ""};
        case AdsType::AfterInterstitialLevel: return {"AfterInterstitialLevel", "afterInterstitialLevelPlacement"};
        case AdsType::InterstitialBetweenPic: return {"InterstitialBetweenPic", "interstitialBetweenPicPlacement"};
        case AdsType::GameResult: return {"GameResult", "gameResultPlacement"};
    }
    // Reached only by a number outside the enum, which gets two empty strings. Without a default
    // case the compiler can warn when a new place is not listed.
    return {};
}

}  // namespace

std::string_view NameOf(AdsType type) {
    return NamesOf(type).name;
}

std::string_view GetVideoPlacement(AdsType type) {
    return NamesOf(type).placement;
}

}  // namespace keeneye
