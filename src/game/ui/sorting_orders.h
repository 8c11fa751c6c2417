#pragma once

/// Every sorting order of the game, from the bottom up. What has none draws with what it stands in.
namespace keeneye::sorting {

inline constexpr int kScreens = 0;

// The estate, from the ground up. Things of one order overlap as the landscape lists them.
inline constexpr int kEstateGround = 2;
inline constexpr int kEstateFirstGarage = 3;
inline constexpr int kEstateItems = 5;
/// Where a tall window shows the foot of the landscape, it fades into the lawn beyond.
inline constexpr int kEstateFade = 6;
inline constexpr int kEstateSigns = 10;
inline constexpr int kEstateUpgrade = 12;
inline constexpr int kEstateButtons = 15;
// Until the leagues open, an upgrade is staged above the interface.
inline constexpr int kRestingRepairKit = 95;
inline constexpr int kEarlyUpgradeParticles = 800;
inline constexpr int kEarlyRepairKit = 801;

/// Effects that belong to a screen, such as hint markers: under any popup.
inline constexpr int kScreenEffects = 20;
inline constexpr int kMissLock = 21;
inline constexpr int kPopups = 50;
inline constexpr int kFlyingPresent = 100;
inline constexpr int kEffects = 120;
inline constexpr int kTutorialDim = 130;
inline constexpr int kTutorialTarget = 135;
inline constexpr int kTutorialWords = 140;
inline constexpr int kTutorialHand = 145;
/// The input lock. Popups with an order of their own are above it and stay usable.
inline constexpr int kLock = 150;

// In a match the loading overlay is the backdrop of the popups, so they come in pairs.
inline constexpr int kMatchEnd = 200;
inline constexpr int kAvatarEditor = 201;
/// A story's figures and their bubbles each take six orders from here up, by their priority.
inline constexpr int kComicsFigures = 202;
inline constexpr int kComicsBubbles = 208;
inline constexpr int kComicsCaptions = 214;
inline constexpr int kRoundEndOverlay = 250;
inline constexpr int kRoundResult = 251;
inline constexpr int kIntroOverlay = 1000;
inline constexpr int kIntroPopups = 1100;
inline constexpr int kLoadingOverlay = 10001;
inline constexpr int kChampionshipPopups = 11000;

/// A match goes on behind the shop, and may put its lock or overlay up at any time.
inline constexpr int kShop = 11200;
inline constexpr int kAds = 11500;

/// Messages must be answerable whatever else is up.
inline constexpr int kMessages = 12000;
inline constexpr int kDropdownList = 13000;
inline constexpr int kTooltips = 14000;

}  // namespace keeneye::sorting
